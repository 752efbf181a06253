// The script interface's object paths.
#include "platform/automation/ObjectQuery.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;

// menu[0]            menu[1]       dialog(Clone)[0]   dialog(Clone)[1]   music (kept)
//   button[0]          button        okButton           okButton
//     label            title
//   button[1]
//   title
class ObjectQuery : public EngineFixture {
 protected:
  // Creation order matters, because an index such as button[1] counts same-named siblings in that
  // order.
  ObjectQuery() {
    GameObject* menu0 = object("menu");
    GameObject* b0 = object("button", menu0);
    object("label", b0);
    object("button", menu0);
    object("title", menu0);
    GameObject* menu1 = object("menu");
    object("button", menu1);
    object("title", menu1);
    // The inner call makes the dialog first and passes it on as the button's parent; doing this
    // twice yields dialog(Clone)[0] and [1].
    object("okButton", object("dialog(Clone)"));
    object("okButton", object("dialog(Clone)"));
    engine().dontDestroyOnLoad(object("music"));
  }

  // Each match as its path, which names it uniquely.
  Lines query(const std::string& path) {
    Lines out;
    for (const GameObject* o : queryObjects(engine(), path)) out.push_back(pathOf(*o));
    return out;
  }

  void forEachObject(const std::function<void(GameObject&)>& fn) {
    // Held in a std::function so that the lambda can call itself by name; each parent is visited
    // before its children.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
      fn(o);
      for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    for (GameObject* root : engine().roots()) walk(*root);
  }
};

// An index counts within one parent, so button[0] matches once under each menu, while
// /menu/button[1] matches only under menu[0]. Expected paths carry an index only where siblings
// share a name. Malformed paths and names that match nothing both give an empty result.
TEST_F(ObjectQuery, PathsSelectAsTheScriptSyntaxSays) {
  const std::vector<std::pair<std::string, Lines>> cases{
      {"/menu", {"/menu[0]", "/menu[1]"}},
      {"/menu[1]", {"/menu[1]"}},
      {"/menu[1]/button", {"/menu[1]/button"}},
      {"/menu/button", {"/menu[0]/button[0]", "/menu[0]/button[1]", "/menu[1]/button"}},
      {"/menu/button[1]", {"/menu[0]/button[1]"}},
      {"/menu[0]/button[0]/label", {"/menu[0]/button[0]/label"}},
      // Without a leading '/', the first name matches anywhere, depth first.
      {"button", {"/menu[0]/button[0]", "/menu[0]/button[1]", "/menu[1]/button"}},
      {"button[0]", {"/menu[0]/button[0]", "/menu[1]/button"}},
      {"title", {"/menu[0]/title", "/menu[1]/title"}},
      {"button/label", {"/menu[0]/button[0]/label"}},
      {"dialog(Clone)[1]/okButton", {"/dialog(Clone)[1]/okButton"}},
      {"/music", {"/music"}},
      {"music", {"/music"}},
      {"/title", {}},
      {"/menu[2]", {}},
      {"/menu/nothing", {}},
      {"menu//button", {}},
      {"menu[x]", {}},
      {"", {}},
      {"/", {}},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(query(path), expected) << path;
}

TEST_F(ObjectQuery, PathOfFindsEachObjectAgain) {
  int checked = 0;
  forEachObject([&](GameObject& o) {
    const std::string path = pathOf(o);
    const auto found = queryObjects(engine(), path);
    // A failed ASSERT leaves only this lambda and the walk goes on, but the object is then missing
    // from the count checked below.
    ASSERT_EQ(found.size(), 1u) << path;
    EXPECT_EQ(found.front(), &o) << path;
    ++checked;
  });
  // 5 objects under and including menu[0], 3 for menu[1], 4 for the two dialogs and 1 for music;
  // the total also catches a walk that visited nothing.
  EXPECT_EQ(checked, 13);
}

TEST_F(ObjectQuery, IndicesCountScenesAndKeptObjectsTogether) {
  // A scene object named like a kept one: both are top level, the scene's first.
  object("music");
  // A second top-level music makes the index necessary, so the former /music now reads as
  // /music[1].
  EXPECT_EQ(query("/music"), (Lines{"/music[0]", "/music[1]"}));
  EXPECT_EQ(engine().roots().back()->name(), "music");
  EXPECT_EQ(pathOf(*engine().roots().back()), "/music[1]") << "the kept one comes last";
}

TEST_F(ObjectQuery, ObjectsOnTheirWayOutAreStillFoundUntilTheFrameEnds) {
  engine().destroy(queryObjects(engine(), "/menu[0]").front());
  // The title under the dying menu[0] still counts next to the one under menu[1].
  EXPECT_EQ(query("title").size(), 2u);
  frames();
  // With one menu left its siblings no longer share the name, so its path loses the index.
  EXPECT_EQ(query("title"), (Lines{"/menu/title"}));
}

}  // namespace
}  // namespace bingo::platform
