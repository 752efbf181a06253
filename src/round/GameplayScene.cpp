/*
 * Builds the gameplay screen piece by piece and registers it with the engine as a scene.
 * buildGameplay picks one layout row from the game data, then creates the background, ball caller,
 * shelf, HUD, winners panel, scene manager and card table, in that order. The build helpers hang
 * their pieces on the parent they are given and store pointers in UIControllerG, which is how the
 * HUD reaches them later. The shelf, the HUD and the table are handed the same layout mode, so
 * they agree with the places chosen here.
 */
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
#include "round/GameplayLayout.h"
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

// Hands the label back, so a caller can create it, outline it and store it in one expression.
platform::Label* outlined(platform::Label* label, float width) {
  label->setOutline(kOutline, width);
  return label;
}

// Sets a position local to the parent, so the numbers in a Placement mean something only under the
// parent they were measured for. All three axes get the scale, which also shrinks or stretches the
// depth offsets of the children.
void place(GameObject* o, const Placement& p) {
  o->setLocalPosition(p.position);
  o->setLocalScale({p.scale, p.scale, p.scale});
}

// Builds the board in each mode, even where the layout has bigTicketShown false. Showing or hiding
// it is left to the HUD, through the pointer stored at the end.
void buildBigTicket(Engine& engine, GameObject* parent, UIControllerG& hud,
                    const GameplayLayout& layout) {
  GameObject* board = kit::object(engine, parent, "bigTicket");
  place(board, layout.bigTicket);
  board->addComponent<BigTicketController>();
  kit::sprite(engine, board, "board", "gameplay/bigTicket", {0.03f, 0.03f, 0.01f});
  static constexpr const char* kLetters[] = {"B", "I", "N", "G", "O"};
  // The letters step 0.315 to the right from -0.6, so N (c = 2) lands at -0.6 + 0.63 = 0.03, the
  // same x as the board picture. Moving the picture means moving the start value with it.
  for (int c = 0; c < 5; ++c) {
    outlined(
        kit::label(engine, board, std::string("letter") + kLetters[c], kLetters[c],
                   {-0.6f + 0.315f * static_cast<float>(c), 2.48f, -0.005f}, 0.2f, Color::white()),
        0.025f);
  }
  hud.bigTicket = board;
}

void buildInfoPanel(Engine& engine, GameObject* parent, UIControllerG& hud,
                    const GameplayLayout& layout) {
  GameObject* panel = kit::object(engine, parent, "infoPanel");
  place(panel, layout.infoPanel);
  kit::sprite(engine, panel, "panelBg", "gameplay/infoPanel", {0, 0, 0.01f});
  outlined(kit::label(engine, panel, "caption", "BINGOS LEFT", {0, 0.72f, 0}, 0.26f, kCaption),
           0.03f);
  // The three labels below are stored in the HUD because their text changes during a round; the
  // caption above is fixed, so no pointer to it is kept.
  hud.bingoLeftLabel = outlined(
      kit::label(engine, panel, "bingoLeftLabel", "10", {0, 0.2f, 0}, 0.75f, palette::kStarYellow),
      0.06f);
  hud.playersCountLabel = kit::label(engine, panel, "playersCountLabel", "", {0, -0.4f, 0}, 0.26f,
                                     Color::white(), FontFace::Text);
  hud.cardsCountLabel = kit::label(engine, panel, "cardsCountLabel", "", {0, -0.75f, 0}, 0.26f,
                                   Color::white(), FontFace::Text);
  hud.infoPanel = panel;
}

// The button component sits on the picture's own object, so labels and icons hung on the button
// later move and hide together with the picture. The w and h arguments size the button and are
// independent of the picture's size.
platform::Button* roundButton(Engine& engine, GameObject* parent, const std::string& name,
                              const std::string& sprite, platform::Vec3 pos, float w, float h) {
  auto* picture = kit::sprite(engine, parent, name, sprite, pos);
  return picture->gameObject().addComponent<platform::Button>(w, h);
}

// The boosts along the bottom: the energy bar and its button, hints, auto-boost and
// the number check.
void buildBoostBar(Engine& engine, GameObject* hudRoot, UIControllerG& hud,
                   const GameplayLayout& layout) {
  GameObject* bar = kit::object(engine, hudRoot, "boostBar", layout.boostBar.position);
  // Depth keeps scale 1 here, unlike in place(), so the small z offsets that stack labels over
  // buttons stay as written even when the bar is drawn at 0.8.
  bar->setLocalScale({layout.boostBar.scale, layout.boostBar.scale, 1});

  GameObject* energy = kit::object(engine, bar, "energyBar", {-5.2f, 0, 0});
  kit::sprite(engine, energy, "frame", "gameplay/energyBar", {0, 0, 0.01f});
  hud.energyFill = kit::sprite(engine, energy, "fill", "gameplay/energyBarFill", {0, 0, 0});
  hud.energyFill->setSize(2.8f, 0.36f);
  // The bar starts empty at its full size; progress is shown through the fill amount, not by
  // resizing.
  hud.energyFill->setFillAmount(0);
  hud.depthMaskProgress = kit::object(engine, energy, "depthMaskProgress", {0, 0, 0});
  GameObject* bubbles = kit::object(engine, energy, "bubbleAnim", {0, 0.1f, -0.02f});
  bubbles->addComponent<clips::BubblesAnim>();
  bubbles->setActive(false);
  hud.bubbleAnim = bubbles;
  hud.energyButton = roundButton(engine, bar, "energyButton", "gameplay/energyButton",
                                 {-3.2f, 0, -0.01f}, 1.3f, 1.3f);
  // Hangs on the energy button, and the READY! label hangs on it in turn, so switching this one
  // object on or off shows or hides the animation and its text together.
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
  // The button is 2.2 wide; holding the caption to 1.5 leaves room at the right end for the cost
  // picture at x 0.78.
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
  // The price text is made from the constant in the data code, so the figure on screen follows a
  // change there. As a child of the cost picture it disappears whenever that picture is hidden.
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
  // Same idea as for the hints caption: 2.6 at most on a 3.0 wide button, with the ticket icon
  // near the right end at x 1.12.
  hud.checkNumbersText->setMaxWidth(2.6f);
  kit::sprite(engine, &hud.checkNumbersButton->gameObject(), "ticketIcon", "icons/ticket",
              {1.12f, 0.02f, -0.02f}, 0.42f);
}

