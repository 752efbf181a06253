/*
 * Builds a five by five bingo card, drops prizes and wild cells on it, and decides whether a claim
 * wins or puts the card out. The numbers have to exist before the cells, because each cell copies
 * its number from its column. After that the cells hold their own daub state, and the card reads
 * it back through tilesList when the bingo button asks for a check. An instant prize takes a
 * different way in: the cell calls bingoWin itself and no pattern is looked for.
 */
#include "round/TicketController.h"

#include <string>

#include "data/GameDataController.h"
#include "data/Saturating.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/RoundTemplates.h"
#include "round/TicketTile.h"
#include "round/WinPlayersPanelController.h"
#include "sound/AudioManager.h"

namespace bingo::round {

void TicketController::onEnable() {
  if (bingoButton != nullptr) bingoButton->onClick.add(this, [this] { checkForBingo(); });
}

void TicketController::onDisable() {
  if (bingoButton != nullptr) bingoButton->onClick.remove(this);
}

void TicketController::init() {
  createNumbers();
  createTicketTiles();
}

// While the player has at most four bingos in total, the first card to find _winLetterIndex at -1
// claims a letter and fills that column from the balls controller's numbers for it. Cards that
// find the index already set get plain random columns. Missing game data counts as zero bingos, so
// the claim can still happen.
void TicketController::createNumbers() {
  platform::RandomStream& random = engine().random().gameplay();
  const int letter = random.range(0, 4);
  std::vector<int> special;
  auto* balls = BingoBallsController::instance();
  const auto* data = data::GameDataController::instance();
  const int totalBingos = data != nullptr ? data->getTotalBingos() : 0;
  if (totalBingos <= 4 && balls != nullptr && balls->_winLetterIndex == -1) {
    balls->_winLetterIndex = letter;
    special = balls->getNumbersForLetter(letter);
    shuffle(special, random);
  }
  for (int c = 0; c < 5; ++c) {
    auto& column = lettersNumbersList[static_cast<std::size_t>(c)];
    column = randomColumn(random, c);
    if (!special.empty() && c == letter) {
      // Relies on getNumbersForLetter giving at least five numbers. In column 2 the third one
      // never shows, because createTicketTiles puts the wild cell there.
      for (std::size_t r = 0; r < 5; ++r) column[r] = special[r];
    }
  }
}

void TicketController::createTicketTiles() {
  scaleRate = gameObject().localScale().x;
  const float s = scaleRate;
  const platform::Vec3 p = gameObject().worldPosition();
  tilesList.clear();
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < 5; ++r) {
      platform::GameObject* cell = engine().instantiate(kTicketTileTemplate, &gameObject());
      if (cell == nullptr) continue;
      cell->setName("tile" + std::to_string(tilesList.size()));
      cell->setLocalScale({1, 1, 1});
      // Cells run down each column in turn, so a cell's index is c * 5 + r and the centre is 12.
      // World positions do not pick up the card's scale, hence the factor s. At scale 1 the first
      // cell is offset by (-0.85, +0.95) and the last by (+0.91, -0.81).
      cell->setWorldPosition({p.x - 0.85f * s + 0.44f * s * static_cast<float>(c),
                              p.y + 0.95f * s - 0.44f * s * static_cast<float>(r), -0.02f});
      auto* tile = cell->getComponent<TicketTile>();
      if (tile == nullptr) continue;
      tile->card = this;
      const bool centre = c == 2 && r == 2;
      tile->setNumber(
          centre ? kWildNumber
                 : lettersNumbersList[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
      tilesList.push_back(tile);
    }
  }
}

// A cell counts when it is daubed, its number has been called and correctNumber is set, which
// happens only if the daub came after the call. A number daubed too early stays out, even once it
// is called, until the daub is undone and made again. Wild cells skip the lookup.
std::array<bool, kCellCount> TicketController::countingCells() const {
  std::array<bool, kCellCount> counts{};
  const auto* balls = BingoBallsController::instance();
  for (std::size_t i = 0; i < tilesList.size() && i < counts.size(); ++i) {
    const TicketTile& t = *tilesList[i];
    const bool called = t.tileNumber == kWildNumber ||
                        (balls != nullptr && balls->checkForSelectedNumber(t.tileNumber));
    counts[i] = t.isSelected && called && t.correctNumber;
  }
  return counts;
}

void TicketController::checkForBingo() {
  if (isDisabled) return;
  // The pattern's cell numbers are used as indexes into tilesList, so the order in which
  // createTicketTiles adds cells must match the one the patterns assume.
  if (const auto line = firstCompletePattern(countingCells())) {
    for (int i = 0; i < line->size; ++i) {
      const auto c = static_cast<std::size_t>(line->cells[static_cast<std::size_t>(i)]);
      if (c < tilesList.size()) tilesList[c]->showWinDaub();
    }
    bingoWin();
    HideHints();
    makeTicketDisabled();
    return;
  }
  // A failed claim uses up the card just as a win does, so there is no second try.
  badBingo = true;
  if (auto* table = BingoTableController::instance()) table->IncreaseUsedTicketsCount();
  HideHints();
  if (bingoSprite != nullptr) {
    bingoSprite->setSpriteName("gameplay/badBingo");
    bingoSprite->gameObject().setActive(true);
  }
  if (auto* audio = sound::AudioManager::instance()) audio->playBadBingo();
  makeTicketDisabled();
  // Say on the card what happened and grey it: a red cross alone reads as a glitch.
  if (noticeLabel != nullptr) {
    noticeLabel->setText(kBadBingoNotice);
    noticeLabel->gameObject().parent()->setActive(true);
  }
  if (cardSprite != nullptr) cardSprite->setColor(palette::kCardOut);
  for (TicketTile* tile : tilesList) tile->greyOut();
}

void TicketController::bingoWin() {
  if (auto* table = BingoTableController::instance()) table->IncreaseUsedTicketsCount();
  engine().hooks().reportObjectiveProgress(1, 1);
  engine().hooks().reportObjectiveProgress(7, 1);
  engine().hooks().reportObjectiveProgress(16, 1);
  winTicket = true;
  if (auto* panel = WinPlayersPanelController::instance()) panel->addPlayer("You");
  if (statusLabel != nullptr) {
    statusLabel->setText("WIN");
    statusLabel->gameObject().setActive(true);
  }
  if (auto* table = BingoTableController::instance()) table->registerWin();
  if (bingoSprite != nullptr) {
    bingoSprite->setSpriteName("gameplay/bingo");
    bingoSprite->gameObject().setActive(true);
    bingoSprite->gameObject().setLocalScale({0.2f, 0.2f, 1});
    engine()
        .tweens()
        .scaleLocal(bingoSprite->gameObject(), {1, 1, 1}, 0.6f)
        .setEase(platform::Ease::EaseOutElastic);
  }
  if (auto* audio = sound::AudioManager::instance()) audio->playBingo();
  auto* data = data::GameDataController::instance();
  if (data != nullptr) {
    data->addTotalBingos(1);
    data::countUp(data->roundBingosCount, 1);
    // The ticket reward grows with the theme: a multiplier of 1 gives 3 tickets, a multiplier of 3
    // gives 7.
    data::countUp(data->roundTicketsCount, 2 * data->themeMultiplier + 1);
  }
  makeTicketDisabled();
}

// A won claim gets here twice, from bingoWin and again from checkForBingo. It only sets fixed
// values, so the repeat changes nothing.
void TicketController::makeTicketDisabled() {
  isDisabled = true;
  for (TicketTile* tile : tilesList) tile->disableTile();
  if (bingoButton != nullptr) {
    bingoButton->setInteractable(false);
    if (auto* sprite = bingoButton->gameObject().getComponent<platform::Sprite>()) {
      sprite->setSpriteName("gameplay/bingoButtonOff");
    }
  }
}

TicketTile* TicketController::findFreeTile(int tries) {
  // tries < 0: search until a free cell is found, as long as one exists.
  bool anyFree = false;
  for (const TicketTile* t : tilesList) anyFree = anyFree || t->isFree();
  // With no free cell an unlimited search would never end, so that is ruled out first. The full
  // count matters because the draw below can reach index 24.
  if (!anyFree || tilesList.size() != kCellCount) return nullptr;
  for (int i = 0; tries < 0 || i < tries; ++i) {
    TicketTile* t = tilesList[static_cast<std::size_t>(engine().random().gameplay().range(0, 24))];
    if (t->isFree()) return t;
  }
  return nullptr;
}

void TicketController::addExtrasOnStart() {
  const int n = engine().random().gameplay().range(1, 3);
  float d = 0.2f;
  for (int i = 0; i < n; ++i) {
    // A card whose numbered cells were all daubed before the prizes has no room left.
    TicketTile* tile = findFreeTile(-1);
    if (tile == nullptr) break;
    tile->setAdditionalTypeStart(startingPrizeCode(engine().random().gameplay()), d, false);
    d += 0.2f;
  }
  if (auto* table = BingoTableController::instance()) table->delayToStartGame += d;
}

// addExtrasOnStart passes autoRemove as false, so its big pictures stay up until this call swaps
// them for corner marks.
void TicketController::removeStartSpritesOnTiles() {
  for (TicketTile* tile : tilesList) {
    if (tile->additionalType != 0) tile->removeStartSprite();
  }
}

void TicketController::addWildTile() {
  // Draws can repeat, so 23 tries may miss a free cell that exists; the card then simply gets no
  // wild.
  if (TicketTile* tile = findFreeTile(23)) tile->setNumber(kWildNumber);
}

void TicketController::addExtras(int type) {
  if (auto* audio = sound::AudioManager::instance()) audio->playBonusTicket();
  TicketTile* tile = findFreeTile(23);
  if (tile == nullptr) return;
  tile->setAdditionalTypeStart(type, 0.1f, true);
  if (type == kPrizeInstant) haveInstant = true;
}

bool TicketController::calledAndUndaubed(const TicketTile& tile) const {
  const auto* balls = BingoBallsController::instance();
  return !tile.isSelected && balls != nullptr && balls->checkForSelectedNumber(tile.tileNumber);
}

void TicketController::checkForSelectedNumbers() {
  for (TicketTile* tile : tilesList) {
    // buttonCliked is a toggle, and on a daubed cell it would remove the daub. The test keeps such
    // cells away from it.
    if (calledAndUndaubed(*tile)) tile->buttonCliked();
  }
}

void TicketController::playHintAnim() {
  for (TicketTile* tile : tilesList) {
    if (calledAndUndaubed(*tile)) tile->showHintMark();
  }
}

void TicketController::HideHints() {
  for (TicketTile* tile : tilesList) {
    if (calledAndUndaubed(*tile)) tile->HideHintMark();
  }
}

}  // namespace bingo::round
