/*
 * Builds pop-up dialogs in code and makes them reachable by name. registerDialogScreens gives the
 * engine a builder for each template path, then fills DialogOpeners so that the manager's named
 * calls find those templates. A builder lays out the frame on the root, adds the dialog's
 * component, creates buttons and labels and stores their pointers in the component's fields. The
 * two shop builders are function templates, shared by dialogs that differ in type, title, items or
 * reward. Positions are local to the dialog, before the manager's scale, and a smaller z is nearer
 * to the viewer.
 */
#include "dialogs/screens/DialogScreens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/BuyCoinsDialog.h"
#include "dialogs/screens/BuyEnergyDialog.h"
#include "dialogs/screens/BuyKeysDialog.h"
#include "dialogs/screens/BuyTicketsDialog.h"
#include "dialogs/screens/ExitDialog.h"
#include "dialogs/screens/FreeCredits.h"
#include "dialogs/screens/NewVersionDialog.h"
#include "dialogs/screens/NoConnectionDialog.h"
#include "dialogs/screens/OfferDialog.h"
#include "dialogs/screens/SaveNoticeDialog.h"
#include "dialogs/screens/SettingsDialog.h"
#include "dialogs/screens/ShopCatalog.h"
#include "dialogs/screens/ShopServices.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "services/Velmora.h"

