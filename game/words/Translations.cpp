/*
 * Turns a label key and a language name into the text to show. A key goes through lookup, which
 * searches the table here and then the fair-play table; texts() writes the digits of the found row
 * in each language's own form, text() picks one column of that, and format() fills the {name}
 * marks last. attach() hands all columns to a TranslatedLabel, which picks its language later by
 * itself. The column order is the one thing all of them share: languages() and both tables must
 * list the languages in the same order.
 */
#include "game/words/Translations.h"

#include <algorithm>
#include <array>

#include "game/words/FairPlayTexts.h"
#include "game/words/TranslatedLabel.h"
#include "platform/LocalForms.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ui/Text.h"

namespace fark::game {

namespace {

constexpr std::size_t kLanguages = 13;

// Has the same layout as a fair-play row, key first and then the columns, which is what lets
// lookup answer from both tables with one pointer type.
struct Entry {
  std::string_view key;
  // A row with too few texts still compiles and leaves its last columns empty, so a new row needs
  // a look at its Arabic end: if that text is in place and the row compiles, no column was dropped
  // on the way. A new language needs a text at the same position in every row of both tables.
  std::array<std::string_view, kLanguages> texts;
};

// Columns: English, Turkish, German, French, Spanish, Portuguese, Italian, Russian, Japanese,
// Korean, ChineseSimplified, ChineseTraditional, Arabic.
const Entry kTable[] = {
    {"menu.title",
     {"Spot the Difference", "Farkı Bul", "Finde den Unterschied", "Trouve les différences",
      "Encuentra las diferencias", "Encontre as diferenças", "Trova le differenze", "Найди отличия", "間違い探し",
      "틀린 그림 찾기", "找不同", "找不同", "أوجد الاختلافات"}},
    {"menu.play",
     {"Play", "Oyna", "Spielen", "Jouer", "Jugar", "Jogar", "Gioca", "Играть", "プレイ", "플레이", "开始", "開始",
      "العب"}},
    {"menu.rate",
     {"Rate Us", "Puan Ver", "Bewerten", "Noter", "Valorar", "Avaliar", "Valuta", "Оценить", "評価する", "평가하기",
      "评分", "評分", "قيّمنا"}},
    {"menu.quit",
     {"Quit", "Çıkış", "Beenden", "Quitter", "Salir", "Sair", "Esci", "Выход", "終了", "종료", "退出", "退出",
      "خروج"}},
    {"menu.daily",
     {"Daily Puzzle", "Günün Bulmacası", "Tagesrätsel", "Défi du jour", "Reto diario", "Desafio do dia",
      "Sfida del giorno", "Задача дня", "今日のパズル", "오늘의 퍼즐", "每日挑战", "每日挑戰", "لغز اليوم"}},
    {"menu.levels",
     {"Select Level", "Bölüm Seç", "Level wählen", "Choisis un niveau", "Elige un nivel", "Escolha um nível",
      "Scegli un livello", "Выбор уровня", "ステージ選択", "레벨 선택", "选择关卡", "選擇關卡", "اختر المرحلة"}},
    {"settings.title",
     {"Settings", "Ayarlar", "Einstellungen", "Paramètres", "Ajustes", "Configurações", "Impostazioni", "Настройки",
      "設定", "설정", "设置", "設定", "الإعدادات"}},
    {"settings.music",
     {"Music", "Müzik", "Musik", "Musique", "Música", "Música", "Musica", "Музыка", "音楽", "음악", "音乐", "音樂",
      "الموسيقى"}},
    {"settings.sound",
     {"Sound", "Ses", "Töne", "Sons", "Sonido", "Som", "Suoni", "Звуки", "効果音", "효과음", "音效", "音效",
      "الأصوات"}},
    {"settings.vibration",
     {"Vibration", "Titreşim", "Vibration", "Vibration", "Vibración", "Vibração", "Vibrazione", "Вибрация", "バイブ",
      "진동", "振动", "震動", "الاهتزاز"}},
    {"settings.mute",
     {"Mute All", "Sessiz", "Alles stumm", "Tout couper", "Silenciar todo", "Silenciar tudo", "Silenzia tutto",
      "Без звука", "すべてミュート", "모두 음소거", "全部静音", "全部靜音", "كتم الكل"}},
    {"level.paused",
     {"Paused", "Duraklatıldı", "Pause", "Pause", "Pausa", "Pausado", "Pausa", "Пауза", "一時停止", "일시 정지",
      "已暂停", "已暫停", "إيقاف مؤقت"}},
    {"level.continue",
     {"Continue", "Devam", "Weiter", "Continuer", "Continuar", "Continuar", "Continua", "Продолжить", "つづける",
      "계속", "继续", "繼續", "متابعة"}},
    {"level.restart",
     {"Restart", "Yeniden Başla", "Neustart", "Recommencer", "Reiniciar", "Reiniciar", "Ricomincia", "Заново",
      "やり直す", "다시 시작", "重新开始", "重新開始", "إعادة"}},
    {"level.menu",
     {"Menu", "Menü", "Menü", "Menu", "Menú", "Menu", "Menu", "Меню", "メニュー", "메뉴", "菜单", "選單", "القائمة"}},
    {"level.next",
     {"Next Level", "Sonraki Bölüm", "Nächstes Level", "Niveau suivant", "Siguiente nivel", "Próximo nível",
      "Livello successivo", "Следующий уровень", "次のステージ", "다음 레벨", "下一关", "下一關", "المرحلة التالية"}},
    {"level.win",
     {"Well Done!", "Tebrikler!", "Gut gemacht!", "Bravo !", "¡Bien hecho!", "Muito bem!", "Ben fatto!", "Отлично!",
      "よくできました！", "잘했어요!", "干得好！", "做得好！", "أحسنت!"}},
    {"level.lose",
     {"Time's Up!", "Süre Doldu!", "Zeit abgelaufen!", "Temps écoulé !", "¡Se acabó el tiempo!", "O tempo acabou!",
      "Tempo scaduto!", "Время вышло!", "時間切れ！", "시간 초과!", "时间到！", "時間到！", "انتهى الوقت!"}},
    {"level.showMissed",
     {"Show me", "Göster", "Zeig's mir", "Montre-moi", "Muéstramelo", "Mostre-me", "Mostrami", "Покажи",
      "答えを見る", "정답 보기", "看答案", "看答案", "أرني"}},
    {"level.resume",
     {"+1 Minute", "+1 Dakika", "+1 Minute", "+1 minute", "+1 minuto", "+1 minuto", "+1 minuto", "+1 минута", "+1分",
      "+1분", "+1分钟", "+1分鐘", "+1 دقيقة"}},
    {"level.leave",
     {"Leave this level?", "Bölümden çıkılsın mı?", "Level verlassen?", "Quitter ce niveau ?",
      "¿Salir de este nivel?", "Sair deste nível?", "Lasciare il livello?", "Выйти из уровня?",
      "ステージをやめますか？", "레벨을 나갈까요?", "离开本关？", "離開本關？", "مغادرة المرحلة؟"}},
    {"level.yes",
     {"Yes", "Evet", "Ja", "Oui", "Sí", "Sim", "Sì", "Да", "はい", "예", "是", "是", "نعم"}},
    {"level.no",
     {"No", "Hayır", "Nein", "Non", "No", "Não", "No", "Нет", "いいえ", "아니요", "否", "否", "لا"}},
    {"level.hint",
     {"Hint", "İpucu", "Tipp", "Indice", "Pista", "Dica", "Aiuto", "Подсказка", "ヒント", "힌트", "提示", "提示",
      "تلميح"}},
    {"level.time",
     {"+30 s", "+30 sn", "+30 s", "+30 s", "+30 s", "+30 s", "+30 s", "+30 с", "+30秒", "+30초", "+30秒", "+30秒",
      "+30 ث"}},
    {"level.gameend",
     {"You found every difference in all 100 levels!", "100 bölümün tüm farklarını buldun!",
      "Du hast alle Unterschiede in allen 100 Levels gefunden!",
      "Tu as trouvé toutes les différences des 100 niveaux !",
      "¡Has encontrado todas las diferencias de los 100 niveles!",
      "Você encontrou todas as diferenças dos 100 níveis!", "Hai trovato tutte le differenze dei 100 livelli!",
      "Ты нашёл все отличия во всех 100 уровнях!", "全100ステージの間違いをすべて見つけました！",
      "100개 레벨의 모든 차이를 찾았어요!", "你找到了全部100关的所有不同！", "你找到了全部100關的所有不同！",
      "لقد وجدت كل الاختلافات في المراحل المئة!"}},
    {"tutorial.find",
     {"Find the difference! Tap the marked spot in either picture.",
      "Farkı bul! İki resimden birinde işaretli yere dokun.",
      "Finde den Unterschied! Tippe in einem der Bilder auf die markierte Stelle.",
      "Trouve la différence ! Touche l'endroit marqué sur l'une des images.",
      "¡Encuentra la diferencia! Toca el lugar marcado en cualquiera de las imágenes.",
      "Encontre a diferença! Toque no ponto marcado em uma das imagens.",
      "Trova la differenza! Tocca il punto segnato in una delle immagini.",
      "Найди отличие! Нажми на отмеченное место на любой из картинок.",
      "違いを見つけよう！どちらかの絵の印の場所をタップしてね。",
      "차이를 찾아보세요! 두 그림 중 하나에서 표시된 곳을 누르세요.", "找出不同！点击任意一张图中标记的位置。",
      "找出不同！點擊任一張圖中標記的位置。", "ابحث عن الاختلاف! المس المكان المحدد في إحدى الصورتين."}},
    {"tutorial.time",
     {"Be quick! Every wrong tap costs 30 seconds.", "Acele et! Her yanlış dokunuş 30 saniyeye mal olur.",
      "Schnell! Jeder falsche Tipp kostet 30 Sekunden.", "Fais vite ! Chaque erreur coûte 30 secondes.",
      "¡Date prisa! Cada toque equivocado cuesta 30 segundos.", "Rápido! Cada toque errado custa 30 segundos.",
      "Veloce! Ogni tocco sbagliato costa 30 secondi.", "Скорее! Каждое неверное нажатие стоит 30 секунд.",
      "急いで！間違えてタップすると30秒減ります。", "서두르세요! 잘못 누를 때마다 30초가 줄어요.",
      "要快！每点错一次扣30秒。", "要快！每點錯一次扣30秒。", "أسرع! كل لمسة خاطئة تكلفك 30 ثانية."}},
    {"tutorial.page1",
     {"Two pictures, five differences. Find them all before the time runs out!",
      "İki resim, beş fark. Süre bitmeden hepsini bul!",
      "Zwei Bilder, fünf Unterschiede. Finde alle, bevor die Zeit abläuft!",
      "Deux images, cinq différences. Trouve-les toutes avant la fin du temps !",
      "Dos imágenes, cinco diferencias. ¡Encuéntralas todas antes de que se acabe el tiempo!",
      "Duas imagens, cinco diferenças. Encontre todas antes que o tempo acabe!",
      "Due immagini, cinque differenze. Trovale tutte prima che scada il tempo!",
      "Две картинки, пять отличий. Найди все, пока не вышло время!", "2枚の絵に5つの違い。時間内にすべて見つけよう！",
      "두 그림, 다섯 개의 차이. 시간이 끝나기 전에 모두 찾으세요!", "两张图，五处不同。在时间结束前全部找出来！",
      "兩張圖，五處不同。在時間結束前全部找出來！", "صورتان وخمسة اختلافات. اعثر عليها كلها قبل انتهاء الوقت!"}},
    {"tutorial.page2",
     {"Tap a difference in either picture to mark it in both.",
      "Bir farka resimlerden birinde dokun, iki resimde de işaretlensin.",
      "Tippe in einem Bild auf einen Unterschied, um ihn in beiden zu markieren.",
      "Touche une différence sur une image pour la marquer sur les deux.",
      "Toca una diferencia en una imagen para marcarla en las dos.",
      "Toque numa diferença em uma imagem para marcá-la nas duas.",
      "Tocca una differenza in un'immagine per segnarla in entrambe.",
      "Нажми на отличие на одной картинке, чтобы отметить его на обеих.",
      "どちらかの絵で違いをタップすると、両方に印がつきます。", "한 그림에서 차이를 누르면 두 그림 모두에 표시돼요.",
      "在任意一张图上点击不同之处，两张图都会标出。", "在任一張圖上點擊不同之處，兩張圖都會標出。",
      "المس اختلافًا في إحدى الصورتين لتحديده في الاثنتين."}},
    {"tutorial.page3",
     {"Pinch to zoom in, drag to look around.", "Yakınlaştırmak için iki parmağını aç, gezinmek için sürükle.",
      "Mit zwei Fingern zoomen, zum Umsehen ziehen.", "Écarte deux doigts pour zoomer, glisse pour te déplacer.",
      "Separa dos dedos para ampliar y arrastra para moverte.", "Afaste dois dedos para ampliar e arraste para se mover.",
      "Allarga due dita per ingrandire, trascina per spostarti.",
      "Разведи пальцы, чтобы приблизить, и тяни, чтобы осмотреться.", "2本指で広げてズーム、ドラッグで見回せます。",
      "두 손가락으로 벌려 확대하고, 드래그해서 둘러보세요.", "双指张开可放大，拖动可查看四周。",
      "雙指張開可放大，拖動可查看四周。", "باعد بين إصبعين للتكبير، واسحب للتنقل."}},
    {"tutorial.page4",
     {"Stuck? Watch a short video for a hint.", "Takıldın mı? İpucu için kısa bir video izle.",
      "Nicht weiter? Sieh dir für einen Tipp ein kurzes Video an.",
      "Bloqué ? Regarde une courte vidéo pour un indice.",
      "¿Atascado? Mira un vídeo corto para obtener una pista.",
      "Travou? Assista a um vídeo curto para ganhar uma dica.", "Bloccato? Guarda un breve video per un aiuto.",
      "Застрял? Посмотри короткое видео и получи подсказку.", "困ったら短い動画を見てヒントをもらおう。",
      "막혔나요? 짧은 영상을 보고 힌트를 받으세요.", "卡住了？看一段短视频获取提示。", "卡住了？看一段短影片獲取提示。",
      "هل علقت؟ شاهد فيديو قصيرًا للحصول على تلميح."}},
    {"ads.novideo",
     {"No video right now — try again later", "Şu anda video yok — daha sonra tekrar dene",
      "Gerade kein Video – versuche es später noch einmal", "Pas de vidéo pour le moment — réessaie plus tard",
      "No hay vídeo ahora mismo: inténtalo más tarde", "Nenhum vídeo agora — tente de novo mais tarde",
      "Nessun video al momento — riprova più tardi", "Сейчас нет видео — попробуй позже",
      "今は動画がありません。あとでもう一度どうぞ", "지금은 영상이 없어요. 나중에 다시 해 보세요",
      "暂时没有视频，请稍后再试", "暫時沒有影片，請稍後再試", "لا يوجد فيديو الآن — حاول لاحقًا"}},
    {"notice.noSaving",
     {"Your progress cannot be saved in this run.", "Bu oturumda ilerlemen kaydedilemiyor.",
      "Dein Fortschritt kann in dieser Sitzung nicht gespeichert werden.",
      "Ta progression ne peut pas être enregistrée pendant cette partie.",
      "Tu progreso no se puede guardar en esta partida.", "Seu progresso não pode ser salvo nesta sessão.",
      "I tuoi progressi non possono essere salvati in questa sessione.",
      "В этот раз твой прогресс не удастся сохранить.", "今回はプレイの記録を保存できません。",
      "이번에는 진행 상황을 저장할 수 없어요.", "本次无法保存你的进度。", "本次無法儲存你的進度。",
      "لا يمكن حفظ تقدمك في هذه الجلسة."}},
    {"notice.levelDamaged",
     {"Level {n} cannot be played: its level record is damaged or missing. Back to the menu.",
      "{n}. bölüm oynanamıyor: bölüm kaydı bozuk ya da eksik. Menüye dönülüyor.",
      "Level {n} kann nicht gespielt werden: Seine Leveldaten sind beschädigt oder fehlen. Zurück zum Menü.",
      "Le niveau {n} ne peut pas être joué : ses données sont endommagées ou manquantes. Retour au menu.",
      "No se puede jugar el nivel {n}: sus datos están dañados o faltan. Volviendo al menú.",
      "O nível {n} não pode ser jogado: os dados dele estão danificados ou ausentes. Voltando ao menu.",
      "Il livello {n} non si può giocare: i suoi dati sono danneggiati o mancanti. Si torna al menu.",
      "Уровень {n} нельзя сыграть: его данные повреждены или отсутствуют. Возвращаемся в меню.",
      "ステージ{n}は遊べません。ステージのデータが壊れているか、見つかりません。メニューに戻ります。",
      "레벨 {n}: 플레이할 수 없어요. 레벨 데이터가 손상되었거나 없어요. 메뉴로 돌아갑니다.",
      "第{n}关无法进行：关卡数据已损坏或缺失。返回菜单。", "第{n}關無法進行：關卡資料已損壞或遺失。返回選單。",
      "لا يمكن لعب المرحلة {n}: بياناتها تالفة أو مفقودة. العودة إلى القائمة."}},
    {"notice.levelsUnreadable",
     {"Level {n} cannot be played: the level records cannot be read. Back to the menu.",
      "{n}. bölüm oynanamıyor: bölüm kayıtları okunamıyor. Menüye dönülüyor.",
      "Level {n} kann nicht gespielt werden: Die Leveldaten können nicht gelesen werden. Zurück zum Menü.",
      "Le niveau {n} ne peut pas être joué : les données des niveaux sont illisibles. Retour au menu.",
      "No se puede jugar el nivel {n}: no se pueden leer los datos de los niveles. Volviendo al menú.",
      "O nível {n} não pode ser jogado: não é possível ler os dados dos níveis. Voltando ao menu.",
      "Il livello {n} non si può giocare: non è possibile leggere i dati dei livelli. Si torna al menu.",
      "Уровень {n} нельзя сыграть: не удаётся прочитать данные уровней. Возвращаемся в меню.",
      "ステージ{n}は遊べません。ステージのデータを読み込めません。メニューに戻ります。",
      "레벨 {n}: 플레이할 수 없어요. 레벨 데이터를 읽을 수 없어요. 메뉴로 돌아갑니다.",
      "第{n}关无法进行：无法读取关卡数据。返回菜单。", "第{n}關無法進行：無法讀取關卡資料。返回選單。",
      "لا يمكن لعب المرحلة {n}: تعذّرت قراءة بيانات المراحل. العودة إلى القائمة."}},
    {"notice.dailyUnplayable",
     {"The daily puzzle of {date} cannot be played. Back to the menu.",
      "{date} tarihli günün bulmacası oynanamıyor. Menüye dönülüyor.",
      "Das Tagesrätsel vom {date} kann nicht gespielt werden. Zurück zum Menü.",
      "Le défi du {date} ne peut pas être joué. Retour au menu.",
      "No se puede jugar el reto diario del {date}. Volviendo al menú.",
      "O desafio do dia {date} não pode ser jogado. Voltando ao menu.",
      "La sfida del giorno {date} non si può giocare. Si torna al menu.",
      "Задачу дня за {date} нельзя сыграть. Возвращаемся в меню.", "{date}のパズルは遊べません。メニューに戻ります。",
      "{date} 퍼즐은 플레이할 수 없어요. 메뉴로 돌아갑니다.", "{date}的每日挑战无法进行。返回菜单。",
      "{date}的每日挑戰無法進行。返回選單。", "لا يمكن لعب لغز يوم {date}. العودة إلى القائمة."}},
    {"review.title",
     {"Enjoying Fark?", "Fark'ı sevdin mi?", "Gefällt dir Fark?", "Tu aimes Fark ?", "¿Te gusta Fark?",
      "Está gostando do Fark?", "Ti piace Fark?", "Нравится Fark?", "Farkを楽しんでいますか？", "Fark가 마음에 드세요?",
      "喜欢 Fark 吗？", "喜歡 Fark 嗎？", "هل تستمتع بـ Fark؟"}},
    {"review.ask",
     {"Tap a star to rate it on the store.", "Mağazada puan vermek için bir yıldıza dokun.",
      "Tippe auf einen Stern, um es im Store zu bewerten.", "Touche une étoile pour le noter sur la boutique.",
      "Toca una estrella para valorarlo en la tienda.", "Toque numa estrela para avaliar na loja.",
      "Tocca una stella per valutarlo nello store.", "Нажми на звезду, чтобы оценить в магазине.",
      "星をタップしてストアで評価してください。", "별을 눌러 스토어에서 평가해 주세요.", "点一颗星，在商店里为它评分。",
      "點一顆星，在商店裡為它評分。", "المس نجمة لتقييمه في المتجر."}},
    {"review.later",
     {"Not now", "Şimdi değil", "Nicht jetzt", "Pas maintenant", "Ahora no", "Agora não", "Non ora", "Не сейчас",
      "あとで", "나중에", "以后再说", "以後再說", "ليس الآن"}},
    {"review.submit",
     {"Submit", "Gönder", "Senden", "Envoyer", "Enviar", "Enviar", "Invia", "Отправить", "送信", "제출", "提交", "提交",
      "إرسال"}},
    {"notice.savefailed",
     {"Your progress could not be saved. The game keeps trying.", "İlerlemen kaydedilemedi. Oyun denemeye devam ediyor.",
      "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel versucht es weiter.",
      "Ta progression n'a pas pu être enregistrée. Le jeu continue d'essayer.",
      "No se pudo guardar tu progreso. El juego sigue intentándolo.",
      "Não foi possível salvar seu progresso. O jogo continua tentando.",
      "Non è stato possibile salvare i tuoi progressi. Il gioco continua a provare.",
      "Не удалось сохранить прогресс. Игра продолжает попытки.", "進行状況を保存できませんでした。保存を試み続けます。",
      "진행 상황을 저장하지 못했어요. 계속 다시 시도합니다.", "无法保存你的进度。游戏会继续尝试。", "無法儲存你的進度。遊戲會繼續嘗試。",
      "تعذّر حفظ تقدّمك. تواصل اللعبة المحاولة."}},
};

// Finds the row of a key, or gives nullptr when both tables lack it. The search is a plain walk
// with whole-key comparison, so "level.pause" passes by "level.paused" here and is found in the
// fair-play table. The table in this file comes first and wins if a key is ever put in both. The
// result points into constant data, so it can be kept without a copy. Nothing is logged, which
// lets has() use it for a mere question.
const std::array<std::string_view, kLanguages>* lookup(std::string_view key) {
  for (const Entry& e : kTable)
    if (e.key == key) return &e.texts;
  // The second table is asked only after the first has no match, and its nullptr is passed on as
  // the final answer. This return compiles only while TextColumns and the array type here are the
  // same type.
  return fairPlayTexts(key);
}

}  // namespace

// The names in column order: entry k names the language of column k, so "German" at index 2 goes
// with the third text of each row. The spelling matters, because text(), refusal() and
// TranslatedLabel compare names exactly; "ChineseSimplified" is matched, "Chinese" is not. The
// list is built at the first call and lives until the program ends, so callers may hold the
// reference.
const std::vector<std::string>& Translations::languages() {
  static const std::vector<std::string> names = {
      "English", "Turkish",  "German", "French",            "Spanish",            "Portuguese", "Italian",
      "Russian", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional", "Arabic"};
  return names;
}

// Gives the reason why a language cannot be chosen, or an empty string when it can, so the caller
// tests for emptiness. The comparison is exact: "german" is refused although "German" is offered.
// Refusing is left to the caller, since text() itself does not refuse and falls back to the first
// column for the same names.
std::string Translations::refusal(const std::string& language) {
  const std::vector<std::string>& offered = languages();
  if (std::find(offered.begin(), offered.end(), language) != offered.end()) return "";
  std::string list;
  // The separator goes before each name except the first, which gives "English, Turkish, German"
  // and so on with no comma left over at the end.
  for (const std::string& name : offered) list += (list.empty() ? "" : ", ") + name;
  // A refused name is looked up among the platform's language names to pick the message: a real
  // language without a column is told apart from a word that names none, such as a typing error,
  // which is shown in quotation marks.
  const std::vector<std::string>& known = languageNames();
  if (std::find(known.begin(), known.end(), language) != known.end())
    return language + " is not offered: the game's texts are not translated into it (the game speaks " + list + ")";
  return "\"" + language + "\" names no language the game speaks (" + list + ")";
}

// Tells the reading direction of a language, not whether it is offered: Hebrew has no column in
// the tables and still gives true. A name that is misspelt or unknown counts as left-to-right.
// When a right-to-left language is added to languages(), it must be added here too, as nothing in
// the tables marks the direction.
bool Translations::isRightToLeft(const std::string& language) { return language == "Arabic" || language == "Hebrew"; }

// Lists this file's keys in table order and then the fair-play keys, the same order in which
// lookup searches. No key stands in both tables, so none comes twice. The views point to string
// literals and outlive the returned list.
std::vector<std::string_view> Translations::keys() {
  std::vector<std::string_view> out;
  for (const Entry& e : kTable) out.push_back(e.key);
  for (std::string_view k : fairPlayKeys()) out.push_back(k);
  return out;
}

// Asks without a trace: unlike texts(), it logs no error for a missing key, so it suits a caller
// that wants to test a key before using it.
bool Translations::has(std::string_view key) { return lookup(key) != nullptr; }

// Gives one text per language in the order of languages(), whether or not the key is known. For an
// unknown key it logs one error and puts the key itself in each column, so the label shows
// something that can be traced instead of staying blank. The strings are new copies, because the
// digits may change. Marks such as {n} are still in them.
std::vector<std::string> Translations::texts(std::string_view key) {
  std::vector<std::string> out;
  const auto* e = lookup(key);
  if (!e) log::error("no label texts for \"" + std::string(key) + "\"; the key is shown instead");
  // The tables write numbers ("+30 s", "100 levels") in ASCII digits; each language reads them in its own.
  const std::vector<std::string>& names = languages();
  // The key or the text of column k goes through with the name of language k, so the index must
  // mean the same language in both lists. The "+30" of "level.time" is thus written for Arabic in
  // column 12 and for English in column 0.
  for (std::size_t k = 0; k < kLanguages; ++k) out.push_back(localDigits(e ? (*e)[k] : key, names[k]));
  return out;
}

// Picks one column out of the full list from texts(), so each call converts all the columns and,
// for an unknown key, logs the error again; a caller that needs the text every frame does better
// to keep it. "menu.play" with "German" finds column 2 and gives "Spielen"; with "Dutch" no name
// matches and it gives "Play".
std::string Translations::text(std::string_view key, const std::string& language) {
  const std::vector<std::string>& names = languages();
  std::size_t column = 0;  // a language the game does not speak reads the first column
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == language) column = k;
  // The column comes from the list of names and the texts from the tables; at() throws if there
  // were ever more names than columns.
  return texts(key).at(column);
}

// Fills the marks of a text with values, given as pairs of a name without braces and its
// replacement. The digits of the text were localized in text(), before the values go in, so a
// number must be passed in the form it should have on the screen. With n as "12", "Level {n}
// cannot be played" becomes "Level 12 cannot be played". A mark without a value stays visible in
// the text, and a value without a mark changes nothing.
std::string Translations::format(std::string_view key, const std::string& language,
                                 const std::vector<std::pair<std::string, std::string>>& values) {
  std::string out = text(key, language);
  // The pairs are applied one after another to the same string, so a value that contains the mark
  // of a later pair gets that mark filled as well.
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    // A mark may occur more than once, so the search goes on after each replacement. It resumes
    // behind the inserted value: if a value held its own mark, a search from the same place would
    // find it again without end.
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
      out.replace(at, mark.size(), value);
  }
  return out;
}

// Puts a TranslatedLabel on an object that has a Text and fills it with every language at once, so
// the language need not be known here: the component reads the device's language on its first
// frame. An unknown key is logged by texts() and shown as the text. The returned reference lets
// the caller change the component further, which has to happen before that first frame to affect a
// text that is set whole.
TranslatedLabel& Translations::attach(GameObject& label, std::string_view key, bool typewriter) {
  Text& text = label.require<Text>();
  auto& t = label.add<TranslatedLabel>();
  t.label = Ref<Text>(&text);
  // Both lists are copied in the same column order, since the component finds its index in
  // languages and uses it on texts. A device language missing from the list leaves the index at 0,
  // the English text, as in text().
  t.languages = languages();
  t.texts = texts(key);
  // Off when the component is made, and its onEnable also waits for the first frame, so no typing
  // can begin before the texts above are in place.
  t.typewriter = typewriter;
  return t;
}

}  // namespace fark::game
