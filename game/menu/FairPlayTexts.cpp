/*
 * Keeps a fixed table of messages, one row per key with its wording in thirteen languages, and
 * finds a row by comparing keys from the top. A second function lists the keys, so a caller can go
 * through the whole table without knowing them beforehand. Nothing changes the table after it is
 * built.
 */
#include "game/menu/FairPlayTexts.h"

namespace fark::game {

namespace {

// A text's place in its row is all that ties it to a language, so each new row must follow the
// column order below.
struct Row {
  std::string_view key;
  TextColumns texts;
};

// Columns: English, Turkish, German, French, Spanish, Portuguese, Italian, Russian, Japanese,
// Korean, ChineseSimplified, ChineseTraditional, Arabic.
// ---- fair-play texts: one block, every language ------------------------------------------
const Row kRows[] = {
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
};
// ---- end of the fair-play texts ------------------------------------------------------------

}  // namespace

// The match is exact, and an unknown key gives null, which the caller must check. The pointer
// leads into the static table, so the caller must not free it.
const TextColumns* fairPlayTexts(std::string_view key) {
  for (const Row& r : kRows)
    if (r.key == key) return &r.texts;
  return nullptr;
}

// Keys come in table order, as views of string literals that stay valid after the vector is gone.
std::vector<std::string_view> fairPlayKeys() {
  std::vector<std::string_view> out;
  for (const Row& r : kRows) out.push_back(r.key);
  return out;
}

}  // namespace fark::game
