/*
 * Fills the board HUD and times its panels. Awake writes the fixed texts for the system language,
 * and initialize fills the player blocks from AdventureGameData and the preferences. The panel
 * methods choose an object and pass it with the continuation to startWait, whose routine shows it,
 * hides it and then calls back. Missing scene objects are logged or skipped instead of stopping
 * the flow, so a step whose panel is missing still reaches its continuation.
 */
#include "board/ui_controller.h"

#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIController);

namespace {

// The built-in languages, by the device's system language.
constexpr BoardTexts kBoardTexts[] = {
    {"English", "ADVENTURE MODE", "Collect Trophies To Win!", "Collect 30 Keys to Unlock Chests and Earn A Trophy", "TURN", "WINNER", "MINI GAME", "Win A Minigame to Earn MORE Keys", "+3 KEY", "Trophy Earned", "Reroll", "You Died", "NOT ENOUGH KEYS!", "YOU NEED MORE KEYS!"},
    {"Dutch", "ADVENTURE MODE", "Verzamel trofeeën om te winnen!E", "Verzamel 30 sleutels om kisten te ontgrendelen en een tropy te verdienen", "BEURT", "WINNAAR", "MINIGAME", "Win een minigame om MEER sleutels te verdienen", "+3 SLEUTEL", "Trofee verdiend", "Opnieuw spelen", "Mislukken", "NIET GENOEG SLEUTELS!", "JE HEBT MEER SLEUTELS NODIG!"},
    {"German", "ABENTEUERMODUS", "Sammle Trophäen, um zu gewinnen!", "Sammle 30 Schlüssel, um Truhen freizuschalten und einen Tropy zu verdienen", "WENDE", "GEWINNER", "MINI SPIEL", "Gewinne ein Minispiel, um MEHR Schlüssel zu erhalten", "+3 SCHLÜSSEL", "Trophäe verdient", "ReRoll", "Scheitern", "NICHT GENUG SCHLÜSSEL!", "SIE BRAUCHEN MEHR SCHLÜSSEL!"},
    {"Turkish", "MACERA MODU", "Kazanmak İcin Kupalari Toplayin!", "Sandiklarin Kilidini Acmak ve Tropy Kazanmak icin 30 Anahtar Toplayin", "SIRADAKI", "KAZANAN", "MINI OYUN", "DAHA FAZLA Anahtar Kazanmak icin Mini Oyun Kazanin", "+3 ANAHTAR", "KUPA KAZANILDI!", "YENIDEN ZAR AT", "BASARISIZ", "YETERLİ ANAHTAR YOK!", "DAHA FAZLA ANAHTARA İHTİYACINIZ VAR!"},
    {"Spanish", "MODO DE AVENTURA", "¡Recoge trofeos para ganar!", "Recoge 30 llaves para desbloquear cofres y ganar un Tropy", "GIRO", "GANADOR", "MINI JUEGO", "Gana un minijuego para ganar más llaves", "+3 LLAVE", "Trofeo ganado", "Reroll", "Fallar", "¡NO HAY SUFICIENTES LLAVES!", "¡NECESITAS MÁS LLAVES!"},
    {"Portuguese", "MODO DE AVENTURA", "Colete troféus para ganhar!", "Colete 30 chaves para desbloquear baús e ganhar um troféu", "VIRAR", "VENCEDOR", "MINI JOGO", "Ganhe um minigame para ganhar MAIS chaves", "+3 CHAVE", "Troféu conquistado", "Rolar novamente", "Falhou", "CHAVES NÃO SUFICIENTES!", "VOCÊ PRECISA DE MAIS CHAVES!"},
    {"Russian", "РЕЖИМ ПРИКЛЮЧЕНИЯ", "Собирайте трофеи, чтобы побеждать!", "Соберите 30 ключей, чтобы открыть сундуки и заработать трофей.", "ПОВОРОТ", "ПОБЕДИТЕЛЬ", "МИНИ-ИГРА", "Выиграйте мини-игру, чтобы заработать БОЛЬШЕ ключей", "+3 КЛЮЧ", "Заработанный трофей", "Реролл", "Потерпеть поражение", "КЛЮЧЕЙ НЕДОСТАТОЧНО!", "ВАМ НУЖНО БОЛЬШЕ КЛЮЧЕЙ!"},
    {"Arabic", "وضع المغامرة", "اجمع الجوائز لتربح!", "اجمع 30 مفتاحًا لفتح الصناديق واربح كأسًا", "منعطف أو دور", "الفائز", "لعبة صغيرة", "اربح لعبة صغيرة لتربح المزيد من المفاتيح", "مفتاح +3 ", "تم الحصول على الكأس", "ريريل", "فشل", "مفاتيح غير كافية!", "أنت بحاجة إلى المزيد من المفاتيح!"},
    {"Indonesian", "MODE PETUALANGAN", "Kumpulkan Piala Untuk Menang!", "Kumpulkan 30 Kunci untuk Membuka Peti dan Dapatkan Trofi", "BELOK", "PEMENANG", "PERMAINAN MINI", "Menangkan Permainan Mini untuk Mendapatkan LEBIH BANYAK Kunci", "+3 KUNCI", "Trofi Didapatkan", "Lempar Ulang", "Gagal", "TIDAK CUKUP KUNCI!", "VANDA MEMBUTUHKAN LEBIH BANYAK KUNCI!"},
    {"Vietnamese", "CHẾ ĐỘ THUẬN LỢI", "Thu thập danh hiệu để giành chiến thắng!", "Thu thập 30 chìa khóa để mở khóa rương và kiếm cúp", "XOAY", "NGƯỜI CHIẾN THẮNG", "TRÒ CHƠI NHỎ", "Giành chiến thắng trong một minigame để kiếm được nhiều chìa khóa hơn", "+3 CHÌA KHÓA", "Danh hiệu đã kiếm được", "Reroll", "Thất bại", "CHƯA ĐỦ PHÍM!", "BẠN CẦN THÊM CHÌA KHÓA!"},
};

// Opacities are written as 8-bit levels over 255: 160 gives about 0.63, 180 about 0.71 and 220
// about 0.86.
constexpr float kBlockAlpha = 160.0f / 255.0f;
constexpr float kTurnsAlpha = 160.0f / 255.0f;
constexpr float kWinnersAlpha = 220.0f / 255.0f;
constexpr float kResultsAlpha = 180.0f / 255.0f;

// A null object is skipped without a log line, because element() has already reported it for the
// indexed texts. An object that exists but carries no Label is logged here.
void SetText(engine::GameObject* o, std::string_view text) {
  if (!o) return;
  if (auto* label = o->GetComponent<engine::Label>())
    label->setText(text);
  else
    engine::log().error("board HUD: the text object " + o->describe() + " has no label");
}

// An empty label reference is skipped silently, so a block may leave out a label without filling
// the log.
void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->setText(text);
}

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The match is exact and case-sensitive, so "english" finds nothing. The returned pointer leads
// into the constant table and stays valid for the whole run.
const BoardTexts* BoardTextsOf(std::string_view language) {
  for (const BoardTexts& t : kBoardTexts)
    if (t.language == language) return &t;
  return nullptr;
}

