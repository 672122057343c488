/*
 * Answers label keys from a constant table that has one row per key and one text per language.
 * Translations asks fairPlayTexts for a key once its own table has failed to give it, and its
 * keys() appends what fairPlayKeys returns. The texts leave here raw: numbers are still in ASCII
 * digits and marks such as {n} or {time} are still unfilled, since Translations::texts and
 * Translations::format do those steps afterwards. Nothing is written at run time, so the two
 * functions can be called in either order and give the same answer each time.
 */
#include "game/words/FairPlayTexts.h"

namespace fark::game {

namespace {

// One line of the table, filled by braces, so the key must stay the first member and the texts the
// second. LeavingAndVideoTexts.cpp has a Row and a kRows of its own in the same outer namespace;
// the unnamed namespace around this one keeps the two apart when the program is linked.
struct Row {
  // Compared whole and case by case, so "tutorial.page1.relaxed" here does not answer for
  // "tutorial.page1", which is in the table of Translations. A key should stand in one table only:
  // the other table is searched first and would hide a row of the same key here.
  std::string_view key;
  // The position in the row is all that ties a text to its language. A row with more than 13 texts
  // does not compile, but a shorter one does, and its last columns become empty. Leave out the
  // German text, for instance, and the French one moves into the German column, each later one
  // moves up too, and Arabic ends up blank. A forgotten comma does the same, because C++ joins two
  // neighbouring string literals into one.
  TextColumns texts;
};

// Columns: English, Turkish, German, French, Spanish, Portuguese, Italian, Russian, Japanese,
// Korean, ChineseSimplified, ChineseTraditional, Arabic.
// ---- fair-play texts: one block, every language ------------------------------------------
const Row kRows[] = {
    {"tutorial.page1.relaxed",
     {"Two pictures, five differences. Take your time and find them all!",
      "İki resim, beş fark. Acele etme, hepsini bul!",
      "Zwei Bilder, fünf Unterschiede. Lass dir Zeit und finde alle!",
      "Deux images, cinq différences. Prends ton temps et trouve-les toutes !",
      "Dos imágenes, cinco diferencias. ¡Tómate tu tiempo y encuéntralas todas!",
      "Duas imagens, cinco diferenças. Sem pressa: encontre todas!",
      "Due immagini, cinque differenze. Con calma, trovale tutte!",
      "Две картинки, пять отличий. Не спеши и найди все!", "2枚の絵に5つの違い。ゆっくりすべて見つけよう！",
      "두 그림, 다섯 개의 차이. 천천히 모두 찾으세요!", "两张图，五处不同。慢慢来，全部找出来！",
      "兩張圖，五處不同。慢慢來，全部找出來！", "صورتان وخمسة اختلافات. خذ وقتك واعثر عليها كلها!"}},
    {"level.revealedNote",
     {"You saw the answers. Restart to play again.", "Cevapları gördün. Yeniden oynamak için baştan başla.",
      "Du hast die Lösung gesehen. Starte neu, um weiterzuspielen.",
      "Tu as vu les réponses. Recommence pour rejouer.", "Has visto las respuestas. Reinicia para volver a jugar.",
      "Você viu as respostas. Reinicie para jogar de novo.", "Hai visto le risposte. Ricomincia per giocare ancora.",
      "Ты видел ответы. Начни заново, чтобы играть снова.", "答えを見ました。もう一度遊ぶにはやり直してください。",
      "정답을 봤어요. 다시 하려면 처음부터 시작하세요.", "你已看过答案。重新开始再玩一次。",
      "你已看過答案。重新開始再玩一次。", "لقد رأيت الإجابات. أعد البدء لتلعب من جديد."}},
    {"level.hintShowing",
     {"The hint is showing: find that difference first.", "İpucu gösteriliyor: önce o farkı bul.",
      "Der Tipp wird schon gezeigt: finde zuerst diesen Unterschied.",
      "L'indice est affiché : trouve d'abord cette différence.",
      "La pista ya se muestra: encuentra primero esa diferencia.",
      "A dica já está à mostra: encontre primeiro essa diferença.",
      "L'aiuto è già mostrato: trova prima quella differenza.",
      "Подсказка уже показана: сначала найди это отличие.", "ヒントを表示中です。まずその違いを見つけてください。",
      "힌트가 표시 중이에요. 먼저 그 차이를 찾으세요.", "提示正在显示：先找到那处不同。", "提示正在顯示：先找到那處不同。",
      "التلميح ظاهر: اعثر على هذا الاختلاف أولاً."}},
    {"level.complete",
     {"Level complete", "Bölüm tamamlandı", "Level geschafft", "Niveau terminé", "Nivel completado",
      "Nível concluído", "Livello completato", "Уровень пройден", "レベルクリア", "레벨 완료", "关卡完成", "關卡完成",
      "اكتمل المستوى"}},
    {"level.summaryTime",
     {"Time", "Süre", "Zeit", "Temps", "Tiempo", "Tempo", "Tempo", "Время", "タイム", "시간", "用时", "用時", "الوقت"}},
    {"level.summaryWrong",
     {"Wrong taps", "Yanlış dokunuş", "Fehltipps", "Erreurs", "Fallos", "Erros", "Errori", "Ошибки", "ミス", "실수",
      "误点", "誤點", "أخطاء"}},
    {"level.summaryBest",
     {"Best", "En iyi", "Bestes", "Record", "Mejor", "Recorde", "Record", "Лучшее", "ベスト", "최고", "最佳", "最佳",
      "الأفضل"}},
    {"level.tapToGoBack",
     {"Tap anywhere to go back", "Geri dönmek için herhangi bir yere dokun", "Tippe irgendwo, um zurückzugehen",
      "Touche n'importe où pour revenir", "Toca en cualquier lugar para volver", "Toque em qualquer lugar para voltar",
      "Tocca ovunque per tornare", "Нажми где угодно, чтобы вернуться", "どこかをタップして戻る",
      "아무 곳이나 눌러 돌아가기", "点击任意处返回", "點擊任意處返回", "المس أي مكان للعودة"}},
    // The top bar's pause button, beside its icon: the action, not the state ("Paused").
    {"level.pause",
     {"Pause", "Duraklat", "Pause", "Pause", "Pausa", "Pausar", "Pausa", "Пауза", "一時停止", "일시정지", "暂停", "暫停",
      "إيقاف مؤقت"}},
    {"level.leaveShort",
     {"Leave", "Çık", "Verlassen", "Quitter", "Salir", "Sair", "Esci", "Выйти", "やめる", "나가기", "离开", "離開",
      "خروج"}},
    {"settings.relaxed",
     {"Relaxed: no clock", "Rahat: süre yok", "Entspannt: ohne Uhr", "Détente : sans chrono", "Relajado: sin reloj",
      "Relaxado: sem relógio", "Relax: senza tempo", "Спокойно: без часов", "のんびり：時間なし", "여유 모드: 시간 없음",
      "轻松：不计时", "輕鬆：不計時", "استرخاء: بلا وقت"}},
    {"daily.new",
     {"New today!", "Bugün yeni!", "Heute neu!", "Nouveau aujourd'hui !", "¡Nuevo hoy!", "Novo hoje!", "Nuovo oggi!",
      "Новый сегодня!", "今日の新作！", "오늘의 새 퍼즐!", "今日新题！", "今日新題！", "جديد اليوم!"}},
    {"daily.streak",
     {"{n} days in a row", "{n} gün üst üste", "{n} Tage in Folge", "{n} jours d'affilée", "{n} días seguidos",
      "{n} dias seguidos", "{n} giorni di fila", "{n} дн. подряд", "{n}日連続", "{n}일 연속", "连续{n}天", "連續{n}天",
      "{n} أيام متتالية"}},
    {"daily.next",
     {"next in {time}", "sonraki {time}", "nächstes in {time}", "suivant dans {time}", "siguiente en {time}",
      "próximo em {time}", "prossimo tra {time}", "следующий через {time}", "次まで{time}", "다음까지 {time}",
      "{time}后更新", "{time}後更新", "التالي بعد {time}"}},
    {"ads.hintAfter",
     {"Your hint comes after the video", "İpucun videodan sonra geliyor", "Dein Tipp kommt nach dem Video",
      "Ton indice arrive après la vidéo", "Tu pista llega después del vídeo", "Sua dica vem depois do vídeo",
      "Il tuo aiuto arriva dopo il video", "Подсказка будет после видео", "動画のあとにヒントが出ます",
      "영상이 끝나면 힌트가 나와요", "看完视频就给你提示", "看完影片就給你提示", "سيظهر تلميحك بعد الفيديو"}},
    {"ads.timeAfter",
     {"30 more seconds after the video", "Videodan sonra 30 saniye daha", "30 Sekunden mehr nach dem Video",
      "30 secondes de plus après la vidéo", "30 segundos más después del vídeo", "Mais 30 segundos depois do vídeo",
      "30 secondi in più dopo il video", "Ещё 30 секунд после видео", "動画のあとに30秒プラス",
      "영상이 끝나면 30초 추가", "看完视频多30秒", "看完影片多30秒", "30 ثانية إضافية بعد الفيديو"}},
    {"ads.resumeAfter",
     {"One more minute after the video", "Videodan sonra bir dakika daha", "Eine Minute mehr nach dem Video",
      "Une minute de plus après la vidéo", "Un minuto más después del vídeo", "Mais um minuto depois do vídeo",
      "Un minuto in più dopo il video", "Ещё минута после видео", "動画のあとに1分プラス", "영상이 끝나면 1분 추가",
      "看完视频多1分钟", "看完影片多1分鐘", "دقيقة إضافية بعد الفيديو"}},
    {"review.chooseStar",
     {"Choose a star first, then Submit.", "Önce bir yıldız seç, sonra Gönder'e dokun.",
      "Wähle zuerst einen Stern, dann Senden.", "Choisis d'abord une étoile, puis Envoyer.",
      "Elige primero una estrella y luego Enviar.", "Escolha primeiro uma estrela e depois Enviar.",
      "Scegli prima una stella, poi Invia.", "Сначала выбери звезду, потом нажми «Отправить».",
      "まず星を選んでから送信してください。", "먼저 별을 고른 뒤 제출하세요.", "请先选择星级，再点提交。",
      "請先選擇星級，再點提交。", "اختر نجمة أولاً، ثم اضغط إرسال."}},
    // Leaving the game and the video screen.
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
// ---- end of the fair-play texts ------------------------------------------------------------

}  // namespace

// Goes through the rows from the top and stops at the first equal key, so a second row with the
// same key would not be reached. The pointer leads into the constant table itself, which lasts as
// long as the program: the caller neither frees it nor needs to copy the texts before using them.
// For "daily.streak" it gives 13 texts whose first is "{n} days in a row".
const TextColumns* fairPlayTexts(std::string_view key) {
  for (const Row& r : kRows)
    if (r.key == key) return &r.texts;
  // No row matched, which is also the answer for an empty key. Nothing is logged here;
  // Translations::texts reports the key, since only after this search is it known that both tables
  // lack it.
  return nullptr;
}

// Builds a new list on each call, and the caller owns it. The views in it point to the string
// literals of the table, so they stay valid after the list is gone.
std::vector<std::string_view> fairPlayKeys() {
  std::vector<std::string_view> out;
  for (const Row& r : kRows) out.push_back(r.key);
  return out;
}

}  // namespace fark::game