namespace bingo::dialogs {
namespace {
using platform::Button;
using platform::Color;
using platform::Engine;
using platform::FontFace;
using platform::GameObject;
using platform::Label;
using platform::Vec3;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;
constexpr Color kText = palette::kCardText;

// One shop item: a slot with the picture, the amount and a price tag; the whole slot
// takes the tap.
constexpr float kSlotWidth = 1.55f;
constexpr float kSlotHeight = 2.5f;
// 0.15 more than the slot's width, which leaves that much space between neighbours.
constexpr float kSlotStep = 1.7f;

// Chooses the price tag: Video gets the blue button, Money and Coins the green one, and only Coins
// adds a coin picture.
enum class PriceKind { Money, Coins, Video };

// The texts are shown as they are; buildItem formats nothing. The builders fill this with braces,
// so the order of the fields matters.
struct ItemLook {
  std::string icon;
  std::string amount;
  std::string price;
  PriceKind kind;
};

// Returns the label it was given, so that it can wrap kit::label and still be followed by
// setMaxWidth.
Label* outlined(Label* label, float width) {
  label->setOutline(kOutline, width);
  return label;
}

Label* bodyText(Engine& engine, GameObject* parent, const std::string& name,
                const std::string& text, Vec3 pos, float maxWidth) {
  Label* label = kit::label(engine, parent, name, text, pos, 0.42f, kText, FontFace::Text);
  label->setMaxWidth(maxWidth);
  return label;
}

// Builds one slot and returns its button for the caller to store in the dialog. No click handler
// is attached here.
Button* buildItem(Engine& engine, GameObject* parent, const std::string& name, Vec3 pos,
                  const ItemLook& look) {
  auto* slot = kit::sprite(engine, parent, name, "dialogs/rewardSlot", pos);
  slot->setSize(kSlotWidth, kSlotHeight);
  // The parts below hang on the slot's own object, so their positions are relative to the slot and
  // they move with it.
  GameObject* item = &slot->gameObject();
  auto* button = item->addComponent<Button>(kSlotWidth, kSlotHeight);
  kit::sprite(engine, item, "icon", look.icon, {0, 0.55f, -0.01f}, 1.15f);
  outlined(kit::label(engine, item, "amountLabel", look.amount, {0, -0.25f, -0.01f}, 0.46f,
                      Color::white(), FontFace::Display),
           0.05f)
      ->setMaxWidth(kSlotWidth - 0.2f);

  const char* tag = look.kind == PriceKind::Video ? "dialogs/button_blue" : "dialogs/button_green";
  auto* price = kit::sprite(engine, item, "price", tag, {0, -0.85f, -0.01f});
  // 1.55 - 0.15 = 1.4 wide, which leaves 0.075 of the slot on each side.
  price->setSize(kSlotWidth - 0.15f, 0.55f);
  const bool coins = look.kind == PriceKind::Coins;
  if (coins) {
    kit::sprite(engine, &price->gameObject(), "coinIcon", "icons/coin", {-0.4f, 0.02f, -0.01f},
                0.42f);
  }
  // Beside a coin the text moves 0.14 to the right and gets at most 0.8; without one it is centred
  // and gets 1.55 - 0.4 = 1.15.
  outlined(
      kit::label(engine, &price->gameObject(), "priceLabel", look.price,
                 {coins ? 0.14f : 0.0f, 0.03f, -0.01f}, 0.28f, Color::white(), FontFace::Display),
      0.035f)
      ->setMaxWidth(coins ? 0.8f : kSlotWidth - 0.4f);
  return button;
}

// The x of item i of n, centred on the dialog.
float itemX(std::size_t i, std::size_t n) {
  // For n = 5 the slots run from -2 * 1.7 = -3.4 to 3.4; for n = 4 they stand at -2.55, -0.85,
  // 0.85 and 2.55. n must be at least 1, since n - 1 is unsigned and would wrap.
  return (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * kSlotStep;
}

// Also adds the BaseDialog that the manager's update looks up to close the top dialog on the back
// key. The frame is returned for builders that need its title.
DialogFrame frameWithBase(Engine& engine, GameObject& root, const std::string& title, float width,
                          float height) {
  const DialogFrame frame = buildDialogFrame(engine, &root, title, width, height);
  root.addComponent<BaseDialog>()->closeButton = frame.closeButton;
  return frame;
}

// 30 becomes "+30"; a negative amount would read "+-5".
std::string plus(int amount) {
  return "+" + std::to_string(amount);
}

// --- coins and tickets for real money ---

template <class Dialog>
void buildStoreShop(GameObject& root, const char* title, bool rewarded, int videoReward) {
  // Dialog must have packs() and the five button fields. videoReward counts only when rewarded is
  // true.
  Engine& engine = root.engine();
  // The outer slots end at 3.4 + 0.775 = 4.175, inside the frame's half width of 4.65.
  frameWithBase(engine, root, title, 9.3f, 4.6f);
  auto* dialog = root.addComponent<Dialog>();
  // Holds the addresses of the fields, so the loop can fill them by index. The order must match
  // packs() and kNames.
  const std::array<Button**, 5> fields{&dialog->firstItemButton, &dialog->secondItemButton,
                                       &dialog->thitdItemButton, &dialog->fourthItemButton,
                                       &dialog->fifthItemButton};
  static constexpr std::array<const char*, 5> kNames{"firstItemButton", "secondItemButton",
                                                     "thitdItemButton", "fourthItemButton",
                                                     "fifthItemButton"};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const StorePack pack = dialog->packs()[i];
    const PackInfo& info = packInfo(pack);
    ItemLook look{info.icon, std::to_string(info.amount), ShopServices::displayPrice(pack),
                  PriceKind::Money};
    // Only the look of the last slot changes, at i = 4: a free amount such as "+30" and "Free" in
    // place of the price. What a tap does is up to the dialog's component.
    if (rewarded && i + 1 == fields.size())
      look = {info.icon, plus(videoReward), "Free", PriceKind::Video};
    *fields[i] =
        buildItem(engine, &root, kNames[i], {itemX(i, fields.size()), -0.3f, -0.02f}, look);
  }
}

// --- energy and keys for coins ---

template <class Dialog>
void buildCoinShop(GameObject& root, const char* title, const char* icon, bool rewarded,
                   int videoReward) {
  // Every dialog built here sells the same kCoinItems, so amounts and prices agree between the
  // shops; type, title, icon and reward differ.
  Engine& engine = root.engine();
  // Four slots end at 2.55 + 0.775 = 3.325 of 3.8, the same 0.475 margin as in the store shop.
  frameWithBase(engine, root, title, 7.6f, 4.6f);
  auto* dialog = root.addComponent<Dialog>();
  // Same order as CoinShopDialog::buttons(), whose position becomes the index given to
  // itemClicked.
  const std::array<Button**, 4> fields{&dialog->firstItemButton, &dialog->secondItemButton,
                                       &dialog->thitdItemButton, &dialog->fourthItemButton};
  static constexpr std::array<const char*, 4> kNames{"firstItemButton", "secondItemButton",
                                                     "thitdItemButton", "fourthItemButton"};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // itemClicked reads kCoinItems at this same index, so the price on the tag is the one a tap
    // charges.
    const CoinItem& item = kCoinItems[i];
    ItemLook look{icon, std::to_string(item.amount), std::to_string(item.price), PriceKind::Coins};
    // Here the last slot is i = 3, the one itemClicked can answer with a video.
    if (rewarded && i + 1 == fields.size())
      look = {icon, plus(videoReward), "Free", PriceKind::Video};
    *fields[i] =
        buildItem(engine, &root, kNames[i], {itemX(i, fields.size()), -0.3f, -0.02f}, look);
  }
}

// --- the offer ---

void buildOffer(GameObject& root) {
  Engine& engine = root.engine();
  frameWithBase(engine, root, "Special offer", 7.0f, 5.0f);
  auto* dialog = root.addComponent<OfferDialog>();
  // These amounts only become label text; changing them does not change what a purchase credits.
  struct Part {
    const char* icon;
    int amount;
  };
  // What the pack credits, in the order the store bridge credits it.
  static constexpr std::array<Part, 4> kParts{
      {{"icons/coin", 200}, {"icons/ticket", 110}, {"icons/energy", 50}, {"icons/key", 50}}};
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    // Centres four parts 1.45 apart: -2.175, -0.725, 0.725 and 2.175.
    const float x = (static_cast<float>(i) - 1.5f) * 1.45f;
    GameObject* part =
        kit::object(engine, &root, "part" + std::to_string(i + 1), {x, 0.75f, -0.02f});
    kit::sprite(engine, part, "icon", kParts[i].icon, {0, 0.2f, 0}, 0.9f);
    outlined(kit::label(engine, part, "amountLabel", plus(kParts[i].amount), {0, -0.45f, -0.01f},
                        0.38f, Color::white(), FontFace::Display),
             0.05f);
  }
  kit::label(engine, &root, "endsLabel", "Ends in", {0, -0.45f, -0.02f}, 0.32f, kText,
             FontFace::Text);
  // The component keeps the label; "03:00:00" is just the text it is built with.
  dialog->timeLabel =
      outlined(kit::label(engine, &root, "timeLabel", "03:00:00", {0, -0.9f, -0.02f}, 0.5f,
                          palette::kGold, FontFace::Display),
               0.05f);
  dialog->buyButton =
      buildButton(engine, &root, "buyButton", ShopServices::displayPrice(StorePack::Offer80),
                  {0, -1.75f, -0.02f}, ButtonStyle::Green);
}

