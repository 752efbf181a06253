/*
 * Runs the free tickets offer as three panels, moved on by clicks and by the video service's
 * completion event. Each completion raises stage: the first leads to a choice between taking 4
 * tickets and watching again, or pays 4 at once while a stored deadline holds; the second pays 10.
 * Outside the deadline case, the first video credits nothing until the player takes the 4.
 * buildFreeCredits creates the panels and fills the pointers that the handlers use.
 */
#include "dialogs/screens/FreeCredits.h"

#include "data/GameDataController.h"
#include "data/PrefKeys.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "rewards/GotRewarded.h"
#include "services/Velmora.h"

namespace bingo::dialogs {
namespace {
using platform::Engine;
using platform::GameObject;
using services::Velmora;
namespace kit = platform::kit;

// The deadline is both written and checked through this function, so the two times come from the
// same clock as long as the data controller's presence does not change.
platform::DateTime gameNow(Engine& engine) {
  if (const auto* d = data::GameDataController::instance()) return d->curTime();
  return engine.clock().now();
}

// Everything is parented to the returned panel, and callers add their buttons to it too, so
// showPanel can switch a whole page with one setActive.
GameObject* buildPanel(Engine& engine, GameObject& root, const char* name, const char* text,
                       const char* amount) {
  GameObject* panel = kit::object(engine, &root, name, {0, 0, 0});
  kit::sprite(engine, panel, "slot", "dialogs/rewardSlot", {-2.6f, 0.35f, -0.02f}, 1.5f);
  kit::sprite(engine, panel, "ticket", "icons/ticket", {-2.6f, 0.55f, -0.04f}, 1.6f);
  platform::Label* count = kit::label(engine, panel, "amountLabel", amount, {-2.6f, -0.45f, -0.05f},
                                      0.6f, palette::kStarYellow);
  count->setOutline(palette::kInk, 0.07f);
  platform::Label* body = kit::label(engine, panel, "textLabel", text, {1.05f, 0.35f, -0.03f},
                                     0.42f, palette::kCardText, platform::FontFace::Text);
  body->setMaxWidth(4.6f);
  return panel;
}

}  // namespace

void FreeCredits::onEnable() {
  const auto bind = [this](platform::Button* b, void (FreeCredits::*clicked)()) {
    // The member pointer is captured by value because the click comes long after bind has
    // returned.
    if (b != nullptr) b->onClick.add(this, [this, clicked] { (this->*clicked)(); });
  };
  bind(watchVideoFirst, &FreeCredits::watchFirstClicked);
  bind(watchVideoSecond, &FreeCredits::watchSecondClicked);
  bind(getButton, &FreeCredits::getClicked);
  bind(getButton2, &FreeCredits::getClicked);
  Velmora::onFreeCreditsCompleted.add(this, [this] { onVideoCompleted(); });
}

void FreeCredits::onDisable() {
  for (platform::Button* b : {watchVideoFirst, watchVideoSecond, getButton, getButton2}) {
    if (b != nullptr) b->onClick.remove(this);
  }
  // This event is static and outlives the dialog; a listener left here would call into a disabled
  // or destroyed object.
  Velmora::onFreeCreditsCompleted.remove(this);
}

void FreeCredits::watchFirstClicked() {
  if (auto* bridge = Velmora::instance()) bridge->ShowRewardedVideo(Velmora::ENTRANCE_FREE_CREDITS);
}

void FreeCredits::watchSecondClicked() {
  auto* bridge = Velmora::instance();
  if (bridge != nullptr && bridge->IsRewardedVideoAvailable(Velmora::ENTRANCE_FREE_CREDITS)) {
    // The deadline is saved before the video starts, so it remains if the video is never finished.
    // Started at 12:00, it reads 12:10, and a first video completed by then in a later offer pays
    // 4 at once.
    engine().prefs().setString(data::PrefKeys::kDoubleTime,
                               gameNow(engine()).addMinutes(kDoubleWindowMinutes).toString());
    bridge->ShowRewardedVideo(Velmora::ENTRANCE_FREE_CREDITS);
    return;
  }
  // With no second video to show, the player is still owed the first reward, which this panel's
  // button pays through getClicked.
  showPanel(thirdDescription);
}

void FreeCredits::getClicked() {
  // Disabled before paying, so another click during the closing animation cannot add the 4 again
  // or start the second video.
  for (platform::Button* b : {getButton, getButton2, watchVideoSecond}) {
    if (b != nullptr) b->setInteractable(false);
  }
  if (auto* d = data::GameDataController::instance()) d->addTickets(kTickets);
  close();
}

void FreeCredits::onVideoCompleted() {
  // Counts from 1, so the first completion gives 2 and the second gives 3.
  ++stage;
  auto* d = data::GameDataController::instance();
  auto* dialogs = DialogsController::instance();
  if (stage == 2) {
    const std::string stored = engine().prefs().getString(data::PrefKeys::kDoubleTime);
    const auto until = platform::DateTime::parse(stored);
    // The deadline itself still counts: with 12:10 stored, 12:10 pays and 12:11 goes on to the
    // second panel, as does a stored text that does not parse.
    if (until && !(gameNow(engine()) > *until)) {
      if (d != nullptr) d->addTickets(kTickets);
      close();
      if (dialogs != nullptr)
        dialogs->ShowGotRewardedDialog(kTickets, rewards::GotRewarded::kTickets);
      return;
    }
    showPanel(secondDescription);
  } else if (stage == 3) {
    // The 10 replace the 4 and are not added to them: the first completion paid nothing when it
    // led to the second panel.
    if (d != nullptr) d->addTickets(kDoubleTickets);
    if (getButton != nullptr) getButton->setInteractable(false);
    if (watchVideoSecond != nullptr) watchVideoSecond->setInteractable(false);
    close();
    if (dialogs != nullptr) {
      dialogs->ShowGotRewardedDialog(kDoubleTickets, rewards::GotRewarded::kTickets);
    }
  } else {
    showPanel(secondDescription);
  }
}

void FreeCredits::close() {
  // Relies on a BaseDialog on the same object, which buildFreeCredits adds; without one this does
  // nothing.
  if (auto* base = gameObject().getComponent<BaseDialog>()) base->playCloseAnim();
}

void FreeCredits::showPanel(GameObject* panel) {
  for (GameObject* p : {firstDescription, secondDescription, thirdDescription}) {
    // At most one panel stays visible; a null argument would hide all three.
    if (p != nullptr) p->setActive(p == panel);
  }
}

void buildFreeCredits(Engine& engine, GameObject& root) {
  const DialogFrame frame = buildDialogFrame(engine, &root, "Free tickets", 9.0f, 5.8f);
  auto* base = root.addComponent<BaseDialog>();
  base->closeButton = frame.closeButton;
  auto* offer = root.addComponent<FreeCredits>();

  offer->firstDescription = buildPanel(engine, root, "firstDescription",
                                       "Watch a short video\nand get 4 free tickets!", "+4");
  offer->watchVideoFirst = buildButton(engine, offer->firstDescription, "watchVideoFirst",
                                       "Watch video", {0, -1.75f, -0.02f}, ButtonStyle::Blue);

  offer->secondDescription =
      buildPanel(engine, root, "secondDescription",
                 "Your 4 tickets are ready!\nWatch one more video\nto get 10 instead.", "+10");
  offer->getButton = buildButton(engine, offer->secondDescription, "getButton", "Take 4",
                                 {-1.9f, -1.75f, -0.02f}, ButtonStyle::Green);
  offer->watchVideoSecond = buildButton(engine, offer->secondDescription, "watchVideoSecond",
                                        "Get 10", {1.9f, -1.75f, -0.02f}, ButtonStyle::Blue);
  // The second and third panels start hidden, matching the initial stage of 1, and wait for
  // showPanel.
  offer->secondDescription->setActive(false);

  offer->thirdDescription =
      buildPanel(engine, root, "thirdDescription",
                 "No more videos right now.\nTake your 4 free tickets!", "+4");
  offer->getButton2 = buildButton(engine, offer->thirdDescription, "getButton2", "Take 4",
                                  {0, -1.75f, -0.02f}, ButtonStyle::Green);
  offer->thirdDescription->setActive(false);
}

}  // namespace bingo::dialogs
