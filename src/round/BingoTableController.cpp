/*
 * Runs the round from set-up to end. The start picks the counts, lays out the cards and makes the
 * rivals; a chain of timed calls then adds the starting extras, clears the start sprites and sets
 * the ball caller going. Wins and finished cards are counted here and call endRound at their
 * limits, as the ball caller does on its last tick. The first end may offer extra balls, and
 * wasExtra makes the next one final. The actions on cards walk ticketsList, which addTickets
 * fills.
 */
#include "round/BingoTableController.h"

#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/ContinueGameDialog.h"
#include "round/RoundTemplates.h"
#include "round/TicketController.h"
#include "round/UIControllerG.h"
#include "round/r2d2.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<BingoTableController>;
}

BingoTableController* BingoTableController::instance() {
  return Instance::get();
}

void BingoTableController::awake() {
  Instance::claimNewest(*this);
}

void BingoTableController::onDestroy() {
  Instance::release(*this);
}

void BingoTableController::start() {
  hintsActive = false;
  if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->startAnnounce();
  const int a = engine().random().gameplay().range(40, 60);
  // A quarter of the rivals, rounded down: 47 gives 11, and the range 40 to 60 gives 10 to 15.
  bingoLeftCount = static_cast<int>(static_cast<float>(a) * 0.25f);
  botsCount = a;
  if (auto* hud = UIControllerG::insance()) {
    hud->setBingosLeftCount(bingoLeftCount);
    hud->setPlayersCount(botsCount / 2);
    hud->setCardsCount(botsCount + engine().random().gameplay().range(5, 12));
  }
  const auto* data = data::GameDataController::instance();
  addTickets(data != nullptr ? data->ticketsCountToPlay : 1);
  createBots();
  // These 5 s, then delayToStartGame (4 by default) and the 2 s passed to startGame, bring the
  // first ball about 11 s after start.
  invoke("addExtrasOnStart", 5.0f, [this] { addExtrasOnStart(); });
}

void BingoTableController::addTickets(int count) {
  const CardPlacement cards = cardLayout(count, gameplayLayout(layout).fullCards);
  const float s = cards.scale;
  for (const platform::Vec3& pos : cards.positions) {
    platform::GameObject* card = engine().instantiate(kTicketControllerTemplate);
    if (card == nullptr) return;
    card->setLocalPosition(pos);
    card->setLocalScale({s, s, s});
    auto* ticket = card->getComponent<TicketController>();
    // A card without the component stays in the scene but out of ticketsList, so the actions here
    // never reach it. A failed instantiate above stops the whole layout instead.
    if (ticket == nullptr) continue;
    ticket->init();
    ticket->startPos = pos;
    ticketsList.push_back(ticket);
  }
}

void BingoTableController::createBots() {
  for (int i = 0; i < botsCount; ++i) {
    if (platform::GameObject* bot = engine().instantiate(kR2d2Template, &gameObject())) {
      r2d2List.push_back(bot->id());
    }
  }
}

void BingoTableController::addExtrasOnStart() {
  for (TicketController* t : ticketsList) t->addExtrasOnStart();
  invoke("removeStartSpritesOnTickets", delayToStartGame,
         [this] { removeStartSpritesOnTickets(); });
}

void BingoTableController::removeStartSpritesOnTickets() {
  for (TicketController* t : ticketsList) t->removeStartSpritesOnTiles();
  // A round that ended before its first ball (every card lost early) has made its offer:
  // calling now would run over the offer or over the extra balls bought with it.
  if (wasExtra) return;
  if (auto* balls = BingoBallsController::instance()) balls->startGame(2.0f, false);
}

void BingoTableController::registerWin() {
  const int old = bingoLeftCount;
  bingoLeftCount = old - 1;
  // The sound covers 7 down to 1 left: going from 8 to 7 plays 7, while going from 1 to 0 plays
  // nothing here and ends the round.
  if (old >= 2 && old <= 8) {
    if (auto* audio = sound::AudioManager::instance()) audio->playBingoLeft(bingoLeftCount);
  }
  if (auto* hud = UIControllerG::insance()) hud->setBingosLeftCount(bingoLeftCount);
  if (bingoLeftCount == 0) endRound();
}