void UIController::Describe(engine::Describer<UIController>& d) {
  using U = UIController;
  // The described names are strings of their own, so renaming a member does not change the name it
  // is described under.
  d.field("playerUIs", &U::playerUIs)
      .field("playerTrophies", &U::playerTrophies)
      .field("playerKeys", &U::playerKeys)
      .field("playerMoves", &U::playerMoves)
      .elements("player", "Backgrounds", &U::playerBackgrounds)
      .elements("player", "NameTexts", &U::playerNameTexts)
      .field("resultUI", &U::resultUI)
      .field("playerResults", &U::playerResults)
      .field("resultTexts", &U::resultTexts)
      .field("keys", &U::keys)
      .field("playerTurns", &U::playerTurns)
      .field("playerWins", &U::playerWins)
      .field("darken", &U::darken)
      .field("startPanel", &U::startPanel)
      .field("minigamePopup", &U::minigamePopup)
      .field("trophyEarn", &U::trophyEarn)
      .field("keyEarn", &U::keyEarn)
      .field("rerollEarn", &U::rerollEarn)
      .field("deathPanel", &U::deathPanel)
      .field("needMoreKeys", &U::needMoreKeys)
      .field("startTexts", &U::startTexts)
      .field("TurnTexts", &U::TurnTexts)
      .field("KeyTexts", &U::KeyTexts)
      .field("WinnerTexts", &U::WinnerTexts)
      .field("NotEnoughKeyTexts", &U::NotEnoughKeyTexts)
      .field("ThropyEarnedTexts", &U::ThropyEarnedTexts)
      .field("YouDiedTexts", &U::YouDiedTexts)
      .field("ReRollTexts", &U::ReRollTexts)
      .field("MiniGameTexts", &U::MiniGameTexts)
      .method("updateKeyCounts", &U::updateKeyCounts)
      .method("showWinner", &U::showWinner);
}