void buildGameplay(Engine& engine) {
  // The controller may be absent; the screen is then built in the compact layout with theme 1.
  const auto* data = data::GameDataController::instance();
  // One decision per round: every piece below, and the controllers, follow this row.
  const UiLayout mode = uiLayoutOf(data);
  const GameplayLayout& layout = gameplayLayout(mode);
  const int theme = data != nullptr ? data->selectedThemeId : 1;
  const platform::Camera& cam = engine.camera();
  // Pieces tied to a screen edge are placed from this half width, so they stay at the same
  // distance from the edge on wide and narrow screens. With a visible width of 16, half is 8: the
  // left panel stands at -8 + 4.2 = -3.8 and the right panel at 8 - 4.4 = 3.6.
  const float half = cam.visibleWidth() / 2;

  auto* background = kit::background(engine, nullptr, "background",
                                     "ThemesSprites/theme_" + std::to_string(theme));
  background->gameObject().addComponent<ThemeManager>()->backgroundSprite = background;

  // The caller comes first: its number lists exist before the director lays out cards.
  GameObject* caller = kit::object(engine, nullptr, "ballsController");
  auto* balls = caller->addComponent<BingoBallsController>();
  balls->testLabel = kit::label(engine, caller, "testLabel", "", {0, 0, 0}, 0.3f, Color::white());
  balls->testLabel->gameObject().setActive(false);

  // The shelf's origin is where the balls start: 1.75 + 2.86 = 4.61 from the left edge in the full
  // layout, 1.75 + 2.5 = 4.25 in the other two. The rail is its child, so its offsets count from
  // that point.
  GameObject* shelf =
      kit::object(engine, nullptr, "shelf", {-half + 1.75f + layout.ballsFrom, 4.22f, -0.2f});
  shelf->addComponent<BallsShelfController>()->layout = mode;
  auto* rail = kit::sprite(engine, shelf, "rail", "gameplay/shelf", layout.rail);
  rail->setSize(layout.railWidth, layout.railHeight);

  GameObject* hudRoot = kit::object(engine, nullptr, "hud", {0, 0, -0.5f});
  auto* hud = hudRoot->addComponent<UIControllerG>();
  hud->layout = mode;
  GameObject* left = kit::object(engine, hudRoot, "leftPanel", {-half + 4.2f, 0, 0});
  buildBigTicket(engine, left, *hud, layout);
  GameObject* right = kit::object(engine, hudRoot, "rightPanel", {half - 4.4f, 2.5f, 0});
  buildInfoPanel(engine, right, *hud, layout);

  buildBoostBar(engine, hudRoot, *hud, layout);

  auto* home = kit::sprite(engine, hudRoot, "homeButton", "gameplay/homeButton",
                           {-half + 0.65f, 4.3f, -0.1f});
  hud->homeButton = home->gameObject().addComponent<platform::Button>(0.9f, 0.9f);

  // With moveButtonFromLeft the x is a distance from the screen edge: at half = 8, 0.9 gives -7.1.
  // Without it the value is already a HUD position, so the crop layout's 5.33 stays put whatever
  // the screen width.
  auto* move = kit::sprite(
      engine, hudRoot, "moveButton", "gameplay/button_downSmall",
      {layout.moveButtonFromLeft ? -half + layout.moveButtonX : layout.moveButtonX, -3.9f, 0});
  hud->moveButton = move->gameObject().addComponent<platform::Button>(0.8f, 0.8f);

  GameObject* winners =
      kit::object(engine, nullptr, "winPlayersPanel", {half - 3.55f, layout.winnersY, -0.3f});
  auto* winnerRows = winners->addComponent<WinPlayersPanelController>();
  // Row places are local to the winners panel, as is the title's x. The panel itself hangs from
  // the right edge, so rows and title move together when the width changes.
  winnerRows->xPos = layout.winnerRowX;
  winnerRows->yPos = layout.firstWinnerY;
  outlined(kit::label(engine, winners, "title", "WINNERS", {layout.winnersTitleX, 0.45f, 0}, 0.3f,
                      palette::kStarYellow),
           0.04f);

  kit::object(engine, nullptr, "gameplayScene")->addComponent<GameplaySceneManager>();

  // The table comes last: by now the caller, shelf, HUD and winners panel have all been created,
  // so code that deals the cards can find them.
  GameObject* table = kit::object(engine, nullptr, "bingoTable");
  table->addComponent<RivalWinScheduler>();
  table->addComponent<BingoTableController>()->layout = mode;
}

}  // namespace

// Only stores the builder. The layout mode, theme and screen width are read when the scene is
// built, so each round picks up the settings of that moment.
void registerGameplayScene(Engine& engine) {
  engine.registerScene("GameplayScene", [](Engine& e) { buildGameplay(e); });
}

// Looks only at whether the HUD controller has an instance, not at the state of play, so it can be
// true before the first ball is called.
bool isRoundRunning() {
  return UIControllerG::insance() != nullptr;
}

}  // namespace bingo::round