// --- settings ---

void buildSettings(GameObject& root) {
  Engine& engine = root.engine();
  frameWithBase(engine, root, "Settings", 11.4f, 7.6f);
  auto* dialog = root.addComponent<SettingsDialog>();
  // field is a pointer to member: it names the SettingsDialog button that a row fills, so one loop
  // can build all the rows.
  struct Row {
    const char* name;
    const char* text;
    Button* SettingsDialog::*field;
  };
  // A row's index is also its index in volumeDown, volumeLabel and volumeUp, so a new order here
  // changes which sound those entries stand for.
  static constexpr std::array<Row, 3> kRows{
      {{"firstButton", "Music", &SettingsDialog::firstButton},
       {"secondButton", "Sound effects", &SettingsDialog::secondButton},
       {"thirdButton", "Caller's voice", &SettingsDialog::thirdButton}}};
  // Every switch and step is at least 0.8 world units across: a finger's width on the
  // phones the game lays out for.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    // Rows at 2.1, 1.05 and 0. The tallest control is 0.85, so at least 0.2 stays free between the
    // touch areas of two rows.
    const float y = 2.1f - 1.05f * static_cast<float>(i);
    Label* text = kit::label(engine, &root, std::string(kRows[i].name) + "Label", kRows[i].text,
                             {-4.9f, y, -0.02f}, 0.44f, kText, FontFace::Text);
    text->setAlign(platform::TextAlign::Left);
    text->setMaxWidth(3.1f);
    GameObject* button = kit::object(engine, &root, kRows[i].name, {-0.7f, y, -0.02f});
    kit::sprite(engine, button, "sprite", SettingsDialog::kOnSprite, {0, 0, 0});
    // Applies the member pointer to this dialog; for row 0 it is the same as assigning
    // dialog->firstButton.
    dialog->*kRows[i].field = button->addComponent<Button>(1.6f, 0.8f);
    const std::string group = std::string(kRows[i].name) + "Volume";
    // Across the row the touch areas stay apart: the switch covers -1.5 to 0.1, minus 0.975 to
    // 1.825 and plus 3.675 to 4.525. The percentage sits between the steps, within 2.05 to 3.45.
    GameObject* down = kit::object(engine, &root, group + "Down", {1.4f, y, -0.02f});
    kit::sprite(engine, down, "sprite", "dialogs/stepMinus", {0, 0, 0});
    dialog->volumeDown[i] = down->addComponent<Button>(0.85f, 0.85f);
    dialog->volumeLabel[i] = kit::label(engine, &root, group + "Label", "100%", {2.75f, y, -0.02f},
                                        0.42f, kText, FontFace::Display);
    dialog->volumeLabel[i]->setMaxWidth(1.4f);
    GameObject* up = kit::object(engine, &root, group + "Up", {4.1f, y, -0.02f});
    kit::sprite(engine, up, "sprite", "dialogs/stepPlus", {0, 0, 0});
    dialog->volumeUp[i] = up->addComponent<Button>(0.85f, 0.85f);
  }
  // The position in this list is the index in optionButton, and kOptionTexts must keep the same
  // order.
  static constexpr std::array<const char*, 4> kOptionNames{"colourBlindDaubs", "largeNumbers",
                                                           "captions", "reducedMotion"};
  static constexpr std::array<const char*, 4> kOptionTexts{"Colour-blind daubs", "Large numbers",
                                                           "Captions", "Reduced motion"};
  for (std::size_t o = 0; o < kOptionNames.size(); ++o) {
    // Two columns, filled row by row: even options go left, odd ones right.
    const float x = o % 2 == 0 ? -4.9f : 0.4f;
    // o / 2 is an integer division, so options 0 and 1 share y = -1.15, and 2 and 3 share y =
    // -2.2.
    const float y = -1.15f - 1.05f * static_cast<float>(o / 2);
    Label* text = kit::label(engine, &root, std::string(kOptionNames[o]) + "Label", kOptionTexts[o],
                             {x, y, -0.02f}, 0.4f, kText, FontFace::Text);
    text->setAlign(platform::TextAlign::Left);
    // Stops the text 0.1 short of its switch: -4.9 + 3.3 = -1.6 against an edge at -1.5 on the
    // left, 0.4 + 2.8 = 3.2 against 3.3 on the right.
    text->setMaxWidth(o % 2 == 0 ? 3.3f : 2.8f);
    GameObject* button =
        kit::object(engine, &root, kOptionNames[o], {o % 2 == 0 ? -0.7f : 4.1f, y, -0.02f});
    kit::sprite(engine, button, "sprite", SettingsDialog::kOffSprite, {0, 0, 0});
    dialog->optionButton[o] = button->addComponent<Button>(1.6f, 0.8f);
  }
}

