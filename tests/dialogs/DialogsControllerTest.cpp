/*
 * Drives the dialog stack through a headless engine with simulated taps, back releases and fixed
 * time steps. Opening a dialog hides the one below and shares a single backdrop; closing the top
 * one brings the lower one back, and closing the last removes the backdrop. The fixture loads a
 * scene, creates the manager and counts its events, while sounds and log lines are read from
 * queues that empty on reading. Many checks therefore depend on draining those queues first and on
 * stepping enough frames for an animation to finish.
 */
#include "dialogs/DialogsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogTemplates.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "sound/AudioManager.h"

namespace bingo::dialogs {
namespace {
using platform::Engine;
using platform::GameObject;
using platform::Vec3;
namespace kit = platform::kit;

// One step of simulated time; seconds() relies on there being 60 to the second.
constexpr double kFrame = 1.0 / 60.0;

// A dialog as the game's templates build one: frame, close button, one action button.
void buildTestDialog(GameObject& root) {
  Engine& engine = root.engine();
  const DialogFrame frame = buildDialogFrame(engine, &root, "Test", 7.0f, 5.0f);
  // The dialog needs to be told which button closes it; this has to happen inside the template,
  // before the dialog is in use.
  root.addComponent<BaseDialog>()->closeButton = frame.closeButton;
  buildButton(engine, &root, "okButton", "OK", {0, -1.6f, -0.02f}, ButtonStyle::Green);
}

// A scene behaviour that opens a dialog on a back release when none is open, as the
// lobby opens its exit dialog.
class OpensOnBack : public platform::Behaviour {
 protected:
  void update(float /*dt*/) override {
    auto* dialogs = DialogsController::instance();
    if (engine().input().backReleased() && dialogs->getOpenedDialogsCount() == 0) {
      dialogs->openDialog("Prefabs/Dialogs/exitDialog", dialogs->dialogsScale);
    }
  }
};

class DialogStack : public ::testing::Test {
 protected:
  // Order matters here: templates and openers are registered before anything can ask for them, and
  // the scene is in place before the audio and dialog managers are created.
  DialogStack() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    engine_ = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    registerDialogTemplates(*engine_);
    for (const char* name :
         {"testA", "testB", "exitDialog", "objectivesDialog", "noConnectionDialog",
          "selectCardsDialog", "buyCoinsDialog", "buyCoinsDialogRewarded"}) {
      engine_->registerTemplate(std::string("Prefabs/Dialogs/") + name, buildTestDialog);
    }
    // Two openers as the libraries above define theirs.
    DialogOpeners& openers = DialogOpeners::of(*engine_);
    openers.add(DialogOpener::showSelectCardsDialog,
                DialogOpeners::plain("Prefabs/Dialogs/selectCardsDialog"));
    openers.add(DialogOpener::showNoConnectionDialog,
                DialogOpeners::plain("Prefabs/Dialogs/noConnectionDialog"));
    engine_->registerScene("Lobby", [](Engine& e) { kit::object(e, nullptr, "lobby"); });
    engine_->registerScene("Other", [](Engine& e) { kit::object(e, nullptr, "other"); });
    engine_->loadScene("Lobby");
    // loadScene only requests the change. Applying it now keeps it from happening in the first
    // frame, after the objects below exist.
    engine_->applyPendingSceneLoad();
    kit::object(*engine_, nullptr, "AudioManager")->addComponent<sound::AudioManager>();
    manager = makeManager();
    // These two events are static and outlive the fixture, so the destructor must remove both
    // listeners; one left behind would write to a dead object in a later test.
    BaseDialog::onDialogShowCompleted.add(this, [this] { ++showCompleted; });
    DialogsController::OnObjectivesDialogClosed.add(this, [this] { ++objectivesClosed; });
    // Lets the new objects settle, then throws away the sounds and lines of the setup so that
    // tests count from zero.
    frames(1);
    engine_->audio().takePlayed();
    platform::Log::takeRecent();
  }
  ~DialogStack() override {
    BaseDialog::onDialogShowCompleted.remove(this);
    DialogsController::OnObjectivesDialogClosed.remove(this);
    // The engine goes while the echo is still off, so lines logged during teardown stay off the
    // console.
    engine_.reset();
    platform::Log::setEchoToStderr(true);
  }

