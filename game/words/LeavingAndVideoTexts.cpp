#include "game/words/LeavingAndVideoTexts.h"

namespace fark::game {

namespace {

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

const TextColumns* leavingAndVideoTexts(std::string_view key) {
  for (const Row& r : kRows)
    if (r.key == key) return &r.texts;
  return nullptr;
}

std::vector<std::string_view> leavingAndVideoKeys() {
  std::vector<std::string_view> out;
  for (const Row& r : kRows) out.push_back(r.key);
  return out;
}

}  // namespace fark::game
