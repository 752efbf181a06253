/*
 * Builds the pieces a round creates on demand, such as cards, cells, balls, winner rows and
 * dialogs, and registers each under its template name. A build function receives an empty root,
 * adds the piece's component to it and stores the child sprites, labels and buttons in that
 * component's fields. Texts that depend on the round start empty and optional pictures start
 * hidden, so the component has to fill and show them. registerRoundTemplates also connects the
 * dialog openers to these templates and to the announcements.
 */
#include "round/RoundTemplates.h"

#include <array>
#include <string>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogOpeners.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "round/Announce.h"
#include "round/BallsShelfController.h"
#include "round/BigTicketController.h"
#include "round/ContinueGameDialog.h"
#include "round/Effects.h"
#include "round/RoundDetailsDialog.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "round/WinPlayersPanelController.h"
#include "round/r2d2.h"
#include "round/roundOverDialog.h"

namespace bingo::round {
namespace {
using platform::Color;
using platform::Engine;
using platform::FontFace;
using platform::GameObject;
using platform::Vec3;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;

platform::Label* outlined(platform::Label* label, float width = 0.04f) {
  label->setOutline(kOutline, width);
  return label;
}

// Smaller z lies nearer the viewer: background 0, daub -0.002, number -0.003, so the number stays
// readable on a daubed cell. The coin, the hint mark and the crate picture lie in front of these
// in turn, and a new layer has to fit into that order.
void buildCell(Engine& engine, GameObject& root) {
  auto* tile = root.addComponent<TicketTile>();
  // Background, daub and number hang on this child, while the coin, hint and crate pictures hang
  // on the root, so scaling or hiding the button leaves those pictures alone.
  GameObject* area = kit::object(engine, &root, "button");
  tile->button = area->addComponent<platform::Button>(0.42f, 0.42f);
  kit::sprite(engine, area, "cellBg", "gameplay/cell", {0, 0, 0});
  tile->daubMark = kit::sprite(engine, area, "daub", "gameplay/daub", {0, 0, -0.002f});
  // The daub stays active but at zero scale, so making it appear is a matter of growing its scale
  // alone.
  tile->daubMark->gameObject().setLocalScale({0, 0, 0});
  tile->numberLabel =
      kit::label(engine, area, "number", "", {0, 0.005f, -0.003f}, TicketTile::kNumberSize,
                 TicketTile::kNumberColor, FontFace::Display);
  tile->additionalSprite = kit::sprite(engine, &root, "additionalSprite", "gameplay/ticketCoin",
                                       {0.13f, -0.13f, -0.006f});
  tile->additionalSprite->gameObject().setActive(false);
  tile->hintMark = kit::sprite(engine, &root, "hintMark", "gameplay/hintMark", {0, 0, -0.008f});
  tile->hintMark->gameObject().setActive(false);
  tile->additionalSpriteStart = kit::sprite(engine, &root, "additionalSpriteStart",
                                            "gameplay/ticketCrateStart", {0, 0, -0.05f});
  // Both shrunk to nothing and inactive: showing it takes switching it on and giving it a scale.
  tile->additionalSpriteStart->gameObject().setLocalScale({0, 0, 0});
  tile->additionalSpriteStart->gameObject().setActive(false);
}

void buildCard(Engine& engine, GameObject& root) {
  auto* card = root.addComponent<TicketController>();
  card->cardSprite =
      kit::sprite(engine, &root, "cardSprite", "gameplay/card", {0.03f, 0.09f, 0.005f});
  static constexpr std::array<const char*, 5> kLetters{"B", "I", "N", "G", "O"};
  // Column letters step 0.44 from -0.85, so N (c = 2) is at -0.85 + 0.88 = 0.03, in line with the
  // card picture's own x offset.
  for (std::size_t c = 0; c < 5; ++c) {
    auto* letter =
        kit::label(engine, &root, std::string("letter") + kLetters[c], kLetters[c],
                   {-0.85f + 0.44f * static_cast<float>(c), 1.4f, -0.002f}, 0.26f, Color::white());
    outlined(letter, 0.035f);
  }
  auto* bingo =
      kit::sprite(engine, &root, "bingoButton", "gameplay/bingoButton", {0.03f, -1.18f, -0.01f});
  // The touch area is taller than the picture (48 dp at the phones' card scale of 1.8) and
  // grows downwards only, over the card's rim, so it never takes a bottom-row cell's touch.
  card->bingoButton = bingo->gameObject().addComponent<platform::Button>(1.7f, 0.66f);
  // The button is at y -1.18 on the card, so the shifted area runs from -1.03 down to -1.69 in
  // card units. Centred on the picture it would reach up to -0.85. A change of height needs a
  // matching change of offset to keep the upper edge where it is.
  card->bingoButton->setOffsetY(-0.18f);
  outlined(kit::label(engine, &bingo->gameObject(), "label", "BINGO!", {0, 0.015f, -0.002f}, 0.27f,
                      Color::white()),
           0.035f);
  card->bingoSprite =
      kit::sprite(engine, &root, "bingoSprite", "gameplay/badBingo", {0.03f, 0.07f, -0.06f});
  card->bingoSprite->gameObject().setActive(false);
  // A child of the result picture, so it appears and vanishes with it; setting the text alone
  // shows nothing while the picture is inactive.
  card->statusLabel = kit::label(engine, &card->bingoSprite->gameObject(), "statusLabel", "",
                                 {0, 0.02f, -0.01f}, 0.42f, Color::white());
  outlined(card->statusLabel, 0.05f);
  // The card stores only the label, not this bar. To show a notice, the label's parent has to be
  // switched on, since the label cannot be seen while the bar is inactive.
  auto* bar =
      kit::sprite(engine, &root, "noticeBar", "gameplay/noticeBar", {0.03f, -0.72f, -0.08f});
  card->noticeLabel = kit::label(engine, &bar->gameObject(), "noticeLabel", "", {0, 0, -0.002f},
                                 0.2f, palette::kCardCream);
  card->noticeLabel->setMaxWidth(1.9f);
  bar->gameObject().setActive(false);
}

void buildSmallTile(Engine& engine, GameObject& root) {
  auto* tile = root.addComponent<SmallTicketTile>();
  kit::sprite(engine, &root, "marker", "gameplay/smallTicketTile", {0, 0, 0});
  tile->numberLabel =
      kit::label(engine, &root, "numberLabel", "", {0, 0.005f, -0.002f}, 0.15f, palette::kCardText);
}

void buildBall(Engine& engine, GameObject& root) {
  // The component keeps both the picture and the label, so one template can serve balls of
  // different numbers.
  auto* ball = root.addComponent<Ball>();
  ball->ballSprite = kit::sprite(engine, &root, "ballSprite", "balls/ball_1", {0, 0, 0}, 0.45f);
  // The ball's white disc sits a little up-left of the picture's centre.
  ball->numberLabel =
      kit::label(engine, &root, "numberLabel", "", {-0.027f, 0.03f, -0.01f}, 0.36f, palette::kInk);
}

void buildWinner(Engine& engine, GameObject& root) {
  auto* row = root.addComponent<WinPlayer>();
  kit::sprite(engine, &root, "rowBg", "gameplay/winPlayer", {0, 0, 0.002f});
  row->avatar = kit::sprite(engine, &root, "avatar", "avatars/default", {-1.05f, 0, -0.002f});
  row->crownSprite =
      kit::sprite(engine, &root, "crownSprite", "gameplay/crown_1", {-1.3f, 0.33f, -0.004f});
  // The name has the upper line of the row at y 0.2; coins and tickets share the lower one at
  // -0.2, each count 0.35 right of its icon (-0.35 to 0.0 and 0.55 to 0.9). The width limit keeps
  // a long name from growing past its part of the row.
  row->nameLabel = kit::label(engine, &root, "nameLabel", "", {0.35f, 0.2f, -0.002f}, 0.3f,
                              palette::kCardText, FontFace::Text);
  row->nameLabel->setMaxWidth(2.0f);
  kit::sprite(engine, &root, "coinIcon", "icons/coin", {-0.35f, -0.2f, -0.002f}, 0.36f);
  row->coinsCountLabel = outlined(kit::label(engine, &root, "coinsCountLabel", "",
                                             {0.0f, -0.2f, -0.002f}, 0.26f, palette::kGold),
                                  0.035f);
  kit::sprite(engine, &root, "ticketIcon", "icons/ticket", {0.55f, -0.2f, -0.002f}, 0.36f);
  row->ticketsCountLabel = outlined(kit::label(engine, &root, "ticketsCountLabel", "",
                                               {0.9f, -0.2f, -0.002f}, 0.26f, palette::kTicketPink),
                                    0.035f);
}

void buildAnnounce(Engine& engine, GameObject& root) {
  // Waits well to the left of the screen's centre, and at z -3 it lies in front of the HUD, which
  // stands at -0.5.
  root.setLocalPosition({-14, 0.4f, -3});
  auto* announce = root.addComponent<Announce>();
  announce->announceSprite =
      kit::sprite(engine, &root, "announceSprite", "gameplay/readyAnnounce", {0, 0, 0});
  announce->announceLabel = outlined(
      kit::label(engine, &root, "announceLabel", "", {0, 0.08f, -0.01f}, 1.0f, Color::white()),
      0.09f);
  announce->announceLabel->setMaxWidth(5.6f);
}

void buildContinue(Engine& engine, GameObject& root) {
  const dialogs::DialogFrame frame =
      dialogs::buildDialogFrame(engine, &root, "Keep playing?", 7, 5);
  auto* base = root.addComponent<dialogs::BaseDialog>();
  // Only the three choices end this offer: closing it any other way would leave the
  // round without its end.
  frame.closeButton->gameObject().setActive(false);
  // Left null on purpose, so that the base dialog has no close button to work with; the frame's
  // own one is hidden above.
  base->closeButton = nullptr;
  auto* dialog = root.addComponent<ContinueGameDialog>();
  kit::label(engine, &root, "offer", "3 extra balls could win you a bingo!", {0, 1.3f, -0.02f},
             0.42f, palette::kCardText, FontFace::Text)
      ->setMaxWidth(6.0f);
  kit::sprite(engine, &root, "timerBall", "balls/ball_5", {0, 0.05f, -0.02f}, 0.55f);
  // Sits 0.03 left of and 0.05 above the centre of the ball picture, to fall on its white disc.
  // Text and outline share the same ink colour, so an outline would only thicken the digits; the
  // width is therefore 0.
  dialog->counterLabel = outlined(
      kit::label(engine, &root, "counterLabel", "5", {-0.03f, 0.1f, -0.03f}, 0.7f, palette::kInk),
      0.0f);
  dialog->okButton = dialogs::buildButton(engine, &root, "okButton", "Play with 2",
                                          {1.6f, -1.45f, -0.02f}, dialogs::ButtonStyle::Green);
  // buildButton returns only the button, so its caption is looked up among the children for the
  // dialog to change later.
  dialog->okButtonLabel = dialog->okButton->gameObject().getComponentInChildren<platform::Label>();
  kit::sprite(engine, &dialog->okButton->gameObject(), "ticketIcon", "icons/ticket",
              {1.05f, 0.02f, -0.02f}, 0.45f);
  // Stands at exactly the same spot as the OK button, so only one of the two may be active at a
  // time; ContinueGameDialog holds both pointers for that choice.
  dialog->watchButton = dialogs::buildButton(engine, &root, "watchButton", "Watch video",
                                             {1.6f, -1.45f, -0.02f}, dialogs::ButtonStyle::Blue);
  dialog->cancelButton = dialogs::buildButton(engine, &root, "cancelButton", "No thanks",
                                              {-1.6f, -1.45f, -0.02f}, dialogs::ButtonStyle::Red);
}

// The text is fixed, so no component needs a pointer to it; FloatAway on the root carries the
// label along as its child.
void buildExpToken(Engine& engine, GameObject& root) {
  root.addComponent<FloatAway>(0.7f, 0.9f);
  outlined(kit::label(engine, &root, "text", "+1 exp", {0, 0, 0}, 0.24f, palette::kStarYellow),
           0.035f);
}

}  // namespace

// The builders run later, each time a template is used, and hold the engine by reference, so the
// engine has to outlive them. Register before anything asks for one of these names.
void registerRoundTemplates(Engine& engine) {
  engine.registerTemplate(kTicketTileTemplate, [&engine](GameObject& r) { buildCell(engine, r); });
  engine.registerTemplate(kTicketControllerTemplate,
                          [&engine](GameObject& r) { buildCard(engine, r); });
  engine.registerTemplate(kSmallTicketTileTemplate,
                          [&engine](GameObject& r) { buildSmallTile(engine, r); });
  engine.registerTemplate(kBallTemplate, [&engine](GameObject& r) { buildBall(engine, r); });
  // This one has no child objects, so its builder needs no engine.
  engine.registerTemplate(kR2d2Template, [](GameObject& r) { r.addComponent<r2d2>(); });
  engine.registerTemplate(kWinPlayerTemplate, [&engine](GameObject& r) { buildWinner(engine, r); });
  engine.registerTemplate(kAnnounceTemplate,
                          [&engine](GameObject& r) { buildAnnounce(engine, r); });
  engine.registerTemplate(kContinueGameDialogTemplate,
                          [&engine](GameObject& r) { buildContinue(engine, r); });
  engine.registerTemplate(kExpTemplate, [&engine](GameObject& r) { buildExpToken(engine, r); });
  registerResultsTemplate(engine);
  registerRoundDetailsTemplate(engine);

  using dialogs::DialogOpener;
  dialogs::DialogOpeners& openers = dialogs::DialogOpeners::of(engine);
  openers.add(DialogOpener::showContinueGameDilaog,
              dialogs::DialogOpeners::plain(kContinueGameDialogTemplate));
  openers.add(DialogOpener::showRoundOverDialog,
              dialogs::DialogOpeners::plain(kRoundOverDialogTemplate));
  // Makes one opener per announcement type. The inner function copies the type because it runs
  // long after this call has returned, when a reference to the parameter would no longer be valid.
  // The dialogs controller and the opener's arguments are not used.
  const auto announce = [](int type) {
    return [type](dialogs::DialogsController&, const dialogs::OpenerArgs&) {
      return createAnnounce(type);
    };
  };
  openers.add(DialogOpener::startAnnounce, announce(1));
  openers.add(DialogOpener::goAnnounce, announce(2));
  openers.add(DialogOpener::roundOverAnnounce, announce(3));
}

}  // namespace bingo::round