// --- exit and the notices ---

void buildExit(GameObject& root) {
  Engine& engine = root.engine();
  const DialogFrame frame = frameWithBase(engine, root, "Are you sure?", 7.0f, 4.4f);
  auto* dialog = root.addComponent<ExitDialog>();
  // Title and text are stored during the build, so they are in place when the opener calls setType
  // on the finished dialog.
  dialog->titleLabel = frame.title;
  dialog->textLabel =
      bodyText(engine, &root, "textLabel", "Do you want to go on?", {0, 0.35f, -0.02f}, 5.6f);
  dialog->okButton =
      buildButton(engine, &root, "okButton", "OK", {0, -1.25f, -0.02f}, ButtonStyle::Red);
}

void buildNoConnection(GameObject& root) {
  Engine& engine = root.engine();
  // Does not use frameWithBase, because that would give BaseDialog the close button that is
  // switched off below.
  const DialogFrame frame = buildDialogFrame(engine, &root, "No connection", 7.0f, 4.4f);
  root.addComponent<BaseDialog>();
  // OK is the only way on.
  frame.closeButton->gameObject().setActive(false);
  auto* dialog = root.addComponent<NoConnectionDialog>();
  bodyText(engine, &root, "textLabel", "Please check your connection\nand try again.",
           {0, 0.35f, -0.02f}, 5.6f);
  dialog->okButton =
      buildButton(engine, &root, "okButton", "OK", {0, -1.25f, -0.02f}, ButtonStyle::Green);
}

void buildNewVersion(GameObject& root) {
  Engine& engine = root.engine();
  frameWithBase(engine, root, "New version", 7.0f, 4.4f);
  auto* dialog = root.addComponent<NewVersionDialog>();
  bodyText(engine, &root, "textLabel", "A new version of Zibbo Bingo is out.\nUpdate to play it!",
           {0, 0.35f, -0.02f}, 5.6f);
  dialog->updateButton =
      buildButton(engine, &root, "updateButton", "Update", {0, -1.25f, -0.02f}, ButtonStyle::Green);
}