  Engine& engine() { return *engine_; }
  DialogsController* makeManager() {
    return kit::object(*engine_, nullptr, "DialogsController")->addComponent<DialogsController>();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  // Adding a half before the cut rounds to the nearest frame: 0.3 s gives 18.5 and so 18 frames,
  // even if the product falls slightly under 18.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  GameObject* open(const std::string& name) {
    return manager->openDialog("Prefabs/Dialogs/" + name, manager->dialogsScale);
  }
  // Tests keep ids because a GameObject pointer must not be used once the object is destroyed.
  [[nodiscard]] bool alive(GameObject::Id id) const { return engine_->objectById(id) != nullptr; }

  // A press and a release on a world point, through the input queue, one frame each.
  void tapAt(Vec3 world) {
    // Taps go in as screen pixels, so they pass through the same hit testing as real ones and can
    // be blocked by whatever lies in front. A tap costs two frames of simulated time.
    float px = 0, py = 0;
    engine_->camera().worldToScreen(world, px, py);
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(1);
  }
  // The button's position is read at the moment of the call, so the dialog should be at rest on
  // screen.
  void tapCloseOf(GameObject* dialog) { tapAt(dialog->find("closeButton")->worldPosition()); }
  void pressBack() {
    engine_->input().queueBack();
    frames(1);
  }

  // A destroyed object can still be listed among the roots for a while, so those already being
  // destroyed are left out.
  [[nodiscard]] int backdrops() const {
    const auto roots = engine_->roots();
    return static_cast<int>(std::count_if(roots.begin(), roots.end(), [](GameObject* o) {
      return o->name() == "modal(Clone)" && !o->isDestroying();
    }));
  }
  // Swipes heard since the last call.
  int swipes() {
    // takePlayed empties the list, which is why tests also call swipes() just to reset the count.
    const auto played = engine_->audio().takePlayed();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [](const auto& clip) {
      return clip.first == "Audio/SFX/swipe";
    }));
  }
  // Counts whole lines that are equal to the text, not lines that contain it.
  static int linesWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

  std::unique_ptr<Engine> engine_;
  DialogsController* manager = nullptr;
  int showCompleted = 0;
  int objectivesClosed = 0;
};

void expectAt(const GameObject& o, Vec3 p) {
  EXPECT_NEAR(o.localPosition().x, p.x, 1e-3f) << o.name();
  EXPECT_NEAR(o.localPosition().y, p.y, 1e-3f) << o.name();
  EXPECT_NEAR(o.localPosition().z, p.z, 1e-3f) << o.name();
}

TEST_F(DialogStack, ShowsOnlyTheNewestDialogAndBringsTheOneBelowBack) {
  GameObject* a = open("testA");
  const GameObject::Id aId = a->id();
  a->setLocalPosition({15, 0.5f, -7});  // off the centre line: showing again recentres it
  EXPECT_EQ(backdrops(), 1);
  EXPECT_EQ(swipes(), 1);

  // It waits 0.3 s, then slides in for 0.5 s, keeping its height.
  seconds(0.3);
  EXPECT_NEAR(a->localPosition().x, 15.0f, 1e-3f);
  EXPECT_EQ(showCompleted, 0);
  seconds(0.5);
  expectAt(*a, {0, 0.5f, -7});
  EXPECT_EQ(showCompleted, 1);

  // Opening b sends a back to x = 15 over half a second and then deactivates it, while b goes
  // through its own wait and slide, 0.8 s in all.
  GameObject* b = open("testB");
  const GameObject::Id bId = b->id();
  EXPECT_EQ(backdrops(), 1) << "the second dialog shares the backdrop";
  seconds(0.5);
  expectAt(*a, {15, 0.5f, -7});
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  seconds(0.3);
  EXPECT_EQ(showCompleted, 2);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 2);
  // Discards the swipe of opening b, so the next count covers the close alone.
  swipes();

  tapCloseOf(b);
  int waited = 0;
  // The length of the closing animation is not fixed by the test; it polls for up to 60 frames,
  // one second, and goes on from the very frame in which a returns.
  while (!a->activeSelf() && waited < 60) {
    frames(1);
    ++waited;
  }
  ASSERT_TRUE(a->activeSelf());
  EXPECT_FALSE(alive(bId));
  EXPECT_EQ(swipes(), 1);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 1);
  EXPECT_EQ(backdrops(), 1);
  // Counted from the moment a became active: at 0.2 s it must still be moving and at 0.4 s it must
  // have arrived.
  seconds(0.2);
  EXPECT_GT(a->localPosition().x, 0.05f) << "still sliding back";
  seconds(0.2);
  // The height is now 0, not the 0.5 set at the start: coming back recentres the dialog, whereas
  // its first entry kept the height.
  expectAt(*a, {0, 0, -7});

  tapCloseOf(a);
  seconds(0.4);
  EXPECT_FALSE(alive(aId));
  EXPECT_EQ(backdrops(), 0);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
}