// Gives null both for an index outside the list and for an empty slot, and logs the list name with
// the index in either case. The sign is tested before the cast, since a negative index would turn
// into a huge unsigned one. Callers pass the result on without a check, to functions that accept
// null.
engine::GameObject* UIController::element(const ObjectList& list, int i, const char* what) {
  engine::GameObject* o = i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
  if (!o) engine::log().error(std::string("board HUD: ") + what + " has no element " + std::to_string(i));
  return o;
}

// ---- languages ----

void UIController::Awake() {
  // A language without a table row leaves the text objects with whatever they already hold.
  if (const BoardTexts* t = BoardTextsOf(engine::app().systemLanguage())) applyLanguage(*t);
}

// Texts with a fixed place go through put, which logs a missing slot. TurnTexts and WinnerTexts
// have no fixed length: every entry gets the same word, and empty entries are passed over
// silently.
void UIController::applyLanguage(const BoardTexts& t) {
  auto put = [this](const ObjectList& list, int i, std::string_view text, const char* what) {
    SetText(element(list, i, what), text);
  };
  put(startTexts, 0, t.title, "startTexts");
  put(startTexts, 1, t.goal, "startTexts");
  put(startTexts, 2, t.keysLine, "startTexts");
  for (const ObjectRef& o : TurnTexts) SetText(o.get(), t.turn);
  for (const ObjectRef& o : WinnerTexts) SetText(o.get(), t.winner);
  put(MiniGameTexts, 0, t.miniGameTitle, "MiniGameTexts");
  put(MiniGameTexts, 1, t.miniGameHint, "MiniGameTexts");
  put(KeyTexts, 0, t.keyReward, "KeyTexts");
  put(ThropyEarnedTexts, 0, t.trophy, "ThropyEarnedTexts");
  put(ReRollTexts, 0, t.reroll, "ReRollTexts");
  put(YouDiedTexts, 0, t.death, "YouDiedTexts");
  put(NotEnoughKeyTexts, 0, t.notEnoughHeading, "NotEnoughKeyTexts");
  put(NotEnoughKeyTexts, 1, t.notEnoughLine, "NotEnoughKeyTexts");
}

// ---- the timed panels ----

void UIController::startWait(float _waitBefore, float _waitFor, waitCallback _callback, engine::GameObject* _turnOff) {
  // The raw pointer becomes an ObjectRef here, so the routine can ask for the object again after
  // each wait instead of holding a pointer across it.
  StartCoroutine(waitAndContinue(_waitBefore, _waitFor, std::move(_callback), ObjectRef(_turnOff)));
}

// The parameters are taken by value because the routine goes on running after its caller has
// returned, when references to the caller's arguments could dangle.
engine::Routine UIController::waitAndContinue(float _waitBefore, float _waitFor, waitCallback _callback,
                                             ObjectRef _turnOff) {
  // Whether there is a panel is decided once, at the start. Without one the first wait is skipped
  // too: a turn banner with waits of 1 and 3 seconds calls back after 4 seconds, but after 3 if
  // the banner is missing.
  const bool panel = static_cast<bool>(_turnOff);
  if (panel) {
    co_await engine::WaitForSeconds(_waitBefore);
    if (engine::GameObject* o = _turnOff.get()) o->SetActive(true);
  }
  co_await engine::WaitForSeconds(_waitFor);
  if (panel)
    if (engine::GameObject* o = _turnOff.get()) o->SetActive(false);
  // The callback comes after the panel is hidden, so a next step that opens a panel of its own
  // starts with this one gone. An empty callback is allowed.
  if (_callback) _callback();
}

void UIController::showStartPanel(waitCallback _callback) {
  // Switched on here as well as in the routine, so the panel's appearance does not depend on when
  // the routine gets past its zero wait.
  Show(startPanel.get(), true);
  if (!startPanel) engine::log().error("board HUD: no startPanel");
  startWait(0.0f, 4.0f, std::move(_callback), startPanel.get());
}