// --- what happened to the saves ---

// 48 density-independent pixels, the smallest comfortable touch, in the dialog's own
// units (before its scale).
float minTouchSize(Engine& engine, float dialogScale) {
  // One density-independent pixel is one pixel at 160 dpi, so at 320 dpi this gives 48 * 320 / 160
  // = 96 pixels.
  const float pixels = 48.0f * engine.device().dpi / 160.0f;
  // Dividing by the scale makes up for the shrinking that openDialog applies later: 96 pixels at
  // 100 per unit are 0.96 units, and at scale 0.8 the button needs 1.2. dialogScale must not be 0.
  return pixels / engine.camera().pixelsPerUnit() / dialogScale;
}

void buildSaveNotice(GameObject& root) {
  Engine& engine = root.engine();
  const DialogFrame frame = frameWithBase(engine, root, "Your progress", 8.6f, 5.2f);
  auto* dialog = root.addComponent<SaveNoticeDialog>();
  dialog->titleLabel = frame.title;
  // Empty at first, like the path below; the opener passes the notice in once the dialog is open.
  dialog->textLabel = bodyText(engine, &root, "textLabel", "", {0, 0.8f, -0.02f}, 7.4f);
  // The file's name on a plate of its own, so a long path reads as one thing.
  auto* plate = kit::sprite(engine, &root, "pathPlate", "hud/expBar", {0, -0.5f, -0.02f});
  plate->setSize(7.6f, 0.6f);
  dialog->pathLabel = outlined(kit::label(engine, &plate->gameObject(), "pathLabel", "",
                                          {0, 0.02f, -0.01f}, 0.3f, Color::white(), FontFace::Text),
                               0.03f);
  // Leaves (7.6 - 6.9) / 2 = 0.35 of the plate free at each end.
  dialog->pathLabel->setMaxWidth(6.9f);
  dialog->okButton =
      buildButton(engine, &root, "okButton", "OK", {0, -1.65f, -0.02f}, ButtonStyle::Green);
  // Must be the scale the dialog is opened with; its opener passes the same dialogsScale. Without
  // a manager the size is worked out for an unscaled dialog.
  const float touch = minTouchSize(engine, DialogsController::instance() != nullptr
                                               ? DialogsController::instance()->dialogsScale
                                               : 1.0f);
  // Each side is only ever raised: a button already larger than the minimum keeps its size.
  dialog->okButton->setSize(std::max(dialog->okButton->width(), touch),
                            std::max(dialog->okButton->height(), touch));
}

}  // namespace