TEST_F(DialogStack, AHiddenDialogIgnoresItsCloseButton) {
  GameObject* a = open("testA");
  const GameObject::Id aId = a->id();
  seconds(1.0);
  open("testB");
  seconds(1.0);
  ASSERT_FALSE(a->activeSelf());
  // Invoked directly, past the input queue, so the refusal has to come from the dialog itself and
  // not from hit testing.
  a->find("closeButton")->getComponent<platform::Button>()->onClick.invoke();
  seconds(1.0);
  EXPECT_TRUE(alive(aId));
  EXPECT_EQ(manager->getOpenedDialogsCount(), 2);
}

TEST_F(DialogStack, ASecondTapDuringTheCloseAnimationDoesNothing) {
  GameObject* a = open("testA");
  seconds(1.0);
  GameObject* b = open("testB");
  seconds(1.0);
  swipes();

  // Saved up front because the dialog slides away after the first tap; the second lands where the
  // button used to be.
  const Vec3 close = b->find("closeButton")->worldPosition();
  tapAt(close);
  EXPECT_FALSE(b->find("closeButton")->getComponent<platform::Button>()->interactable());
  tapAt(close);
  seconds(1.0);
  // One swipe and one dialog left show that the second tap neither restarted the close nor carried
  // on to remove a.
  EXPECT_EQ(swipes(), 1);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 1);
  EXPECT_EQ(manager->topDialog(), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(backdrops(), 1);
}

TEST_F(DialogStack, BackKeyClosesTheTopDialogUnlessItIsTheNoConnectionOne) {
  GameObject* a = open("testA");
  seconds(1.0);
  const GameObject::Id bId = open("testB")->id();
  seconds(1.0);

  pressBack();
  seconds(0.5);
  EXPECT_FALSE(alive(bId));
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(manager->getOpenedDialogsCount(), 1);

  // This one opens on top of a, which stays in the stack, so the count below is 2 and must remain
  // so after the back key.
  GameObject* offline = manager->showNoConnectionDialog();
  ASSERT_NE(offline, nullptr);
  seconds(1.0);
  pressBack();
  seconds(1.0);
  EXPECT_EQ(manager->topDialog(), offline);
  EXPECT_FALSE(offline->getComponent<BaseDialog>()->closing());
  EXPECT_EQ(manager->getOpenedDialogsCount(), 2);
}

TEST_F(DialogStack, ABackReleaseIsActedOnOnce) {
  // The scene's behaviour may update before or after the manager's.
  for (const bool sceneFirst : {false, true}) {
    SCOPED_TRACE(sceneFirst ? "scene updates first" : "manager updates first");
    if (sceneFirst) {
      // The old manager must be gone before a new one is made, since a second one alongside a live
      // one is destroyed. Creating the new one after the scene's object is what reverses the
      // update order.
      engine().destroy(&manager->gameObject());
      frames(1);
    }
    GameObject* scene = kit::object(engine(), nullptr, "sceneManager");
    scene->addComponent<OpensOnBack>();
    if (sceneFirst) manager = makeManager();
    frames(1);

    pressBack();
    seconds(1.0);
    ASSERT_EQ(manager->getOpenedDialogsCount(), 1) << "the scene opened its exit dialog";
    GameObject* exit = manager->topDialog();
    EXPECT_EQ(exit->name(), "exitDialog(Clone)");
    // Had the manager also acted on the release that opened this dialog, it would be closing or
    // gone by now.
    EXPECT_FALSE(exit->getComponent<BaseDialog>()->closing());
    expectAt(*exit, {0, 0, -7});

    // The next release closes it, and the scene does not open another.
    pressBack();
    seconds(1.0);
    EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
    EXPECT_EQ(backdrops(), 0);
    // Takes the scene's behaviour away, so the next round has only one listener for the back key.
    engine().destroy(scene);
    frames(1);
  }
}