void UIController::showResults(waitCallback _callback, const std::vector<int>& _rankings,
                               const std::vector<int>& _keyCounts) {
  // The index i is used in two ways: as a player for playerResults, keys and _keyCounts, and as a
  // zero-based place for _rankings, which holds the player who took that place. With _rankings 2,
  // 0, 1, 3 the first pass writes "1st" into resultTexts[2] and the second writes "2nd" into
  // resultTexts[0].
  for (int i = 0; i < AdventureGameData::playerCount; ++i) {
    Show(element(playerResults, i, "playerResults"), true);
    if (static_cast<std::size_t>(i) < keys.size() && static_cast<std::size_t>(i) < _keyCounts.size())
      SetLabel(keys[static_cast<std::size_t>(i)], std::to_string(_keyCounts[static_cast<std::size_t>(i)]));
    // A ranking shorter than the player count yields -1, which fails the range test below and is
    // logged, while the remaining rows are still filled.
    const int p = static_cast<std::size_t>(i) < _rankings.size() ? _rankings[static_cast<std::size_t>(i)] : -1;
    if (p >= 0 && static_cast<std::size_t>(p) < resultTexts.size())
      SetLabel(resultTexts[static_cast<std::size_t>(p)], RankIntToString(i));
    else
      engine::log().error("board HUD: place " + std::to_string(i + 1) + " names no result row (" + std::to_string(p) + ")");
  }
  Show(resultUI.get(), true);
  if (!resultUI) engine::log().error("board HUD: no resultUI");
  startWait(0.0f, 4.0f, std::move(_callback), resultUI.get());
}

void UIController::showPlayerTurn(int _playerIndex, waitCallback _callback) {
  // The banner is not switched on here; the routine does that after 1 second and hides it 3
  // seconds later.
  startWait(1.0f, 3.0f, std::move(_callback), element(playerTurns, _playerIndex, "playerTurns"));
}

void UIController::minigameUI(waitCallback _callback) {
  if (!minigamePopup) engine::log().error("board HUD: no minigamePopup");
  startWait(1.0f, 3.0f, std::move(_callback), minigamePopup.get());
}

void UIController::showReward(TileType _type, waitCallback _callback) {
  ObjectRef panel;
  switch (_type) {
    case TileType::key:
      // The labels are refreshed at once, before the panel's 1.5 second delay. They show what
      // AdventureGameData::playerKeys holds at this moment, so a reward has to be added there
      // before this call to be seen.
      updateKeyCounts();
      panel = keyEarn;
      break;
    case TileType::trophy: panel = trophyEarn; break;
    case TileType::doubleRoll: panel = rerollEarn; break;
    case TileType::kill: panel = deathPanel; break;
    default: return;  // a plain tile shows nothing and never calls back
  }
  if (!panel) engine::log().error("board HUD: no panel for tile type " + std::to_string(static_cast<int>(_type)));
  // The continuation runs after 3.5 seconds, or after 2 when the panel is missing.
  startWait(1.5f, 2.0f, std::move(_callback), panel.get());
}

// This does not check the key count itself; the caller decides when the panel is due. It stays up
// for 5 seconds before the continuation runs.
void UIController::sufficientKey(waitCallback _callback) {
  if (!needMoreKeys) engine::log().error("board HUD: no needMoreKeys panel");
  startWait(0.0f, 5.0f, std::move(_callback), needMoreKeys.get());
}

// ---- the player blocks ----

float UIController::BackgroundAlpha(const engine::GameObject& image, int i, float alpha) {
  // The opacity depends on scene object names, so renaming one of these objects makes its images
  // fall back to the alpha passed in. The grandparent is tested after the parent and therefore
  // wins: for i = 0, an image under "Player 1 UI" gets 160/255, but 220/255 if that object sits
  // under "Winners".
  const engine::Transform* parent = image.transform()->parent();
  const engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (parent && parent->gameObject()->name() == "Player " + std::to_string(i + 1) + " UI") alpha = kBlockAlpha;
  if (grand) {
    const std::string& g = grand->gameObject()->name();
    if (g == "PlayerTurns") alpha = kTurnsAlpha;
    if (g == "Winners") alpha = kWinnersAlpha;
    if (g == "EndResults") alpha = kResultsAlpha;
  }
  return alpha;
}

