/*
 * Holds the wording for the question on quitting and for the video screen in a constant table,
 * with a lookup by key and a listing of the keys. Both functions walk the same rows, so a row
 * added to the table is found and listed with no other change here. Choosing the language is left
 * to the caller, who gets all the columns of a row together.
 */
#include "game/menu/LeavingAndVideoTexts.h"

namespace fark::game {

namespace {

// The amounts in the reward sentences, 30 seconds and one minute, are plain words with no mark to
// fill in. If a reward changes, its sentence has to be edited in all thirteen columns.
struct Row {
  std::string_view key;
  TextColumns texts;
};

// Columns: English, Turkish, German, French, Spanish, Portuguese, Italian, Russian, Japanese,
// Korean, ChineseSimplified, ChineseTraditional, Arabic.
// ---- leaving the game and the video screen: one block, every language ---------------------
const Row kRows[] = {
    {"menu.quitQuestion",
     {"Leave the game?", "Oyundan çıkılsın mı?", "Spiel verlassen?", "Quitter le jeu ?", "¿Salir del juego?",
      "Sair do jogo?", "Uscire dal gioco?", "Выйти из игры?", "ゲームを終了しますか？", "게임을 종료할까요?", "退出游戏？",
      "退出遊戲？", "الخروج من اللعبة؟"}},
    {"video.hint",
     {"Your hint comes after the video", "İpucun videodan sonra gelecek", "Dein Tipp kommt nach dem Video",
      "Ton indice arrive après la vidéo", "Tu pista llega después del vídeo", "Sua dica vem depois do vídeo",
      "Il tuo aiuto arriva dopo il video", "Подсказка будет после видео", "動画のあとにヒントが出ます",
      "영상이 끝나면 힌트가 나와요", "视频结束后给你提示", "影片結束後給你提示", "يأتي تلميحك بعد الفيديو"}},
    {"video.time",
     {"30 more seconds after the video", "Videodan sonra 30 saniye daha", "30 Sekunden mehr nach dem Video",
      "30 secondes de plus après la vidéo", "30 segundos más después del vídeo", "Mais 30 segundos depois do vídeo",
      "30 secondi in più dopo il video", "Ещё 30 секунд после видео", "動画のあとに30秒追加", "영상이 끝나면 30초 더",
      "视频结束后多30秒", "影片結束後多30秒", "30 ثانية إضافية بعد الفيديو"}},
    {"video.resume",
     {"One more minute to play after the video", "Videodan sonra oynamak için bir dakika daha",
      "Nach dem Video eine Minute mehr zum Spielen", "Une minute de jeu en plus après la vidéo",
      "Un minuto más de juego después del vídeo", "Mais um minuto de jogo depois do vídeo",
      "Un minuto in più per giocare dopo il video", "Ещё минута игры после видео", "動画のあとにもう1分遊べます",
      "영상이 끝나면 1분 더 플레이", "视频结束后再玩1分钟", "影片結束後再玩1分鐘", "دقيقة لعب إضافية بعد الفيديو"}},
    {"video.title",
     {"Video", "Video", "Video", "Vidéo", "Vídeo", "Vídeo", "Video", "Видео", "動画", "영상", "视频", "影片", "فيديو"}},
    {"video.skipNote",
     {"Skipping gives no reward", "Geçersen ödül yok", "Überspringen bringt keine Belohnung",
      "Passer la vidéo ne rapporte rien", "Si la saltas, no hay recompensa", "Se pular, não há recompensa",
      "Se salti, niente premio", "Если пропустить, награды не будет", "スキップすると報酬はもらえません",
      "건너뛰면 보상이 없어요", "跳过就没有奖励", "跳過就沒有獎勵", "إذا تخطيته فلا مكافأة"}},
    {"video.skip",
     {"Skip", "Geç", "Überspringen", "Passer", "Saltar", "Pular", "Salta", "Пропустить", "スキップ", "건너뛰기", "跳过",
      "跳過", "تخطَّ"}},
};
// ---- end of the leaving and video texts ----------------------------------------------------

}  // namespace

// Returns the first row whose key is equal, so a duplicate further down would never be reached.
// For example, "video.skip" does not stop at "video.skipNote", which stands before it, because
// whole keys are compared. A key that is not in the table gives null.
const TextColumns* leavingAndVideoTexts(std::string_view key) {
  for (const Row& r : kRows)
    if (r.key == key) return &r.texts;
  return nullptr;
}

// Builds a new vector at each call, which the caller may sort or change without touching the
// table.
std::vector<std::string_view> leavingAndVideoKeys() {
  std::vector<std::string_view> out;
  for (const Row& r : kRows) out.push_back(r.key);
  return out;
}

}  // namespace fark::game