void BingoTableController::IncreaseUsedTicketsCount() {
  ++usedTicketsCount;
  const auto* data = data::GameDataController::instance();
  // The fallback of 1 matches the one in start, so without game data the single card laid out
  // there is also the one that ends the round.
  if (usedTicketsCount >= (data != nullptr ? data->ticketsCountToPlay : 1)) endRound();
}

void BingoTableController::endRound() {
  for (const platform::GameObject::Id id : r2d2List) {
    // The id is looked up first because a rival may have left already.
    if (platform::GameObject* bot = engine().objectById(id)) engine().destroy(bot);
  }
  r2d2List.clear();
  if (auto* scheduler = RivalWinScheduler::instance()) scheduler->cancelAdditionalWins();
  auto* balls = BingoBallsController::instance();
  if (balls != nullptr) balls->endRound();
  const int freeBalls = balls != nullptr ? balls->getFreeBallsCount() : 0;
  auto* dialogs = dialogs::DialogsController::instance();
  // With 70 balls called, 5 are free and a first end makes the offer; with 71 called, or with no
  // ball caller, the round is over at once.
  if (freeBalls < 5 || wasExtra) {
    disableTickets();
    // An offer still waiting for an answer would sell balls that never come.
    if (platform::GameObject* open = engine().objectById(continueOffer)) {
      if (auto* offer = open->getComponent<ContinueGameDialog>()) offer->withdraw();
    }
    if (dialogs != nullptr) dialogs->roundOverAnnounce();
    return;
  }
  // Set when the offer is made, not when it is accepted, so whatever ends the round next is final.
  // The cards stay enabled on this path, since the extra balls are played on them.
  wasExtra = true;
  if (dialogs != nullptr) {
    if (platform::GameObject* offer = dialogs->showContinueGameDilaog())
      continueOffer = offer->id();
  }
}

void BingoTableController::disableTickets() {
  for (TicketController* t : ticketsList) t->makeTicketDisabled();
}

void BingoTableController::checkForHints() {
  for (TicketController* t : ticketsList) {
    if (!t->isDisabled) t->playHintAnim();
  }
}

void BingoTableController::checkForSelectedNumbers() {
  for (TicketController* t : ticketsList) {
    if (!t->isDisabled) t->checkForSelectedNumbers();
  }
}

void BingoTableController::addWild() {
  platform::RandomStream& random = engine().random().gameplay();
  for (TicketController* t : ticketsList) {
    // Each card gets its own draw, in list order. The wild number goes to addWildTile; the prize
    // codes 778 to 781 go to addExtras.
    const int gift = energyBoostGift(random, t->haveInstant);
    if (gift == kWildNumber) {
      t->addWildTile();
    } else {
      t->addExtras(gift);
    }
  }
}

void BingoTableController::moveTickets(bool up) {
  for (TicketController* t : ticketsList) {
    const platform::Vec3 p = t->gameObject().localPosition();
    // Measured from startPos, so repeated calls do not add up. Without full cards, the lower row
    // of a four-card layout rises from -9.0 to -0.45, just where the upper row stood.
    t->gameObject().setLocalPosition({p.x, t->startPos.y + (up ? 8.55f : 0.0f), p.z});
  }
}

void ThemeManager::start() {
  const auto* data = data::GameDataController::instance();
  // Without game data the background of theme 1 is shown.
  const int theme = data != nullptr ? data->selectedThemeId : 1;
  platform::Log::line("Theme id == " + std::to_string(theme));
  if (backgroundSprite != nullptr)
    backgroundSprite->setSpriteName("ThemesSprites/theme_" + std::to_string(theme));
}

}  // namespace bingo::round
