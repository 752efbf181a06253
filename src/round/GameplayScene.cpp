#include "round/GameplayScene.h"

#include "clips/BubblesAnim.h"
#include "clips/EnergyReady.h"
#include "palette/Palette.h"
#include "round/GameplaySceneManager.h"

#include <string>

#include "data/GameDataController.h"
#include "data/Prices.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "round/BallsShelfController.h"
#include "round/BigTicketController.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/RoundTemplates.h"
#include "round/UIControllerG.h"
#include "round/WinPlayersPanelController.h"
#include "round/r2d2.h"
#include "round/roundOverDialog.h"

namespace bingo::round {
namespace {
using platform::Color;
using platform::Engine;
using platform::FontFace;
using platform::GameObject;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;
constexpr Color kCaption = palette::kCardCream;

platform::Label* outlined(platform::Label* label, float width) {
  label->setOutline(kOutline, width);
  return label;
}

void buildBigTicket(Engine& engine, GameObject* parent, UIControllerG& hud) {
  GameObject* board = kit::object(engine, parent, "bigTicket");
  board->addComponent<BigTicketController>();
  kit::sprite(engine, board, "board", "gameplay/bigTicket", {0.03f, 0.03f, 0.01f});
  static constexpr const char* kLetters[] = {"B", "I", "N", "G", "O"};
  for (int c = 0; c < 5; ++c) {
    outlined(
        kit::label(engine, board, std::string("letter") + kLetters[c], kLetters[c],
                   {-0.6f + 0.315f * static_cast<float>(c), 2.48f, -0.005f}, 0.2f, Color::white()),
        0.025f);
  }
  hud.bigTicket = board;
}

void buildInfoPanel(Engine& engine, GameObject* parent, UIControllerG& hud) {
  GameObject* panel = kit::object(engine, parent, "infoPanel", {2.6f, -0.25f, 0});
  kit::sprite(engine, panel, "panelBg", "gameplay/infoPanel", {0, 0, 0.01f});
  outlined(kit::label(engine, panel, "caption", "BINGOS LEFT", {0, 0.72f, 0}, 0.26f, kCaption),
           0.03f);
  hud.bingoLeftLabel = outlined(
      kit::label(engine, panel, "bingoLeftLabel", "10", {0, 0.2f, 0}, 0.75f, palette::kStarYellow),
      0.06f);
  hud.playersCountLabel = kit::label(engine, panel, "playersCountLabel", "", {0, -0.4f, 0}, 0.26f,
                                     Color::white(), FontFace::Text);
  hud.cardsCountLabel = kit::label(engine, panel, "cardsCountLabel", "", {0, -0.75f, 0}, 0.26f,
                                   Color::white(), FontFace::Text);
  hud.infoPanel = panel;
}

platform::Button* roundButton(Engine& engine, GameObject* parent, const std::string& name,
                              const std::string& sprite, platform::Vec3 pos, float w, float h) {
  auto* picture = kit::sprite(engine, parent, name, sprite, pos);
  return picture->gameObject().addComponent<platform::Button>(w, h);
}

// The boosts along the bottom: the energy bar and its button, hints, auto-boost and
// the number check.
void buildBoostBar(Engine& engine, GameObject* hudRoot, UIControllerG& hud, float half, bool full,
                   bool crop) {
  const float s = full ? 0.8f : (crop ? 0.85f : 1.0f);
  GameObject* bar =
      kit::object(engine, hudRoot, "boostBar", {full ? 0.9f : 0.4f, full ? -4.5f : -4.35f, 0});
  bar->setLocalScale({s, s, 1});
  (void)half;

  GameObject* energy = kit::object(engine, bar, "energyBar", {-5.2f, 0, 0});
  kit::sprite(engine, energy, "frame", "gameplay/energyBar", {0, 0, 0.01f});
  hud.energyFill = kit::sprite(engine, energy, "fill", "gameplay/energyBarFill", {0, 0, 0});
  hud.energyFill->setSize(2.8f, 0.36f);
  hud.energyFill->setFillAmount(0);
  hud.depthMaskProgress = kit::object(engine, energy, "depthMaskProgress", {0, 0, 0});
  GameObject* bubbles = kit::object(engine, energy, "bubbleAnim", {0, 0.1f, -0.02f});
  bubbles->addComponent<clips::BubblesAnim>();
  bubbles->setActive(false);
  hud.bubbleAnim = bubbles;
  hud.energyButton = roundButton(engine, bar, "energyButton", "gameplay/energyButton",
                                 {-3.2f, 0, -0.01f}, 1.3f, 1.3f);
  GameObject* ready =
      kit::object(engine, &hud.energyButton->gameObject(), "readyAnim", {0, 0, -0.01f});
  ready->addComponent<clips::EnergyReady>();
  hud.readyLabel = outlined(kit::label(engine, ready, "readyLabel", "READY!", {0, 0.78f, 0}, 0.26f,
                                       palette::kEnergyCyanLight),
                            0.035f);
  ready->setActive(false);
  hud.readyAnim = ready;

  hud.hintsButton = roundButton(engine, bar, "hintsButton", "gameplay/hintsButton",
                                {-1.15f, 0, -0.01f}, 2.2f, 0.9f);
  hud.hintsText = outlined(kit::label(engine, &hud.hintsButton->gameObject(), "text", "Get Hints",
                                      {-0.15f, 0.03f, -0.01f}, 0.3f, Color::white()),
                           0.04f);
  hud.hintsText->setMaxWidth(1.5f);
  hud.hintsCostSprite = kit::sprite(engine, &hud.hintsButton->gameObject(), "hintsCostSprite",
                                    "gameplay/energy_1Small", {0.78f, 0.02f, -0.01f});

  hud.autoBoostButton = roundButton(engine, bar, "autoBoostButton", "gameplay/autoBoostButton",
                                    {0.75f, 0, -0.01f}, 1.3f, 1.3f);
  outlined(kit::label(engine, &hud.autoBoostButton->gameObject(), "caption", "AUTO",
                      {0, -0.78f, -0.01f}, 0.24f, Color::white()),
           0.035f);
  hud.autoBoostCostSprite =
      kit::sprite(engine, &hud.autoBoostButton->gameObject(), "autoBoostCostSprite",
                  "gameplay/energy_1Small", {0.5f, 0.5f, -0.02f});
  outlined(kit::label(engine, &hud.autoBoostCostSprite->gameObject(), "price",
                      std::to_string(data::kAutoBoostEnergy), {0.26f, 0, -0.01f}, 0.26f,
                      palette::kEnergyCyanLight),
           0.035f);

  hud.checkNumbersButton =
      roundButton(engine, bar, "checkNumbersButton", "gameplay/checkNumbersButton",
                  {2.95f, 0, -0.01f}, 3.0f, 0.9f);
  hud.checkNumbersText =
      outlined(kit::label(engine, &hud.checkNumbersButton->gameObject(), "text", "Check numbers",
                          {-0.1f, 0.03f, -0.01f}, 0.27f, Color::white()),
               0.04f);
  hud.checkNumbersText->setMaxWidth(2.6f);
  kit::sprite(engine, &hud.checkNumbersButton->gameObject(), "ticketIcon", "icons/ticket",
              {1.12f, 0.02f, -0.02f}, 0.42f);
}

void buildGameplay(Engine& engine) {
  const auto* data = data::GameDataController::instance();
  const bool full = data != nullptr && data->isFullUI;
  const int theme = data != nullptr ? data->selectedThemeId : 1;
  const platform::Camera& cam = engine.camera();
  const float half = cam.visibleWidth() / 2;

  auto* background = kit::background(engine, nullptr, "background",
                                     "ThemesSprites/theme_" + std::to_string(theme));
  background->gameObject().addComponent<ThemeManager>()->backgroundSprite = background;

  // The caller comes first: its number lists exist before the director lays out cards.
  GameObject* caller = kit::object(engine, nullptr, "ballsController");
  auto* balls = caller->addComponent<BingoBallsController>();
  balls->testLabel = kit::label(engine, caller, "testLabel", "", {0, 0, 0}, 0.3f, Color::white());
  balls->testLabel->gameObject().setActive(false);

  const float ballsFrom = full ? 2.86f : 2.5f;
  GameObject* shelf =
      kit::object(engine, nullptr, "shelf", {-half + 1.75f + ballsFrom, 4.22f, -0.2f});
  shelf->addComponent<BallsShelfController>();
  auto* rail = kit::sprite(engine, shelf, "rail", "gameplay/shelf",
                           {full ? 1.1f : 2.9f, full ? 0.03f : -0.13f, 0.01f});
  rail->setSize(full ? 9.2f : 12.2f, full ? 1.15f : 1.5f);

  GameObject* hudRoot = kit::object(engine, nullptr, "hud", {0, 0, -0.5f});
  auto* hud = hudRoot->addComponent<UIControllerG>();
  GameObject* left = kit::object(engine, hudRoot, "leftPanel", {-half + 4.2f, 0, 0});
  buildBigTicket(engine, left, *hud);
  GameObject* right = kit::object(engine, hudRoot, "rightPanel", {half - 4.4f, 2.5f, 0});
  buildInfoPanel(engine, right, *hud);

  buildBoostBar(engine, hudRoot, *hud, half, full, data != nullptr && data->isCropUI);

  auto* home = kit::sprite(engine, hudRoot, "homeButton", "gameplay/homeButton",
                           {-half + 0.65f, 4.3f, -0.1f});
  hud->homeButton = home->gameObject().addComponent<platform::Button>(0.9f, 0.9f);

  auto* move = kit::sprite(engine, hudRoot, "moveButton", "gameplay/button_downSmall",
                           {-half + 0.9f, -3.9f, 0});
  hud->moveButton = move->gameObject().addComponent<platform::Button>(0.8f, 0.8f);

  // In crop mode the info panel sits lower, so the winners go down a little too.
  const bool crop = data != nullptr && data->isCropUI && !full;
  GameObject* winners =
      kit::object(engine, nullptr, "winPlayersPanel", {half - 3.55f, crop ? -0.15f : 0.3f, -0.3f});
  winners->addComponent<WinPlayersPanelController>();
  outlined(kit::label(engine, winners, "title", "WINNERS", {crop ? 1.3f : 1.85f, 0.45f, 0}, 0.3f,
                      palette::kStarYellow),
           0.04f);

  kit::object(engine, nullptr, "gameplayScene")->addComponent<GameplaySceneManager>();

  GameObject* table = kit::object(engine, nullptr, "bingoTable");
  table->addComponent<RivalWinScheduler>();
  table->addComponent<BingoTableController>();
}

}  // namespace

void registerGameplayScene(Engine& engine) {
  engine.registerScene("GameplayScene", [](Engine& e) { buildGameplay(e); });
}

bool isRoundRunning() {
  return UIControllerG::insance() != nullptr;
}

}  // namespace bingo::round