void UIController::initialize(int playerCount, const std::vector<engine::Color>& playerColors) {
  // Stops at the shorter of four players and the colours given; backgrounds beyond that keep their
  // colour.
  for (std::size_t i = 0; i < 4 && i < playerColors.size(); ++i)
    for (const auto& ref : playerBackgrounds[i])
      if (engine::Widget* w = ref.get()) {
        // Works on a copy, so the alpha chosen for one image does not carry over to the next or
        // into the caller's colours.
        engine::Color c = playerColors[i];
        c.a = BackgroundAlpha(*w->gameObject(), static_cast<int>(i), c.a);
        w->setColor(c);
      }
  const auto& keysOf = AdventureGameData::playerKeys;
  const auto& trophiesOf = AdventureGameData::playerTropies;
  // Goes through all four places, not just those in play, so that the blocks of absent players are
  // hidden. With two players, blocks 0 and 1 are shown and 2 and 3 are switched off.
  for (int j = 0; j < 4; ++j) {
    const bool in = j < playerCount;
    const auto uj = static_cast<std::size_t>(j);
    if (uj < playerUIs.size()) Show(playerUIs[uj].get(), in);
    if (uj < playerResults.size()) Show(playerResults[uj].get(), in);
    if (!in) continue;
    if (uj < playerTrophies.size() && uj < trophiesOf.size()) SetLabel(playerTrophies[uj], std::to_string(trophiesOf[uj]));
    if (uj < playerKeys.size() && uj < keysOf.size()) SetLabel(playerKeys[uj], std::to_string(keysOf[uj]));
  }
  engine::Preferences& p = engine::prefs();
  // Player 0 takes the local user name whether or not there are bots. For the others the numbering
  // differs by one: n = 1 reads localBotname_Player1 with bots, but localUsername_Player2 without.
  setPlayerName(0, p.getString("localUsername_Player1"));
  const bool bots = AdventureGameData::hasBots;
  for (int n = 1; n <= 3; ++n)
    setPlayerName(n, p.getString(bots ? "localBotname_Player" + std::to_string(n)
                                      : "localUsername_Player" + std::to_string(n + 1)));
}

// The number is zero-based, and one outside 0 to 3 is ignored without a log line. The name goes to
// every label listed for that player, as it can appear in several places.
void UIController::setPlayerName(int playerNo, const std::string& PlayerName) {
  if (playerNo < 0 || playerNo > 3) return;
  for (const auto& label : playerNameTexts[static_cast<std::size_t>(playerNo)]) SetLabel(label, PlayerName);
}

// Refreshes the player's keys and trophies along with the moves, so the whole block agrees with
// AdventureGameData after each call. An index missing from either data list is logged and changes
// nothing.
void UIController::updateMove(int _playerIndex, int moveCount) {
  const auto i = static_cast<std::size_t>(_playerIndex);
  if (_playerIndex < 0 || i >= AdventureGameData::playerKeys.size() || i >= AdventureGameData::playerTropies.size()) {
    engine::log().error("board HUD: no player index " + std::to_string(_playerIndex) + " to show moves for");
    return;
  }
  // Each label list is checked separately, because its length is independent of the data lists
  // tested above.
  if (i < playerMoves.size()) SetLabel(playerMoves[i], std::to_string(moveCount));
  if (i < playerKeys.size()) SetLabel(playerKeys[i], std::to_string(AdventureGameData::playerKeys[i]));
  if (i < playerTrophies.size()) SetLabel(playerTrophies[i], std::to_string(AdventureGameData::playerTropies[i]));
}

void UIController::updateKeyCounts() {
  // Stops at the shorter of the data and the labels, so surplus entries on either side are left
  // alone.
  for (std::size_t i = 0; i < AdventureGameData::playerKeys.size() && i < playerKeys.size(); ++i)
    SetLabel(playerKeys[i], std::to_string(AdventureGameData::playerKeys[i]));
}

// No timed routine is started, so the banner stays up and there is no continuation.
void UIController::showWinner(int index) { Show(element(playerWins, index, "playerWins"), true); }

// The place is zero-based: 0 gives "1st". Every value other than 0, 1 and 2, negative ones
// included, gives "4th".
std::string UIController::RankIntToString(int _rank) {
  switch (_rank) {
    case 0: return "1st";
    case 1: return "2nd";
    case 2: return "3rd";
    default: return "4th";
  }
}

}  // namespace game
