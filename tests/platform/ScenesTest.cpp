// Scene changes and template instances.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Button.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;
using Scenes = EngineFixture;

std::vector<std::string> rootNames(Engine& engine) {
  std::vector<std::string> out;
  for (const GameObject* o : engine.roots()) out.push_back(o->name());
  return out;
}

TEST_F(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsDontDestroyOnLoad) {
  GameObject* music = nullptr;
  engine().registerScene("Lobby", [&](Engine& e) {
    e.createObject("lobbyPanel")->addComponent<Journal>(journal, "lobby")->logUpdates = false;
    if (music == nullptr) {
      music = e.createObject("music");
      music->addComponent<Journal>(journal, "music")->logUpdates = false;
      e.dontDestroyOnLoad(music);
    }
  });
  engine().registerScene("Game", [&](Engine& e) {
    e.createObject("board")->addComponent<Journal>(journal, "board")->logUpdates = false;
  });
  engine().loadScene("Lobby");
  frames(2);
  ASSERT_EQ(engine().sceneName(), "Lobby");
  EXPECT_EQ(rootNames(engine()), (Lines{"lobbyPanel", "music"}));
  const GameObject::Id musicId = music->id();

  // Asked for mid-frame, the change waits until the frame is over.
  auto* asker = engine().roots().front()->getComponent<Journal>();
  asker->duringUpdate = [&] {
    engine().loadScene("Game");
    asker->note("asked");
  };
  journal.clear();
  frames();
  EXPECT_EQ(journal, (Lines{"lobby:asked", "lobby:onDisable", "lobby:onDestroy", "board:awake",
                            "board:onEnable"}));
  EXPECT_EQ(engine().sceneName(), "Game");
  EXPECT_EQ(rootNames(engine()), (Lines{"board", "music"}));
  EXPECT_EQ(engine().objectById(musicId), music);

  // Back again: the kept object is not made twice, and still lives.
  engine().loadScene("Lobby");
  frames();
  EXPECT_EQ(rootNames(engine()), (Lines{"lobbyPanel", "music"}));
  EXPECT_TRUE(journalWith("music:onD").empty());
}

// A manager that lets go of a button on another object of its scene when it is disabled
// (the usual detach in onDisable): the scene's end must not free the button first.
class Detacher : public Behaviour {
 public:
  Button* button = nullptr;

 protected:
  void onEnable() override {
    button->onClick.add(this, [] {});
  }
  void onDisable() override { button->onClick.remove(this); }
};

TEST_F(Scenes, LeavingASceneDisablesEverythingBeforeFreeingAnything) {
  engine().registerScene("Lobby", [](Engine& e) {
    auto* button = e.createObject("bar")->addComponent<Button>();
    e.createObject("manager")->addComponent<Detacher>()->button = button;
  });
  engine().registerScene("Game", [](Engine& e) { e.createObject("board"); });
  engine().loadScene("Lobby");
  frames(2);
  const auto* button = engine().roots().front()->getComponent<Button>();
  ASSERT_EQ(button->onClick.count(), 1u);
  engine().loadScene("Game");
  frames();  // under the sanitizer, a freed button would be reported here
  EXPECT_EQ(rootNames(engine()), (Lines{"board"}));
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
  engine().registerScene("Lobby", [](Engine& e) { e.createObject("panel"); });
  engine().loadScene("Lobby");
  frames();
  Log::takeRecent();
  engine().loadScene("Nowhere");
  frames();
  EXPECT_EQ(engine().sceneName(), "Lobby");
  EXPECT_EQ(rootNames(engine()), (Lines{"panel"}));
  EXPECT_EQ(Log::takeRecent(), (Lines{"Scene not found: Nowhere"}));
}

TEST_F(Scenes, OnlyTopLevelObjectsCanBeKept) {
  engine().registerScene("A", [](Engine& e) {
    GameObject* parent = e.createObject("parent");
    e.dontDestroyOnLoad(e.createObject("child", parent));
  });
  engine().registerScene("B", [](Engine&) {});
  engine().loadScene("A");
  frames();
  engine().loadScene("B");
  frames();
  EXPECT_EQ(engine().objectCount(), 0u);
}

// A template's root behaviour looks up a child made after it in the builder, as the
// game's dialogs find their buttons in awake.
class DialogRoot : public Behaviour {
 public:
  GameObject* okButton = nullptr;
  int coins = 0;  // set by the caller after instantiate
  int coinsAtStart = -1;

 protected:
  void awake() override { okButton = gameObject().findChild("okButton"); }
  void start() override { coinsAtStart = coins; }
};

TEST_F(Scenes, TemplateInstancesAreNamedCloneAndWakeAfterTheWholeTree) {
  engine().registerTemplate("Prefabs/Dialogs/exitDialog", [](GameObject& root) {
    root.addComponent<DialogRoot>();
    root.createChild("okButton");
  });
  GameObject* canvas = object("canvas");
  GameObject* first = engine().instantiate("Prefabs/Dialogs/exitDialog", canvas);
  GameObject* second = engine().instantiate("Prefabs/Dialogs/exitDialog", canvas);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "exitDialog(Clone)");
  EXPECT_EQ(second->name(), "exitDialog(Clone)");
  EXPECT_EQ(first->parent(), canvas);

  auto* dialog = first->getComponent<DialogRoot>();
  EXPECT_EQ(dialog->okButton, first->findChild("okButton"));
  EXPECT_NE(dialog->okButton, nullptr);
  dialog->coins = 250;
  frames();
  EXPECT_EQ(dialog->coinsAtStart, 250) << "fields set right after instantiate are seen by start";

  EXPECT_EQ(engine().instantiate("Prefabs/Dialogs/noSuchDialog"), nullptr);
  EXPECT_EQ(Log::takeRecent(), (Lines{"Template not found: Prefabs/Dialogs/noSuchDialog"}));
}

TEST_F(Scenes, KeptObjectActivatedWhileTheNextSceneIsBuiltWakesUp) {
  GameObject* overlay = object("overlay");
  overlay->setActive(false);
  overlay->addComponent<Journal>(journal, "overlay")->logUpdates = false;
  engine().dontDestroyOnLoad(overlay);
  // The new scene shows the kept overlay while it is being built.
  engine().registerScene("Game", [&](Engine& e) {
    e.createObject("board");
    overlay->setActive(true);
  });
  engine().loadScene("Game");
  frames(2);
  EXPECT_EQ(journal, (Lines{"overlay:awake", "overlay:onEnable", "overlay:start"}));
}

}  // namespace
}  // namespace bingo::platform