TEST_F(DialogStack, ObjectivesClosedIsRaisedOnceByEveryPathThroughRemoval) {
  struct Case {
    const char* how;
    std::function<void(GameObject*)> close;
    int raised;
  };
  // Closing by button, by back key or by removal from the stack raises the event once. Destroying
  // the whole stack raises nothing. In the direct case the test destroys the object itself,
  // because removal only takes it off the stack.
  const Case cases[] = {
      {"close button", [this](GameObject* d) { tapCloseOf(d); }, 1},
      {"back key", [this](GameObject*) { pressBack(); }, 1},
      {"removed directly",
       [this](GameObject* d) {
         manager->removeOpenedDialog(d);
         engine().destroy(d);
       },
       1},
      {"destroyed with the stack", [this](GameObject*) { manager->destoyOpenedDialog(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    objectivesClosed = 0;
    GameObject* dialog = manager->openDialog("Prefabs/Dialogs/objectivesDialog", 0.8f);
    seconds(1.0);
    // Clears the lines logged while opening, so what is counted afterwards belongs to the close.
    platform::Log::takeRecent();
    c.close(dialog);
    seconds(1.0);
    EXPECT_EQ(objectivesClosed, c.raised);
    // The log line goes with the event, so both are held to the same count.
    EXPECT_EQ(linesWith(platform::Log::takeRecent(), "Closed Objectives"), c.raised);
    EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
    EXPECT_EQ(backdrops(), 0);
  }
}

TEST_F(DialogStack, RemoveAllForgetsTheStackButLeavesItOnScreen) {
  const GameObject::Id a = open("testA")->id();
  const GameObject::Id b = open("testB")->id();
  seconds(1.0);
  // Only the bookkeeping is cleared: both objects and the backdrop stay, unlike with
  // destoyOpenedDialog in the next test.
  manager->removeAllOpenedDialogs();
  frames(1);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
  EXPECT_TRUE(alive(a));
  EXPECT_TRUE(alive(b));
  EXPECT_EQ(backdrops(), 1);

  // A dialog opened afterwards does not stack a second backdrop on the first.
  open("testA");
  EXPECT_EQ(backdrops(), 1);

  // The backdrop goes even though it was first put up for dialogs the manager has since forgotten.
  manager->destoyOpenedDialog();
  frames(1);
  EXPECT_EQ(backdrops(), 0);
  // Clearing an already empty stack must be harmless.
  manager->removeAllOpenedDialogs();
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
}

TEST_F(DialogStack, DestroyTakesEveryDialogAndTheBackdrop) {
  const GameObject::Id a = open("testA")->id();
  const GameObject::Id b = open("testB")->id();
  // Only one frame has passed of the 0.3 s wait, so both dialogs are destroyed in mid-opening and
  // no pending animation may bring them back.
  frames(1);
  manager->destoyOpenedDialog();
  frames(1);
  EXPECT_FALSE(alive(a));
  EXPECT_FALSE(alive(b));
  EXPECT_EQ(backdrops(), 0);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
}

TEST_F(DialogStack, OpenersScaleLogAndSwipe) {
  GameObject* cards = manager->showSelectCardsDialog();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->localScale(), (Vec3{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(linesWith(platform::Log::takeRecent(), "name === selectCardsDialog(Clone)"), 1);
  EXPECT_EQ(swipes(), 1);

  // An extreme scale is applied exactly as given, with no lower limit.
  GameObject* tiny = manager->openDialog("Prefabs/Dialogs/testA", 0.0094f);
  EXPECT_EQ(tiny->localScale(), (Vec3{0.0094f, 0.0094f, 0.0094f}));
  swipes();
  platform::Log::takeRecent();

  // No library defined it: one line, nothing on the stack, nothing heard.
  EXPECT_EQ(manager->showRoundOverDialog(), nullptr);
  EXPECT_EQ(platform::Log::takeRecent(),
            std::vector<std::string>{"showRoundOverDialog: no such dialog in this game yet"});
  // The two dialogs opened above are still counted; the failed opener added none.
  EXPECT_EQ(manager->getOpenedDialogsCount(), 2);
  EXPECT_EQ(swipes(), 0);
}

TEST_F(DialogStack, RewardedTemplateOnlyWhenAVideoIsThereForThatEntrance) {
  struct Case {
    const char* how;
    std::function<bool(const std::string&)> hook;
    const char* opened;
  };
  // An empty hook stands for having no source of videos and leads to the plain template. The last
  // case has a video, but for another entrance, so the manager must pass on "freeCoins" and not
  // merely ask whether any video exists.
  const Case cases[] = {
      {"no bridge", {}, "buyCoinsDialog(Clone)"},
      {"video for coins", [](const std::string& e) { return e == "freeCoins"; },
       "buyCoinsDialogRewarded(Clone)"},
      {"video elsewhere", [](const std::string& e) { return e == "freeKeys"; },
       "buyCoinsDialog(Clone)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine().hooks().isVideoAvailable = c.hook;
    GameObject* d =
        manager->openRewardableDialog("Prefabs/Dialogs/buyCoinsDialog",
                                      "Prefabs/Dialogs/buyCoinsDialogRewarded", "freeCoins", 0.8f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name(), c.opened);
    // Empties the stack, so each case opens its dialog with nothing beneath it.
    manager->destoyOpenedDialog();
    frames(1);
  }
}

TEST_F(DialogStack, TheBackdropSwallowsTouchesForTheSceneBehindIt) {
  const platform::Camera& cam = engine().camera();
  int clicks = 0;
  std::vector<platform::Button*> buttons;
  // One button sits below the panel and one in the top left corner of the view. Neither is covered
  // by the dialog itself, so only the backdrop can stop the taps, and it has to reach the edges.
  for (const Vec3 pos : {Vec3{0, -3.5f, 0}, Vec3{cam.left() + 0.3f, cam.top() - 0.3f, 0}}) {
    auto* button = kit::object(engine(), nullptr, "sceneButton", pos)
                       ->addComponent<platform::Button>(0.5f, 0.5f);
    button->onClick.add(this, [&clicks] { ++clicks; });
    buttons.push_back(button);
  }
  auto tapAll = [&] {
    for (auto* b : buttons) tapAt(b->gameObject().worldPosition());
  };
  // Shows first that both buttons do respond; without this, the unchanged count under the dialog
  // would mean little.
  tapAll();
  EXPECT_EQ(clicks, 2);

  GameObject* a = open("testA");
  seconds(1.0);
  tapAll();
  EXPECT_EQ(clicks, 2);

  // The dialog's own buttons sit in front of the backdrop.
  int ok = 0;
  // Hooked up only for this check; it shows that the backdrop blocks what is behind it and not the
  // dialog in front.
  a->find("okButton")->getComponent<platform::Button>()->onClick.add(this, [&ok] { ++ok; });
  tapAt(a->find("okButton")->worldPosition());
  EXPECT_EQ(ok, 1);

  tapCloseOf(a);
  seconds(0.5);
  // With the backdrop gone both buttons respond again, which takes the count from 2 to 4.
  tapAll();
  EXPECT_EQ(clicks, 4);
}

TEST_F(DialogStack, OneManagerForTheWholeRun) {
  GameObject* second = kit::object(engine(), nullptr, "DialogsController");
  const GameObject::Id secondId = second->id();
  second->addComponent<DialogsController>();
  // One frame is enough for the newcomer to be removed together with its object, and the first
  // manager stays the registered instance.
  frames(1);
  EXPECT_FALSE(alive(secondId));
  EXPECT_EQ(DialogsController::instance(), manager);

  // The manager outlives the scene; the dialogs go with it.
  open("testA");
  seconds(1.0);
  engine().loadScene("Other");
  // The scene change takes effect during this step, and the stack must be empty straight after it,
  // with no entries for dialogs that went with the old scene.
  frames(1);
  EXPECT_EQ(DialogsController::instance(), manager);
  EXPECT_EQ(manager->getOpenedDialogsCount(), 0);
  EXPECT_EQ(backdrops(), 0);
  pressBack();  // nothing left to close
  open("testA");
  // A new backdrop has to appear, so the manager may not go on relying on the one lost with the
  // scene.
  EXPECT_EQ(backdrops(), 1);
}

}  // namespace
}  // namespace bingo::dialogs
