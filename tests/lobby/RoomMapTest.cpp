/*
 * Drives the lobby's room map in a headless engine and checks which room it centres, how arrows,
 * swipes and taps move it, and what a tap on a room leads to. Lobby does the set-up: it writes a
 * menu file from a list of unlock levels, creates the game's controllers, gives the player a level
 * and opens the scene. The tests then queue touches at screen points, step frames until slides are
 * over, and compare the controller's state with where the rooms stand. The controllers are reached
 * through static instances, so each test, or each case in a loop, builds a Lobby of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../data/TempDir.h"
#include "data/GameDataController.h"
#include "data/ProgressDataParser.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuItem.h"
#include "lobby/MainMenuParser.h"
#include "lobby/RoomMapTemplates.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
namespace fs = std::filesystem;
using platform::Engine;
using platform::GameObject;
using platform::Vec3;

// Length of one engine step in seconds. All waiting is counted in these steps, so no test depends
// on real time.
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kSwipeSound = "Audio/SFX/swipe";

// A menu file with one room per unlock level: room i has theme i + 1 and multiplier
// i + 1.
std::string menuFile(const std::vector<int>& unlockLevels) {
  std::string text = "<mainMenu>\n";
  // For {1, 5} the second item gets theme 2, multiplier 2 and unlockedOn 5. An empty list still
  // gives a valid menu with no items, which is not the same as having no menu file.
  for (std::size_t i = 0; i < unlockLevels.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    text += "  <item type=\"1\" spriteName=\"rooms/room_" + n + "\" position=\"" + n +
            "\" themeId=\"" + n + "\" unlockedOn=\"" + std::to_string(unlockLevels[i]) +
            "\" multiplier=\"" + n + "\"/>\n";
  }
  return text + "</mainMenu>\n";
}

// The game's assets with a menu file of the test's own (none when `menu` is empty).
void makeAssets(const fs::path& dir, const std::string& menu) {
  const fs::path real = BINGO_TEST_ASSETS;
  // Everything but the xml folder is linked whole. That folder is made anew, because writing
  // menu.xml through a link to it would change the real assets.
  for (const auto& entry : fs::directory_iterator(real)) {
    if (entry.path().filename() != "xml")
      fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  fs::create_directories(dir / "xml" / "mainMenu");
  fs::create_symlink(real / "xml" / "progressData.xml", dir / "xml" / "progressData.xml");
  // The stream is a temporary, so the file is closed and complete when this statement ends, before
  // any engine reads it.
  if (!menu.empty()) std::ofstream(dir / "xml" / "mainMenu" / "menu.xml") << menu;
}

// A headless run that went through the splash's readers and then opened the lobby with
// the player at `level`.
class Lobby {
 public:
  Lobby(const std::vector<int>& unlockLevels, int level, bool withMenuFile = true) {
    // The log outlives a single test. Emptying it here means that messages read later come from
    // this run.
    platform::Log::setEchoToStderr(false);
    (void)platform::Log::takeRecent();
    makeAssets(assets_.path(), withMenuFile ? menuFile(unlockLevels) : std::string());
    platform::EngineConfig config;
    config.seed = 7;
    config.assetDir = assets_.path();
    engine_ = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    Engine& e = *engine_;
    // The templates, the hook and the scenes are registered before any scene is loaded, as
    // building the map and opening a dialog draw on them.
    dialogs::registerDialogTemplates(e);
    registerRoomMapTemplates(e);
    e.hooks().isUnlockedOnLevel = MainMenuController::isUnlockedOnLevel;
    e.registerScene("MainMenu", [](Engine& s) {
      buildRoomMap(s, platform::kit::object(s, nullptr, "mainMenu"));
    });
    // One bare object is enough here: the tests only ask whether this scene was reached.
    e.registerScene("SelectCardsScene",
                    [](Engine& s) { platform::kit::object(s, nullptr, "selectCards"); });
    e.createObject("GameDataController")->addComponent<data::GameDataController>();
    e.createObject("AudioManager")->addComponent<sound::AudioManager>();
    e.createObject("DialogsController")->addComponent<dialogs::DialogsController>();
    e.createObject("ProgressDataParser")->addComponent<data::ProgressDataParser>();
    e.createObject("MainMenuParser")->addComponent<MainMenuParser>();
    // A frame passes with the parsers in place before the next line asks for the level table.
    e.step(kFrame);
    // The lowest experience that belongs to the level, so the player has just reached it.
    data().setUserExperience(data().getLevelExpData(level).minExp);
    openLobby();
  }

  void openLobby() {
    // loadScene only asks for the change. Applying it at once makes the new scene the one that
    // gets the next frame.
    engine_->loadScene("MainMenu");
    engine_->applyPendingSceneLoad();
    engine_->step(kFrame);  // the map builds its strip at the start of this frame
  }

  [[nodiscard]] Engine& engine() { return *engine_; }
  [[nodiscard]] data::GameDataController& data() { return *data::GameDataController::instance(); }
  [[nodiscard]] MainMenuController& map() { return *MainMenuController::instance(); }
  [[nodiscard]] MainMenuItem& room(std::size_t i) { return *map().menuItemsList.at(i); }
  [[nodiscard]] int openDialogs() {
    return dialogs::DialogsController::instance()->getOpenedDialogsCount();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }
  // Rounds to the nearest whole frame: 0.4 s is 24 frames, 1 s is 60. Plain truncation could lose
  // a frame when the division falls just short of a whole number.
  void advance(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

  [[nodiscard]] std::pair<float, float> screenOf(Vec3 world) {
    float px = 0;
    float py = 0;
    engine_->camera().worldToScreen(world, px, py);
    return {px, py};
  }

  // Press and release at a world point, a frame each, after checking what takes it.
  void tapAt(Vec3 world, const GameObject& expected) {
    // The object is compared by address, so a touch that something else covers fails here with
    // that object's name. The check does not stop the test, and the tap is sent either way.
    const auto [px, py] = screenOf(world);
    const platform::HitArea* hit = engine_->hitTest(px, py);
    EXPECT_TRUE(hit != nullptr && &hit->gameObject() == &expected)
        << "the tap would land on " << (hit != nullptr ? hit->gameObject().name() : "nothing");
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(1);
  }
  void tap(const GameObject& target) { tapAt(target.worldPosition(), target); }

  // Press at a world point, drag `dx` screen pixels sideways over two frames, release.
  void swipe(Vec3 from, float dx) {
    // The full distance arrives only with the release; the move before it covers half. A swipe of
    // 71 is thus at 35.5 after the move and passes 70 only on release.
    const auto [px, py] = screenOf(from);
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueMove(px + dx / 2, py);
    frames(1);
    engine_->input().queueRelease(px + dx, py);
    frames(1);
  }
  // On the swipe band, between the centred room and its left neighbour.
  [[nodiscard]] Vec3 bandPoint() {
    // Raised above the left arrow so that the press lands beside the button and not on it. The
    // arrow keeps its place while hidden, so the point can be used at either end of the strip.
    return map().leftButton->gameObject().worldPosition() + Vec3{0, 1.2f, 0};
  }
  void swipeOnCentre(float dx) {
    swipe(room(static_cast<std::size_t>(centre())).gameObject().worldPosition(), dx);
  }

  // The controller's own index. It is checked together with roomAtCentre(), which goes by the
  // rooms' positions, so that an index that changed without its rooms moving would show.
  [[nodiscard]] int centre() { return map().centerItemIndex; }
  // The room standing at the centre of the strip, as the player sees it.
  [[nodiscard]] int roomAtCentre() {
    for (std::size_t i = 0; i < map().menuItemsList.size(); ++i) {
      if (std::fabs(room(i).gameObject().localPosition().x - MainMenuController::kCentreX) < 1e-3f)
        return static_cast<int>(i);
    }
    // No room is within 0.001 of the centre: the strip is empty or still sliding.
    return -1;
  }
  // Counts the swipe clips played since the last call. Reading empties the engine's list of played
  // sounds, so tests call this once and drop the result to start a fresh count.
  [[nodiscard]] int swipeSounds() {
    int count = 0;
    for (const auto& [clip, at] : engine_->audio().takePlayed()) count += clip == kSwipeSound;
    return count;
  }
  [[nodiscard]] GameObject& arrow(bool right) {
    return right ? map().rightButton->gameObject() : map().leftButton->gameObject();
  }
  // Not the opposite of arrowHidden(): while an arrow is growing or shrinking both can be false.
  // Tests therefore ask for the state they expect and never negate the other.
  [[nodiscard]] bool arrowShown(bool right) {
    const platform::Button* b = right ? map().rightButton : map().leftButton;
    return b->enabled() && b->interactable() && arrow(right).localScale().x > 0.99f;
  }
  [[nodiscard]] bool arrowHidden(bool right) {
    const platform::Button* b = right ? map().rightButton : map().leftButton;
    return !b->enabled() && arrow(right).localScale().x == 0.0f;
  }

 private:
  // Declared before the engine so that it is destroyed after it: the asset folder outlasts the
  // engine that reads from it.
  data::testing::TempDir assets_;
  std::unique_ptr<Engine> engine_;
};

// One menu, the player's level and the strip expected from them. `centred` counts from 0, `locked`
// has one entry per room, and the arrow flags say whether each arrow is shown.
struct CentringCase {
  const char* name;
  std::vector<int> unlockLevels;
  int level;
  int centred;
  std::vector<bool> locked;
  bool leftArrow;
  bool rightArrow;
};

// The centre is the last room before the first locked one. With {1, 4, 2} at level 3, room 2 is
// open, but locked room 1 ends the run, so room 0 is centred. With {3, 4} at level 1 the run is
// empty and the index falls back to 0.
TEST(RoomMap, CentresTheLastRoomOfTheLeadingPlayableRun) {
  const CentringCase cases[] = {
      {"1,1,3,5 at 3", {1, 1, 3, 5}, 3, 2, {false, false, false, true}, true, true},
      {"1,4,2 at 3: the run stops at the locked second room",
       {1, 4, 2},
       3,
       0,
       {false, true, false},
       false,
       true},
      {"all unlocked", {1, 2, 4}, 9, 2, {false, false, false}, true, false},
      {"a first room that opens late is still the centre", {3, 4}, 1, 0, {true, true}, false, true},
      {"a single room", {1}, 1, 0, {false}, false, false},
  };
  for (const CentringCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lobby lobby(c.unlockLevels, c.level);
    ASSERT_EQ(lobby.map().menuItemsList.size(), c.unlockLevels.size());
    EXPECT_EQ(lobby.data().themesCount, static_cast<int>(c.unlockLevels.size()));
    EXPECT_EQ(lobby.centre(), c.centred);
    EXPECT_EQ(lobby.roomAtCentre(), c.centred);
    for (std::size_t i = 0; i < c.unlockLevels.size(); ++i) {
      MainMenuItem& room = lobby.room(i);
      SCOPED_TRACE("room " + std::to_string(i));
      // The index is made signed before the subtraction, since rooms left of the centre need a
      // negative offset: room 0 with room 2 centred stands at -2 spacings.
      EXPECT_NEAR(
          room.gameObject().localPosition().x,
          MainMenuController::kCentreX + MainMenuController::kItemSpacing *
                                             static_cast<float>(static_cast<int>(i) - c.centred),
          1e-3f);
      // Being centred is what counts, not being open: in the {3, 4} case room 0 is locked and
      // still enabled, so that a tap can tell the player about it.
      EXPECT_EQ(room.enabled, static_cast<int>(i) == c.centred);
      EXPECT_EQ(room.itemSprite->spriteName(), "rooms/room_" + std::to_string(i + 1));
      EXPECT_EQ(room.keySprite->gameObject().activeInHierarchy(), c.locked[i]);
      const platform::Color grey{128, 128, 128, 255};
      EXPECT_EQ(room.itemSprite->color(), c.locked[i] ? grey : platform::Color::white());
      EXPECT_EQ(room.levelLabel->text(), std::to_string(c.unlockLevels[i]));
    }
    EXPECT_EQ(c.leftArrow ? lobby.arrowShown(false) : lobby.arrowHidden(false), true);
    EXPECT_EQ(c.rightArrow ? lobby.arrowShown(true) : lobby.arrowHidden(true), true);
  }
}

TEST(RoomMap, StartsTheLobbyMusicAndNamesEachRoomOnItsRibbon) {
  // The menu file holds no room names, so the ribbon's text comes from elsewhere in the game. The
  // second room is locked at level 1 and is named all the same.
  Lobby lobby({1, 2}, 1);
  EXPECT_EQ(lobby.engine().audio().musicPath(), "Audio/Music/MainTheme");
  EXPECT_EQ(lobby.room(0).nameLabel->text(), "Farm");
  EXPECT_EQ(lobby.room(1).nameLabel->text(), "Dino Land");
}

// The limit itself is not enough: 70 stays put and 71 moves, in both directions.
TEST(RoomMap, ASwipeMustTravelMoreThanSeventyPixels) {
  const struct {
    float pixels;
    bool onRoom;
    bool moves;
  } cases[] = {{69, false, false},  {70, false, false}, {71, false, true},
               {-69, false, false}, {-71, false, true}, {71, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixels) + (c.onRoom ? " from the centred room" : ""));
    Lobby lobby({1, 1, 1}, 1);  // the middle room has a room on each side
    // All three rooms are open, so the map starts on room 2; one step left puts room 1 in the
    // centre.
    lobby.tap(lobby.arrow(false));
    lobby.advance(1.0);
    ASSERT_EQ(lobby.centre(), 1);
    (void)lobby.swipeSounds();

    if (c.onRoom) {
      lobby.swipeOnCentre(c.pixels);
    } else {
      lobby.swipe(lobby.bandPoint(), c.pixels);
    }
    lobby.advance(0.4);
    // A swipe that starts on the centred room does not open it too.
    ASSERT_EQ(lobby.engine().sceneName(), "MainMenu");
    // Dragging left brings the next room on the right to the centre.
    const int expected = c.moves ? (c.pixels < 0 ? 2 : 0) : 1;
    EXPECT_EQ(lobby.centre(), expected);
    EXPECT_EQ(lobby.roomAtCentre(), expected);
    // Exactly one sound per move also shows that a single swipe does not slide the strip twice.
    EXPECT_EQ(lobby.swipeSounds(), c.moves ? 1 : 0);
  }
}

TEST(RoomMap, ASwipeTowardAnEndIsDroppedAndTheNextTouchJudgedAfresh) {
  Lobby lobby({1, 1, 1}, 1);
  ASSERT_EQ(lobby.centre(), 2);
  (void)lobby.swipeSounds();
  lobby.swipe(lobby.bandPoint(), -150);  // toward the right end: nothing lies beyond
  lobby.advance(0.4);
  EXPECT_EQ(lobby.centre(), 2);
  EXPECT_EQ(lobby.swipeSounds(), 0);
  // The dropped swipe is not left pending, where the next touch could set it off.
  EXPECT_FALSE(lobby.map().canSwipe);

  // A short drag is no swipe, whatever came before it.
  lobby.swipe(lobby.bandPoint(), 20);
  lobby.advance(0.4);
  EXPECT_EQ(lobby.centre(), 2);

  lobby.swipe(lobby.bandPoint(), 150);
  lobby.advance(0.4);
  EXPECT_EQ(lobby.centre(), 1);
  EXPECT_EQ(lobby.roomAtCentre(), 1);
}

TEST(RoomMap, ASwipeMustStartOnTheMap) {
  Lobby lobby({1, 1, 1}, 1);
  // High above the strip nothing of the map is hit.
  lobby.swipe({0, 4.2f, 0}, 120);
  lobby.advance(0.4);
  EXPECT_EQ(lobby.centre(), 2);
  // The same 120 pixels now move the strip, so it was the starting point and not the distance that
  // stopped the first swipe.
  lobby.swipe(lobby.bandPoint(), 120);
  lobby.advance(0.4);
  EXPECT_EQ(lobby.centre(), 1);
}

TEST(RoomMap, ArrowsSlideOneRoomAndHideAtTheEnds) {
  // Only room 0 is open at level 1, so the arrows here step on to locked rooms, which they may do.
  Lobby lobby({1, 2, 3}, 1);
  ASSERT_EQ(lobby.centre(), 0);
  EXPECT_TRUE(lobby.arrowHidden(false));

  lobby.tap(lobby.arrow(true));
  EXPECT_FALSE(lobby.map().canMove);
  // A second tap during the slide is ignored.
  lobby.tap(lobby.arrow(true));
  lobby.advance(1.0);
  EXPECT_TRUE(lobby.map().canMove);
  // One step and not two: the tap made during the slide was not kept for later.
  EXPECT_EQ(lobby.centre(), 1);
  EXPECT_EQ(lobby.roomAtCentre(), 1);
  // Only the centred room answers taps once the slide is over.
  EXPECT_FALSE(lobby.room(0).enabled);
  EXPECT_TRUE(lobby.room(1).enabled);
  EXPECT_TRUE(lobby.arrowShown(false));
  EXPECT_TRUE(lobby.arrowShown(true));

  lobby.tap(lobby.arrow(true));
  lobby.advance(1.0);
  EXPECT_EQ(lobby.centre(), 2);
  EXPECT_TRUE(lobby.arrowHidden(true));

  lobby.tap(lobby.arrow(false));
  lobby.advance(1.0);
  EXPECT_EQ(lobby.centre(), 1);
  EXPECT_TRUE(lobby.arrowShown(true));
  // Three slides, three sounds. The ignored tap made none, and neither did opening the lobby, as
  // nothing was read before this.
  EXPECT_EQ(lobby.swipeSounds(), 3);
}

TEST(RoomMap, ATapOnASideRoomDoesNothing) {
  Lobby lobby({1, 1, 1}, 1);
  ASSERT_EQ(lobby.centre(), 2);
  // Room 1 is the left neighbour of the centred room 2. The point below is half its scaled width
  // to the right of its middle, less 0.4 to stay inside the edge.
  MainMenuItem& left = lobby.room(1);
  // Its inner edge, the part that peeks in at the side of the screen.
  const Vec3 edge = left.gameObject().worldPosition() +
                    Vec3{left.button->width() * left.gameObject().worldScale().x / 2 - 0.4f, 0, 0};
  lobby.tapAt(edge, left.gameObject());
  lobby.advance(0.5);
  EXPECT_EQ(lobby.centre(), 2);
  EXPECT_EQ(lobby.roomAtCentre(), 2);
  EXPECT_EQ(lobby.engine().sceneName(), "MainMenu");
  // Room 1 carries theme 2 and multiplier 2, so a 1 in both shows that the tap stored nothing.
  EXPECT_EQ(lobby.data().selectedThemeId, 1);
  EXPECT_EQ(lobby.data().themeMultiplier, 1);
}

TEST(RoomMap, ATapOnTheCentredOpenRoomStoresItAndGoesToCardSelection) {
  Lobby lobby({1, 2, 9}, 4);
  ASSERT_EQ(lobby.centre(), 1);
  lobby.tap(lobby.room(1).gameObject());
  // The tap asks for the scene, and one more frame lets the change take place.
  lobby.frames(1);
  EXPECT_EQ(lobby.engine().sceneName(), "SelectCardsScene");
  EXPECT_EQ(lobby.data().selectedThemeId, 2);
  EXPECT_EQ(lobby.data().themeMultiplier, 2);
}

TEST(RoomMap, TheCentredLockedRoomNamesTheLevelThatOpensIt) {
  // Room 1 is locked at level 2, so the map opens on room 0 and the arrow has to bring the locked
  // room to the centre.
  Lobby lobby({1, 5}, 2);
  lobby.tap(lobby.arrow(true));
  lobby.advance(1.0);
  ASSERT_EQ(lobby.centre(), 1);

  lobby.tap(lobby.room(1).gameObject());
  EXPECT_EQ(lobby.engine().sceneName(), "MainMenu");
  ASSERT_EQ(lobby.openDialogs(), 1);
  GameObject* dialog = dialogs::DialogsController::instance()->topDialog();
  EXPECT_EQ(dialog->name(), "lockedDialog(Clone)");
  EXPECT_EQ(dialog->find("descriptionLabel")->getComponent<platform::Label>()->text(),
            "You should reach level 5 to play this room");
  EXPECT_EQ(lobby.data().selectedThemeId, 1);

  lobby.advance(1.0);  // slid in
  lobby.tap(*dialog->find("okButton"));
  // The count is read only after the dialog has had a second to leave.
  lobby.advance(1.0);
  EXPECT_EQ(lobby.openDialogs(), 0);
}

TEST(RoomMap, MapTouchesWaitWhileADialogIsOpen) {
  Lobby lobby({1, 1, 1}, 1);
  ASSERT_EQ(lobby.centre(), 2);
  auto* dialogs = dialogs::DialogsController::instance();
  dialogs->showLockedDialog(3);
  lobby.frames(1);
  // Arrow, swipe, side room and centred room, each where the player would touch them.
  const GameObject& modal = *lobby.engine().objectById(dialogs->modal);
  // The modal is named as the object expected under each tap, so the test also proves that it
  // covers the map and takes the touch itself.
  lobby.tapAt(lobby.arrow(false).worldPosition(), modal);
  lobby.swipe(lobby.bandPoint(), 150);
  lobby.tapAt(lobby.room(1).gameObject().worldPosition() + Vec3{1.5f, 0, 0}, modal);
  lobby.advance(0.5);
  lobby.tapAt(lobby.room(2).gameObject().worldPosition(), modal);
  lobby.frames(1);
  EXPECT_EQ(lobby.centre(), 2);
  EXPECT_EQ(lobby.swipeSounds(), 1);  // the dialog's own slide-in
  EXPECT_EQ(lobby.openDialogs(), 1);
  EXPECT_EQ(lobby.engine().sceneName(), "MainMenu");

  lobby.tap(*dialogs->topDialog()->find("okButton"));
  lobby.advance(1.0);
  ASSERT_EQ(lobby.openDialogs(), 0);
  // The swipe that did nothing under the dialog now moves from room 2 to room 1, so the map is
  // released once the dialog is gone.
  lobby.swipe(lobby.bandPoint(), 150);
  lobby.advance(0.5);
  EXPECT_EQ(lobby.centre(), 1);
}

TEST(RoomMap, WithoutAMenuFileTheLobbyHasNoRooms) {
  // The false keeps menu.xml from being written; its folder exists but is empty.
  Lobby lobby({}, 1, false);
  const auto log = platform::Log::takeRecent();
  EXPECT_NE(std::find(log.begin(), log.end(), "Error while reading menu.xml"), log.end());
  EXPECT_TRUE(lobby.map().menuItemsList.empty());
  EXPECT_EQ(lobby.data().themesCount, 0);
  EXPECT_TRUE(lobby.arrowHidden(false));
  EXPECT_TRUE(lobby.arrowHidden(true));
  // With no rooms to aim at, the swipe starts from a fixed point. canMove staying true shows that
  // no slide was begun on the empty strip.
  lobby.swipe({0.6f, 0, 0}, -150);
  lobby.advance(0.5);
  EXPECT_TRUE(lobby.map().canMove);
}

TEST(RoomMap, ALevelGainKnowsWhetherItOpensARoom) {
  Lobby lobby({1, 2, 4}, 1);
  // Asks for an exact match with some room's unlock level: a room opens at 4, while none opens at
  // 3, although rooms 0 and 1 are already open by then.
  EXPECT_TRUE(MainMenuController::isUnlockedOnLevel(4));
  EXPECT_FALSE(MainMenuController::isUnlockedOnLevel(3));

  data::GameDataController& data = lobby.data();
  // Adds just the experience missing to the start of level 2, where room 1 opens.
  data.addUserExperience(data.getLevelExpData(2).minExp - data.getUserExperience());
  EXPECT_EQ(data.curLevel, 2);
  EXPECT_TRUE(data.newThemeOpened);
  // Cleared by hand, so that the check after level 3 cannot read the flag left by level 2.
  data.newThemeOpened = false;
  data.levelChanged = false;
  data.addUserExperience(data.getLevelExpData(3).minExp - data.getUserExperience());
  EXPECT_EQ(data.curLevel, 3);
  EXPECT_FALSE(data.newThemeOpened);

  // The next visit centres the room the new level opened.
  data.addUserExperience(data.getLevelExpData(4).minExp - data.getUserExperience());
  // Loading the scene again rebuilds the strip. At level 4 all of {1, 2, 4} are open, so the last
  // room is centred.
  lobby.openLobby();
  EXPECT_EQ(lobby.centre(), 2);
}

}  // namespace
}  // namespace bingo::lobby