// To be called once per engine, since DialogOpeners takes one definition for each opener. A dialog
// with a rewarded variant registers the same builder under two paths, with only the flag changed.
void registerDialogScreens(Engine& engine) {
  engine.registerTemplate(BuyCoinsDialog::kTemplate, [](GameObject& root) {
    buildStoreShop<BuyCoinsDialog>(root, "Coins", false, kFreeCoinsReward);
  });
  engine.registerTemplate(BuyCoinsDialog::kRewardedTemplate, [](GameObject& root) {
    buildStoreShop<BuyCoinsDialog>(root, "Coins", true, kFreeCoinsReward);
  });
  engine.registerTemplate(BuyTicketsDialog::kTemplate, [](GameObject& root) {
    buildStoreShop<BuyTicketsDialog>(root, "Tickets", false, kFreeTicketsReward);
  });
  engine.registerTemplate(BuyTicketsDialog::kRewardedTemplate, [](GameObject& root) {
    buildStoreShop<BuyTicketsDialog>(root, "Tickets", true, kFreeTicketsReward);
  });
  engine.registerTemplate(BuyEnergyDialog::kTemplate, [](GameObject& root) {
    buildCoinShop<BuyEnergyDialog>(root, "Energy", "icons/energy", false, kFreeEnergyReward);
  });
  engine.registerTemplate(BuyEnergyDialog::kRewardedTemplate, [](GameObject& root) {
    buildCoinShop<BuyEnergyDialog>(root, "Energy", "icons/energy", true, kFreeEnergyReward);
  });
  engine.registerTemplate(BuyKeysDialog::kTemplate, [](GameObject& root) {
    buildCoinShop<BuyKeysDialog>(root, "Keys", "icons/key", false, kFreeKeysReward);
  });
  engine.registerTemplate(BuyKeysDialog::kRewardedTemplate, [](GameObject& root) {
    buildCoinShop<BuyKeysDialog>(root, "Keys", "icons/key", true, kFreeKeysReward);
  });
  engine.registerTemplate(OfferDialog::kTemplate, buildOffer);
  // The engine is captured by reference, which holds because the template is registered with that
  // same engine.
  engine.registerTemplate(FreeCredits::kTemplate,
                          [&engine](GameObject& root) { buildFreeCredits(engine, root); });
  engine.registerTemplate(SettingsDialog::kTemplate, buildSettings);
  engine.registerTemplate(ExitDialog::kTemplate, buildExit);
  engine.registerTemplate(NoConnectionDialog::kTemplate, buildNoConnection);
  engine.registerTemplate(NewVersionDialog::kTemplate, buildNewVersion);
  engine.registerTemplate(SaveNoticeDialog::kTemplate, buildSaveNotice);

  using services::Velmora;
  DialogOpeners& openers = DialogOpeners::of(engine);
  // A rewardable opener gets both paths and picks one when the dialog is opened, not here.
  openers.add(
      DialogOpener::showBuyTicketsDialog,
      DialogOpeners::rewardable(BuyTicketsDialog::kTemplate, BuyTicketsDialog::kRewardedTemplate,
                                Velmora::ENTRANCE_FREE_TICKTES));
  openers.add(
      DialogOpener::showBuyCoinsDialog,
      DialogOpeners::rewardable(BuyCoinsDialog::kTemplate, BuyCoinsDialog::kRewardedTemplate,
                                Velmora::ENTRANCE_FREE_COINS));
  // The entrance must be the one BuyEnergyDialog passes to its base: the opener asks about it to
  // choose the layout, and itemClicked asks about it again at the tap. The keys shop is paired in
  // the same way.
  openers.add(
      DialogOpener::showBuyEnergyDialog,
      DialogOpeners::rewardable(BuyEnergyDialog::kTemplate, BuyEnergyDialog::kRewardedTemplate,
                                Velmora::ENTRANCE_FREE_ENERGY));
  openers.add(DialogOpener::showBuyKeysDialog,
              DialogOpeners::rewardable(BuyKeysDialog::kTemplate, BuyKeysDialog::kRewardedTemplate,
                                        Velmora::ENTRANCE_FREE_KEYS));
  openers.add(DialogOpener::showOfferDialog, DialogOpeners::plain(OfferDialog::kTemplate));
  openers.add(DialogOpener::showFreeCreditsDialog, DialogOpeners::plain(FreeCredits::kTemplate));
  openers.add(DialogOpener::showSettingsDialog, DialogOpeners::plain(SettingsDialog::kTemplate));
  openers.add(DialogOpener::showNoConnectionDialog,
              DialogOpeners::plain(NoConnectionDialog::kTemplate));
  openers.add(DialogOpener::showNewVersionDialog,
              DialogOpeners::plain(NewVersionDialog::kTemplate));
  // The return type is written out because this lambda returns both nullptr and a GameObject*,
  // from which none could be deduced.
  openers.add(DialogOpener::showSaveNoticeDialog,
              [](DialogsController& manager, const OpenerArgs&) -> GameObject* {
                auto* data = data::GameDataController::instance();
                // Checked before opening, so that no empty dialog reaches the stack and take()
                // below has a notice to give.
                if (data == nullptr || !data->saveNotices().pending()) return nullptr;
                GameObject* dialog =
                    manager.openDialog(SaveNoticeDialog::kTemplate, manager.dialogsScale);
                if (dialog == nullptr) return nullptr;
                // Taken only once it is on screen, so a notice is never lost to a missing template.
                if (auto* notice = dialog->getComponent<SaveNoticeDialog>())
                  notice->setNotice(*data->saveNotices().take());
                return dialog;
              });
  // args.first is the type that showExitDialog(int) was called with.
  openers.add(DialogOpener::showExitDialog, [](DialogsController& manager, const OpenerArgs& args) {
    GameObject* dialog = manager.openDialog(ExitDialog::kTemplate, manager.dialogsScale);
    // Returns the null dialog rather than nullptr, which keeps the deduced return type GameObject*
    // on both paths.
    if (dialog == nullptr) return dialog;
    // The type can be set only now, as the template's builder receives nothing but the root.
    if (auto* exit = dialog->getComponent<ExitDialog>()) exit->setType(args.first);
    return dialog;
  });
}

}  // namespace bingo::dialogs
