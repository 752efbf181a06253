#include "lobby/MainMenuUIController.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::lobby {
namespace {
using platform::Color;
namespace kit = platform::kit;

MainMenuUIController* gInstance = nullptr;
constexpr Color kOutline = Color::hex(0x1a1240);

void setText(platform::Label* label, int value) {
  if (label != nullptr) label->setText(std::to_string(value));
}

struct Counter {
  platform::GameObject* icon;
  platform::Label* label;
};

Counter buildCounter(platform::Engine& engine, platform::GameObject* parent,
                     const std::string& name, const std::string& icon, float x, Color tint) {
  platform::GameObject* root = kit::object(engine, parent, name, {x, 0, 0});
  kit::sprite(engine, root, "pill", "hud/counter", {0.15f, 0, 0.01f});
  auto* picture =
      kit::sprite(engine, root, name + "Icon", "icons/" + icon, {-0.95f, 0, -0.01f}, 0.85f);
  auto* label = kit::label(engine, root, name + "Label", "0", {0.3f, 0.02f, -0.01f}, 0.4f, tint);
  label->setOutline(kOutline, 0.05f);
  label->setMaxWidth(1.6f);
  return {&picture->gameObject(), label};
}
}  // namespace

MainMenuUIController* MainMenuUIController::instance() {
  return gInstance;
}

void MainMenuUIController::awake() {
  gInstance = this;
}

void MainMenuUIController::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void MainMenuUIController::onEnable() {
  data::GameDataController::onWalletChanged.add(this, [this] { updateLabels(); });
}

void MainMenuUIController::onDisable() {
  data::GameDataController::onWalletChanged.remove(this);
}

void MainMenuUIController::start() {
  updateLabels();
  updateProgressBar(false);
}

void MainMenuUIController::updateLabels() {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  setText(coinsLabel, data->getCoinsCount());
  setText(ticketsLabel, data->getTicketsCount());
  setText(energyLabel, data->getEnergyCount());
  setText(keysLabel, data->getKeysCount());
}

void MainMenuUIController::updateProgressBar(bool anim) {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  const int level = data->curLevel > 0 ? data->curLevel : 1;
  const data::ProgressData row = data->getLevelExpData(level);
  const int exp = data->getUserExperience();
  const int span = row.maxExp - row.minExp + 1;
  const float fill =
      span > 0 ? static_cast<float>(exp - row.minExp) / static_cast<float>(span) : 1.0f;
  if (levelLabel != nullptr) levelLabel->setText(std::to_string(level));
  if (expLabel != nullptr) {
    expLabel->setText(std::to_string(exp) + " / " + std::to_string(row.maxExp + 1));
  }
  if (expBarFill == nullptr) return;
  const float to = std::clamp(fill, 0.0f, 1.0f);
  if (!anim) {
    expBarFill->setFillAmount(to);
    return;
  }
  platform::Sprite* bar = expBarFill;
  const float from = bar->fillAmount() <= to ? bar->fillAmount() : 0.0f;
  engine().tweens().value(gameObject(), from, to, 0.6f, [bar](float v) { bar->setFillAmount(v); });
}

void MainMenuUIController::showPrevLevelStats(int prevExp) {
  const auto* data = data::GameDataController::instance();
  if (data == nullptr || expBarFill == nullptr || data->curLevel < 2) {
    updateProgressBar(true);
    return;
  }
  // The bar runs to full on the level just left, then starts over on the new one.
  const data::ProgressData prev = data->getLevelExpData(data->curLevel - 1);
  if (expLabel != nullptr) {
    expLabel->setText(std::to_string(prevExp) + " / " + std::to_string(prev.maxExp + 1));
  }
  if (levelLabel != nullptr) levelLabel->setText(std::to_string(data->curLevel - 1));
  platform::Sprite* bar = expBarFill;
  engine()
      .tweens()
      .value(gameObject(), bar->fillAmount(), 1.0f, 0.6f, [bar](float v) { bar->setFillAmount(v); })
      .setOnComplete([this, bar] {
        bar->setFillAmount(0);
        updateProgressBar(true);
      });
}

void MainMenuUIController::hideHomeButton() {
  if (homeButton != nullptr) homeButton->setActive(false);
}

void MainMenuUIController::showHomeButton() {
  if (homeButton != nullptr) homeButton->setActive(true);
}

void MainMenuUIController::disableButtonsOnPlayClicked() {
  // The bar's own buttons (shop, features) join here as they come; the home button goes.
  hideHomeButton();
}

MainMenuUIController* buildHudBar(platform::Engine& engine, platform::GameObject* parent,
                                  bool withHome) {
  const platform::Camera& cam = engine.camera();
  platform::GameObject* bar = kit::object(engine, parent, "hudBar", {0, cam.top() - 0.55f, -1.0f});
  auto* strip = kit::sprite(engine, bar, "strip", "hud/bar", {0, 0, 0.05f});
  strip->setSize(cam.visibleWidth() + 0.4f, 1.1f);
  auto* hud = bar->addComponent<MainMenuUIController>();

  const float left = cam.left() + (withHome ? 1.0f : 0.0f);
  if (withHome) {
    auto* home = kit::sprite(engine, bar, "homeButton", "gameplay/homeButton",
                             {cam.left() + 0.6f, -0.05f, -0.01f}, 0.85f);
    home->gameObject().addComponent<platform::Button>(0.9f, 0.9f);
    hud->homeButton = &home->gameObject();
  }
  auto* badge =
      kit::sprite(engine, bar, "levelBadge", "hud/levelBadge", {left + 0.8f, -0.05f, -0.01f});
  hud->expSprite = &badge->gameObject();
  hud->levelLabel = kit::label(engine, &badge->gameObject(), "levelLabel", "1", {0, 0, -0.01f},
                               0.45f, Color::white());
  hud->levelLabel->setOutline(kOutline, 0.05f);
  kit::sprite(engine, bar, "expBar", "hud/expBar", {left + 2.75f, 0, -0.01f});
  hud->expBarFill =
      kit::sprite(engine, bar, "expBarFill", "hud/expBarFill", {left + 2.75f, 0, -0.02f});
  hud->expBarFill->setFillAmount(0);
  hud->expLabel = kit::label(engine, bar, "expLabel", "", {left + 2.75f, 0.01f, -0.03f}, 0.26f,
                             Color::white(), platform::FontFace::Text);
  hud->expLabel->setOutline(kOutline, 0.04f);

  // The four counters sit to the right, evenly spaced.
  const float step = 2.95f;
  const float first = cam.right() - 0.3f - 1.3f - 3 * step;
  const std::array<std::pair<const char*, const char*>, 4> kinds{
      {{"coins", "coin"}, {"tickets", "ticket"}, {"energy", "energy"}, {"keys", "key"}}};
  const std::array<Color, 4> tints{Color::hex(0xffc83d), Color::hex(0xff8fc0), Color::hex(0x7fe2ff),
                                   Color::hex(0xffb766)};
  std::array<Counter, 4> c{};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    c[i] = buildCounter(engine, bar, kinds[i].first, kinds[i].second,
                        first + step * static_cast<float>(i), tints[i]);
  }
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
