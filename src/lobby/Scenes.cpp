#include "lobby/Scenes.h"

#include <array>

#include "data/GameDataController.h"
#include "data/ProgressDataParser.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuParser.h"
#include "lobby/MainMenuSceneManager.h"
#include "lobby/MainMenuUIController.h"
#include "lobby/RoomMapTemplates.h"
#include "lobby/SelectCardsDialog.h"
#include "lobby/SelectCardsSceneManager.h"
#include "lobby/SpecialBonusController.h"
#include "lobby/SplashSceneManager.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
using platform::Color;
using platform::Ease;
using platform::Engine;
using platform::GameObject;
using platform::Vec3;
namespace kit = platform::kit;

constexpr Color kTitleFill = palette::kStarYellow;
constexpr Color kOutline = palette::kInk;

// A bingo ball with its letter, for the splash's row of balls.
GameObject* letterBall(Engine& engine, GameObject* parent, int type, Vec3 pos, float scale) {
  static constexpr std::array<const char*, 5> kLetters{"B", "I", "N", "G", "O"};
  auto* ball = kit::sprite(engine, parent, "ball" + std::to_string(type),
                           "balls/ball_" + std::to_string(type), pos, scale);
  // The white disc sits a little up-left of the picture's centre (room for the shadow).
  kit::label(engine, &ball->gameObject(), "letter", kLetters[static_cast<std::size_t>(type - 1)],
             {-0.06f, 0.08f, -0.01f}, 0.78f, kOutline);
  return &ball->gameObject();
}

void buildSplash(Engine& engine) {
  GameObject* root = kit::object(engine, nullptr, "splash");
  kit::background(engine, root, "background", "splash/splash_bg");

  // The title on its marquee, dropping in.
  GameObject* logo = kit::object(engine, root, "logo", {0, 2.1f, 0});
  auto* badge = kit::sprite(engine, logo, "badge", "splash/logo_badge", {0, 0, 1}, 0.62f);
  (void)badge;
  auto* title = kit::label(engine, logo, "title", "Zibbo Bingo", {0, -0.02f, 0}, 1.15f, kTitleFill);
  title->setOutline(kOutline, 0.09f);
  title->setMaxWidth(4.4f);
  logo->setLocalScale({0.2f, 0.2f, 1});
  engine.tweens().scaleLocal(*logo, {1, 1, 1}, 0.6f).setEase(Ease::EaseOutBack).setDelay(0.1f);

  // A row of balls popping in one after another, then bobbing gently.
  GameObject* row = kit::object(engine, root, "balls", {0, -0.55f, 0});
  for (int i = 0; i < 5; ++i) {
    GameObject* ball =
        letterBall(engine, row, i + 1, {(static_cast<float>(i) - 2.0f) * 1.2f, 0, 0}, 0.5f);
    ball->setLocalScale({0, 0, 1});
    const float delay = 0.45f + 0.12f * static_cast<float>(i);
    engine.tweens()
        .scaleLocal(*ball, {0.5f, 0.5f, 1}, 0.45f)
        .setEase(Ease::EaseOutBack)
        .setDelay(delay);
    GameObject* bob = ball;
    engine.tweens()
        .moveLocal(*bob, bob->localPosition() + Vec3{0, 0.12f, 0}, 0.7f)
        .setEase(Ease::EaseInOutCubic)
        .setDelay(delay + 0.5f + 0.1f * static_cast<float>(i))
        .setLoopPingPong();
  }

  // Zibbo waves from the corner.
  const platform::Camera& cam = engine.camera();
  auto* mascot = kit::sprite(engine, root, "mascot", "mascot/zibbo",
                             {cam.left() + 1.55f, cam.bottom() + 1.75f, 0}, 0.72f);
  engine.tweens()
      .moveLocal(mascot->gameObject(), mascot->gameObject().localPosition() + Vec3{0, 0.15f, 0},
                 0.9f)
      .setEase(Ease::EaseInOutCubic)
      .setLoopPingPong();

  // The loading bar and its label.
  GameObject* bar = kit::object(engine, root, "loadingBar", {0, -2.75f, 0});
  kit::sprite(engine, bar, "track", "splash/loading_bar_bg", {0, 0, 0.1f}, 0.9f);
  auto* fill = kit::sprite(engine, bar, "fill", "splash/loading_bar_fill", {0, 0, 0}, 0.9f);
  fill->setFillAmount(0);
  auto* loading = kit::label(engine, root, "loadingLabel", "loading", {-0.6f, -3.45f, 0}, 0.42f,
                             palette::kCardCream, platform::FontFace::Text);
  loading->setAlign(platform::TextAlign::Left);
  loading->setOutline(kOutline, 0.04f);

  auto* manager =
      kit::object(engine, root, "SplashSceneManager")->addComponent<SplashSceneManager>();
  manager->loadingLabel = loading;
  manager->loadingBarFill = fill;
}

// The lobby: the room strip under the HUD bar.
void buildMainMenu(Engine& engine) {
  GameObject* root = kit::object(engine, nullptr, "mainMenu");
  root->addComponent<MainMenuSceneManager>();
  kit::background(engine, root, "background", "splash/splash_bg");
  MainMenuUIController* hud = buildHudBar(engine, nullptr);
  buildRoomMap(engine, root);
  buildSpecialBonusButton(engine, nullptr, hud);
}

}  // namespace

// The card-selection scene: the room's background under the HUD bar with its home
// button, the card choice, and after a finished round its results.
void buildSelectCards(Engine& engine) {
  const auto* data = data::GameDataController::instance();
  const int theme = data != nullptr ? data->selectedThemeId : 1;
  kit::background(engine, nullptr, "background", "ThemesSprites/theme_" + std::to_string(theme));
  MainMenuUIController* hud = buildHudBar(engine, nullptr, true);
  GameObject* managerObj = kit::object(engine, nullptr, "selectCardsScene");
  auto* manager = managerObj->addComponent<SelectCardsSceneManager>();
  manager->homeButton = hud->homeButton->getComponent<platform::Button>();
  SelectCardsDialog* choice = buildSelectCardsDialog(engine, nullptr);
  choice->homeButton = hud->homeButton;
  manager->selectCardsObj = &choice->gameObject();
  // The results are the round's dialog: the round makes it (not on the dialog stack).
  const auto& makeResults = engine.hooks().makeRoundResults;
  manager->roundOverObj = makeResults ? makeResults() : nullptr;
  // NOTE: the slot machine stands beside the card choice once it is built (slotsObj).
}

void registerScenes(Engine& engine, SingletonsMaker makeSingletons) {
  engine.registerScene("SelectCardsScene", [](Engine& e) { buildSelectCards(e); });
  engine.registerScene("SplashScene", [make = std::move(makeSingletons)](Engine& e) {
    if (make) make(e);
    buildSplash(e);
  });
  engine.registerScene("MainMenu", buildMainMenu);
}

}  // namespace bingo::lobby
