/*
 * Builds the HUD bar and keeps its numbers, experience bar and buttons up to date. buildHudBar
 * creates the objects and hands their pointers to the controller; onEnable then connects the
 * buttons by walking the features table, and onDisable disconnects them by the same table. Wallet
 * changes refresh the counters through an event. Experience travels indirectly: updateProgressBar
 * moves depthMask, at once or by a tween, and update turns its x into the fill of the visible bar
 * each frame.
 */
#include "lobby/MainMenuUIController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "services/Velmora.h"

namespace bingo::lobby {
namespace {
using platform::Color;
namespace kit = platform::kit;

using Instance = platform::Singleton<MainMenuUIController>;
constexpr Color kOutline = palette::kInk;

void setText(platform::Label* label, int value) {
  if (label != nullptr) label->setText(std::to_string(value));
}

// The parts of one counter that buildHudBar stores in the controller's fields.
struct Counter {
  platform::GameObject* icon;
  platform::Label* label;
  platform::Button* plus;
};

// Builds one wallet counter centred on x under its own root, so the whole group can be scaled
// together. The name must not be empty, since its first letter is changed in place: "coins" gives
// the object "addCoinsButton".
Counter buildCounter(platform::Engine& engine, platform::GameObject* parent,
                     const std::string& name, const std::string& icon, float x, Color tint) {
  platform::GameObject* root = kit::object(engine, parent, name, {x, 0, 0});
  kit::sprite(engine, root, "pill", "hud/counter", {0.15f, 0, 0.01f});
  auto* picture =
      kit::sprite(engine, root, name + "Icon", "icons/" + icon, {-0.95f, 0, -0.01f}, 0.85f);
  auto* label = kit::label(engine, root, name + "Label", "0", {0.3f, 0.02f, -0.01f}, 0.4f, tint);
  label->setOutline(kOutline, 0.05f);
  label->setMaxWidth(1.3f);
  // The shop for this currency.
  std::string field = name;
  field[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
  auto* plus = kit::sprite(engine, root, "add" + field + "Button", "hud/plus", {1.3f, 0, -0.01f});
  // The touch area is wider than the picture: a finger's width (48 dp) on a phone.
  auto* button = plus->gameObject().addComponent<platform::Button>(1.2f, 1.2f);
  return {&picture->gameObject(), label, button};
}
}  // namespace

MainMenuUIController* MainMenuUIController::instance() {
  return Instance::get();
}

void MainMenuUIController::awake() {
  Instance::claimNewest(*this);
}

void MainMenuUIController::onDestroy() {
  Instance::release(*this);
}

// Static, so listeners can subscribe without a bar and stay subscribed when another bar is built.
platform::Event MainMenuUIController::onDailyBonusPressed;
platform::Event MainMenuUIController::onTournamentPressed;
platform::Event MainMenuUIController::onWheelPressed;

// The single table behind onEnable and onDisable. It holds member pointers rather than buttons, so
// one copy serves any bar. Rows that leave out the last two values raise no event and have no
// level limit.
std::span<const MainMenuUIController::Feature> MainMenuUIController::features() {
  using D = dialogs::DialogsController;
  using O = dialogs::DialogOpener;
  using M = MainMenuUIController;
  // The size has to match the number of rows: a spare slot would hold a null member pointer, which
  // onEnable would then follow.
  static const std::array<Feature, 13> kFeatures{{
      {&M::playerButton, O::showStatsDialog, &D::showStatsDialog},
      {&M::addCoinsButton, O::showBuyCoinsDialog, &D::showBuyCoinsDialog},
      {&M::addTicketsButton, O::showBuyTicketsDialog, &D::showBuyTicketsDialog},
      {&M::addEnergyButton, O::showBuyEnergyDialog, &D::showBuyEnergyDialog},
      {&M::addKeysButton, O::showBuyKeysDialog, &D::showBuyKeysDialog},
      {&M::settingsButton, O::showSettingsDialog, &D::showSettingsDialog},
      {&M::collectionButton, O::showCollectionsDialog, &D::showCollectionsDialog},
      {&M::tournamentButton, O::showTournamentDialog, &D::showTournamentDialog,
       &onTournamentPressed, 4},
      {&M::specialBonusButton, O::showBonusDialog, &D::showBonusDialog, &onDailyBonusPressed},
      {&M::objectivesButton, O::showObjectivesDialog, &D::showObjectivesDialog},
      {&M::wheelOfFortuneButton, O::showFortuneWheelDialog, &D::showFortuneWheelDialog,
       &onWheelPressed},
      {&M::lotoButton, O::showLotoDialog, &D::showLotoDialog},
      {&M::freeGreditsButton, O::showFreeCreditsDialog, &D::showFreeCreditsDialog},
  }};
  return kFeatures;
}

// Button fields have to be filled before this runs, because a null one is skipped and gets no
// handler later.
void MainMenuUIController::onEnable() {
  data::GameDataController::onWalletChanged.add(this, [this] { updateLabels(); });
  const dialogs::DialogOpeners& openers = dialogs::DialogOpeners::of(engine());
  for (const Feature& f : features()) {
    platform::Button* b = this->*f.button;
    if (b == nullptr) continue;
    if (!openers.has(f.opener)) {
      // The badge still shows the level; other buttons wait for their screen.
      if (b == playerButton) {
        b->setEnabled(false);
      } else {
        b->gameObject().setActive(false);
      }
      continue;
    }
    // The handler keeps its own copy of the row and looks up both controllers at each press, so
    // neither has to exist yet when the bar is enabled.
    b->onClick.add(this, [f] {
      auto* dialogs = dialogs::DialogsController::instance();
      if (dialogs == nullptr) return;
      const auto* data = data::GameDataController::instance();
      // With fromLevel 4, a player at level 3 gets the lock message and one at level 4 gets the
      // dialog. Without player data the limit is not applied.
      if (f.fromLevel > 0 && data != nullptr && data->curLevel < f.fromLevel) {
        dialogs->showLockedDialog(f.fromLevel);
        return;
      }
      // Raised after the level check, so a refused press does not reach the listeners, and before
      // the dialog exists.
      if (f.before != nullptr) f.before->invoke();
      (dialogs->*f.open)();
    });
  }
}

void MainMenuUIController::onDisable() {
  // This event is static and outlives the bar, so a handler holding this must not stay on it.
  data::GameDataController::onWalletChanged.remove(this);
  for (const Feature& f : features()) {
    if (platform::Button* b = this->*f.button) b->onClick.remove(this);
  }
}

void MainMenuUIController::start() {
  // Clears an earlier timer of the same name, so that only one keeps running.
  cancelInvoke("CheckAdsTimer");
  invokeRepeating("CheckAdsTimer", 0.1f, 3.0f, [this] { CheckAdsTimer(); });
  // The wallet event reports changes only, so the first values are filled in here.
  updateLabels();
  updateProgressBar(false);
}

void MainMenuUIController::update(float /*dt*/) {
  if (depthMask == nullptr || expBarFill == nullptr) return;
  // Maps x from -0.67 to 0.63 onto a fill of 0 to 1: at -0.02 the bar is half full. Positions
  // outside that range are clamped, so experience beyond the level's limits cannot give an invalid
  // fill.
  const float fill = std::clamp((depthMask->localPosition().x + 0.67f) / 1.3f, 0.0f, 1.0f);
  if (fill != expBarFill->fillAmount()) expBarFill->setFillAmount(fill);
}

void MainMenuUIController::CheckAdsTimer() {
  if (freeGreditsButton == nullptr) return;
  const auto* bridge = services::Velmora::instance();
  // The opener is checked here as well as in onEnable; otherwise this timer would bring back a
  // button that was hidden because its dialog is not registered.
  const bool ready =
      bridge != nullptr &&
      dialogs::DialogOpeners::of(engine()).has(dialogs::DialogOpener::showFreeCreditsDialog) &&
      bridge->IsRewardedVideoAvailable(services::Velmora::ENTRANCE_FREE_CREDITS);
  freeGreditsButton->gameObject().setActive(ready);
}

void MainMenuUIController::updateLabels() {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  setText(coinsLabel, data->getCoinsCount());
  setText(ticketsLabel, data->getTicketsCount());
  setText(energyLabel, data->getEnergyCount());
  setText(keysLabel, data->getKeysCount());
}

// Shows the current level and the player's share of it. The texts change at once; with anim only
// the bar glides to its new place.
void MainMenuUIController::updateProgressBar(bool anim) {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  const int level = data->curLevel > 0 ? data->curLevel : 1;
  if (levelLabel != nullptr) levelLabel->setText(std::to_string(level));
  // A level without a row leaves the bar as it is.
  if (level > static_cast<int>(data->progressDataList.size())) return;
  const data::ProgressData row = data->getLevelExpData(level);
  // Wide: a level may span the whole int32 range.
  const std::int64_t span = std::int64_t{row.maxExp} - row.minExp + 1;
  const std::int64_t have = std::int64_t{data->getUserExperience()} - row.minExp;
  if (expLabel != nullptr) expLabel->setText(std::to_string(have) + "/" + std::to_string(span));
  // The text is written even without a mask. An empty or reversed range stops here, before the
  // division.
  if (depthMask == nullptr || span <= 0) return;
  // The share as a percentage, times 0.013 units for each percent, so a full level is 1.3 units of
  // travel. For 50 of 200 that is 25 percent, d is 0.325 and the mask goes to -0.345, which update
  // reads as a quarter full.
  const float d = static_cast<float>(have) * 100.0f / static_cast<float>(span) * 0.013f;
  const platform::Vec3 p = depthMask->localPosition();
  if (anim) {
    engine().tweens().moveLocal(*depthMask, {d - 0.67f, p.y, p.z}, 0.6f);
  } else {
    depthMask->setLocalPosition({-0.67f + d, p.y, p.z});
  }
}

// Plays a level-up on the bar, so curLevel must already be the new level when this is called. With
// prevExp 90 and a previous level from 0 to 99 the text reads "90/100" while the bar runs full;
// restartProgress then takes over. At level 1 there is no previous level, so the bar just glides
// to the current share.
void MainMenuUIController::showPrevLevelStats(int prevExp) {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr || depthMask == nullptr || data->curLevel < 2) {
    updateProgressBar(true);
    return;
  }
  // The previous level's share as it stood before the round, then the bar runs full.
  const data::ProgressData prev = data->getLevelExpData(data->curLevel - 1);
  if (expLabel != nullptr) {
    expLabel->setText(std::to_string(std::int64_t{prevExp} - prev.minExp) + "/" +
                      std::to_string(std::int64_t{prev.maxExp} - prev.minExp + 1));
  }
  const platform::Vec3 p = depthMask->localPosition();
  engine().tweens().moveLocal(*depthMask, {0.63f, p.y, p.z}, 0.6f).setOnComplete([this] {
    restartProgress();
  });
}

// Second half of the level-up: the bar jumps back to empty first, so the glide to the new level's
// share starts from the left instead of running backwards from full.
void MainMenuUIController::restartProgress() {
  if (depthMask != nullptr) {
    const platform::Vec3 p = depthMask->localPosition();
    depthMask->setLocalPosition({-0.67f, p.y, p.z});
  }
  updateProgressBar(true);
}

void MainMenuUIController::hideHomeButton() {
  if (homeButton != nullptr) homeButton->setActive(false);
}

void MainMenuUIController::showHomeButton() {
  if (homeButton != nullptr) homeButton->setActive(true);
}

// Greys and blocks the shop, settings and collection buttons. Nothing here restores their colour
// or touch.
void MainMenuUIController::disableButtonsOnPlayClicked() {
  constexpr Color kGrey = palette::kLockedGrey;
  for (platform::Button* b : {addCoinsButton, addTicketsButton, addEnergyButton, addKeysButton,
                              settingsButton, collectionButton}) {
    if (b == nullptr) continue;
    b->setInteractable(false);
    if (auto* sprite = b->gameObject().getComponentInChildren<platform::Sprite>()) {
      sprite->setColor(kGrey);
    }
  }
  // The badge stops taking touches but keeps its colours, as it shows the level as well.
  if (playerButton != nullptr) playerButton->setInteractable(false);
}

// Brings the button forward by changing only its z: smaller values lie in front, as with a
// counter's icon at -0.01 over its pill at 0.01.
void MainMenuUIController::changeSpecialBonusLayer() {
  if (specialBonusButton == nullptr) return;
  platform::GameObject& o = specialBonusButton->gameObject();
  o.setLocalPosition({o.localPosition().x, o.localPosition().y, -3});
}

void MainMenuUIController::changeTournamentLayer() {
  if (tournamentButton == nullptr) return;
  platform::GameObject& o = tournamentButton->gameObject();
  o.setLocalPosition({o.localPosition().x, o.localPosition().y, -3});
}

// Brings the wheel button forward and sets the bonus button back to z 0, undoing
// changeSpecialBonusLayer, so the two are not both in front.
void MainMenuUIController::changeWheelLayer() {
  if (wheelOfFortuneButton != nullptr) {
    platform::GameObject& o = wheelOfFortuneButton->gameObject();
    o.setLocalPosition({o.localPosition().x, o.localPosition().y, -3});
  }
  if (specialBonusButton != nullptr) {
    platform::GameObject& o = specialBonusButton->gameObject();
    o.setLocalPosition({o.localPosition().x, o.localPosition().y, 0});
  }
}

// Positions are local to the parent but taken from the camera's edges, so the parent is expected
// at the origin and unscaled. The bar's centre lies 0.55 below the top edge, half the strip's
// height of 1.1, which puts the strip flush with the screen's top.
MainMenuUIController* buildHudBar(platform::Engine& engine, platform::GameObject* parent,
                                  bool withHome) {
  const platform::Camera& cam = engine.camera();
  platform::GameObject* bar = kit::object(engine, parent, "hudBar", {0, cam.top() - 0.55f, -1.0f});
  auto* strip = kit::sprite(engine, bar, "strip", "hud/bar", {0, 0, 0.05f});
  // The extra 0.4 lets the strip run 0.2 past each side of the screen.
  strip->setSize(cam.visibleWidth() + 0.4f, 1.1f);
  auto* hud = bar->addComponent<MainMenuUIController>();

  // The home button moves the badge and experience bar 1.0 to the right and takes that room from
  // the counters. With cam.left() at -8 the badge's centre goes from -7.15 to -6.15.
  const float left = cam.left() + (withHome ? 1.0f : 0.0f);
  if (withHome) {
    auto* home = kit::sprite(engine, bar, "homeButton", "gameplay/homeButton",
                             {cam.left() + 0.6f, -0.05f, -0.01f}, 0.85f);
    home->gameObject().addComponent<platform::Button>(1.4f, 1.4f);
    hud->homeButton = &home->gameObject();
  }
  // The player's badge: the picture with the level on its corner, one touch area for both.
  platform::GameObject* player =
      kit::object(engine, bar, "playerButton", {left + 0.85f, 0, -0.01f});
  hud->playerButton = player->addComponent<platform::Button>(1.7f, 1.3f);
  hud->avatarSprite =
      kit::sprite(engine, player, "avatarSprite", "avatars/default", {-0.3f, 0.02f, 0}, 1.35f);
  auto* badge =
      kit::sprite(engine, player, "levelBadge", "hud/levelBadge", {0.35f, -0.12f, -0.01f}, 0.7f);
  hud->expSprite = &badge->gameObject();
  hud->levelLabel = kit::label(engine, &badge->gameObject(), "levelLabel", "1", {0, 0, -0.01f},
                               0.5f, Color::white());
  hud->levelLabel->setMaxWidth(0.85f);
  hud->levelLabel->setOutline(kOutline, 0.05f);
  kit::sprite(engine, bar, "expBar", "hud/expBar", {left + 2.85f, 0, -0.01f});
  hud->expBarFill =
      kit::sprite(engine, bar, "expBarFill", "hud/expBarFill", {left + 2.85f, 0, -0.02f});
  hud->expBarFill->setFillAmount(0);
  // Has no picture of its own: its x only carries the bar's progress, which lets a move tween
  // animate the fill. It starts at -0.67, the empty position.
  hud->depthMask = kit::object(engine, bar, "depthMask", {-0.67f, 0, 0});
  hud->expLabel = kit::label(engine, bar, "expLabel", "", {left + 2.85f, 0.01f, -0.03f}, 0.26f,
                             Color::white(), platform::FontFace::Text);
  hud->expLabel->setOutline(kOutline, 0.04f);

  // Settings at the right end, the four counters before it, evenly spaced.
  auto* settings = kit::sprite(engine, bar, "settingsButton", "hud/settings",
                               {cam.right() - 0.6f, -0.02f, -0.01f}, 0.8f);
  hud->settingsButton = settings->gameObject().addComponent<platform::Button>(1.5f, 1.5f);
  // Free tickets under the bar's right end; shown only while a video is ready.
  auto* free = kit::sprite(engine, bar, "freeGreditsButton", "hud/freeCredits",
                           {cam.right() - 0.85f, -1.55f, -0.01f}, 1.0f);
  hud->freeGreditsButton = free->gameObject().addComponent<platform::Button>(1.5f, 1.5f);
  auto* freeLabel = kit::label(engine, &free->gameObject(), "freeLabel", "FREE",
                               {0, -0.62f, -0.01f}, 0.34f, Color::white());
  freeLabel->setOutline(kOutline, 0.06f);
  free->gameObject().setActive(false);
  // On narrow screens the counters shrink to fit between the experience bar and settings.
  const float leftEnd = left + 4.35f;
  const float rightEnd = cam.right() - 1.15f;
  // Four equal slots, at most 2.95 wide. With the camera from -8 to 8 and no home button, the
  // space from -3.65 to 6.85 gives slots of 2.625 and a scale of about 0.89.
  const float step = std::min(2.95f, (rightEnd - leftEnd) / 4.0f);
  const float counterScale = step / 2.95f;
  // The centre of the first slot: three and a half slots back from the right end, so the last
  // centre lies half a slot before it. When the slots are at full width, spare space is left
  // beside the experience bar.
  const float first = rightEnd - step * 3.5f;
  // The order matters: the tints and the field assignments below go by the same index.
  const std::array<std::pair<const char*, const char*>, 4> kinds{
      {{"coins", "coin"}, {"tickets", "ticket"}, {"energy", "energy"}, {"keys", "key"}}};
  const std::array<Color, 4> tints{palette::kGold, palette::kTicketPinkLight,
                                   palette::kEnergyCyanLight, palette::kKeyOrangeLight};
  std::array<Counter, 4> c{};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    c[i] = buildCounter(engine, bar, kinds[i].first, kinds[i].second,
                        first + step * static_cast<float>(i), tints[i]);
    // The icon's parent is the counter's root, so the pill, picture, number and plus shrink
    // together.
    c[i].icon->parent()->setLocalScale({counterScale, counterScale, 1});
  }
  hud->addCoinsButton = c[0].plus;
  hud->addTicketsButton = c[1].plus;
  hud->addEnergyButton = c[2].plus;
  hud->addKeysButton = c[3].plus;
  hud->coinSprite = c[0].icon;
  hud->coinsLabel = c[0].label;
  hud->ticketSprite = c[1].icon;
  hud->ticketsLabel = c[1].label;
  hud->energySprite = c[2].icon;
  hud->energyLabel = c[2].label;
  hud->keySprite = c[3].icon;
  hud->keysLabel = c[3].label;
  return hud;
}

}  // namespace bingo::lobby
