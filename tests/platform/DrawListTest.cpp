// What reaches the screen, and in which order, from the object tree.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;
using DrawList = EngineFixture;

// Flattens the draw list into strings that compare in one go: a sprite gives its picture name, a
// label gives "text:" and its words. The strings are copied, so the result does not depend on the
// items once they are gone.
Lines drawn(Engine& engine) {
  Lines out;
  for (const DrawItem& item : engine.buildDrawList()) {
    out.push_back(item.kind == DrawItem::Kind::Sprite ? *item.sprite : "text:" + *item.text);
  }
  return out;
}

TEST_F(DrawList, FarToNearWithTreeOrderForEqualDepthAndOnlyWhatIsVisible) {
  // Uses one name for both the object and its picture, so the picture names in the draw list tell
  // which object was drawn.
  auto sprite = [&](const std::string& name, GameObject* parent, float z) {
    Sprite* s = kit::sprite(engine(), parent, name, name, {0, 0, z});
    s->setSize(1, 1);
    return s;
  };
  sprite("near", nullptr, -2);
  Sprite* panel = sprite("panel", nullptr, 0);
  sprite("panelIcon", &panel->gameObject(), 0);
  // Half a unit in front of its parent gives a world depth of -0.5. It must therefore draw after
  // "kept" at 0, although its parent comes earlier in the tree: depth outranks the tree.
  sprite("panelBadge", &panel->gameObject(), -0.5f);
  sprite("far", nullptr, 5);
  Sprite* kept = sprite("kept", nullptr, 0);
  // Marking the object to survive a scene load must not move it ahead of the others at depth 0; it
  // still draws after the panel and its icon.
  engine().dontDestroyOnLoad(&kept->gameObject());
  kit::label(engine(), nullptr, "title", "Bingo", {0, 0, -1}, 0.5f, Color::white());

  // None of these shows.
  sprite("hidden", nullptr, -3)->gameObject().setActive(false);
  Sprite* hiddenParent = sprite("hiddenParent", nullptr, -3);
  // The child itself stays active and is hidden only through its parent.
  sprite("hiddenChild", &hiddenParent->gameObject(), 0);
  hiddenParent->gameObject().setActive(false);
  sprite("switchedOff", nullptr, -3)->setEnabled(false);
  sprite("transparent", nullptr, -3)->setAlpha(0);
  sprite("emptyBar", nullptr, -3)->setFillAmount(0);
  // A zero x and y scale leaves no area to draw, while the object stays active and enabled.
  sprite("poppingIn", nullptr, -3)->gameObject().setLocalScale({0, 0, 1});
  kit::sprite(engine(), nullptr, "noPicture", "sprites/noSuchPicture", {0, 0, -3});
  kit::label(engine(), nullptr, "blank", "", {0, 0, -3}, 0.5f, Color::white());
  // No frame runs between this and the draw list below, so a destroyed object must drop out at
  // once.
  engine().destroy(&sprite("leaving", nullptr, -3)->gameObject());

  // By depth this is 5, then 0 three times in tree order, then -0.5, -1 and -2.
  EXPECT_EQ(drawn(engine()),
            (Lines{"far", "panel", "panelIcon", "kept", "panelBadge", "text:Bingo", "near"}));
}

TEST_F(DrawList, ItemsArePlacedInScreenPixelsFromTheWorldTransform) {
  // 1280x720: 72 pixels per world unit, the world's origin at the screen's centre.
  GameObject* holder = object("holder", nullptr, {1, 1, 0});
  holder->setLocalScale({2, 2, 1});
  holder->setLocalRotation({0, 0, 90});
  Sprite* s = kit::sprite(engine(), holder, "arrow", "ui/arrow", {0.5f, 0, 0});
  s->setSize(1, 0.5f);
  s->gameObject().setLocalScale({-1, 1, 1});
  kit::label(engine(), holder, "caption", "Go", {0, 0, 0}, 0.25f, Color::black());

  const auto items = engine().buildDrawList();
  // Stops before the indexing below if an item is absent.
  ASSERT_EQ(items.size(), 2u);
  const DrawItem& arrow = items[0];
  // Turned a quarter by its holder: 0.5 along x becomes 1 unit up at scale 2.
  EXPECT_NEAR(arrow.centerX, 640 + 72, 1e-3f);
  // The full path of the point: (0.5, 0) doubled is (1, 0), turned 90 degrees is (0, 1), and moved
  // by the holder is (1, 2). Screen y grows downwards, so 2 units up is 360 - 144 = 216.
  EXPECT_NEAR(arrow.centerY, 360 - 2 * 72, 1e-3f);
  // Width is 1 x 2 x 72 = 144 and height is 0.5 x 2 x 72 = 72. The size stays positive in spite of
  // the -1 scale, which shows up only in flipX.
  EXPECT_FLOAT_EQ(arrow.width, 144);
  EXPECT_FLOAT_EQ(arrow.height, 72);
  EXPECT_FLOAT_EQ(arrow.rotation, 90);
  EXPECT_TRUE(arrow.flipX) << "a negative x scale mirrors the picture";

  const DrawItem& caption = items[1];
  EXPECT_EQ(caption.kind, DrawItem::Kind::Text);
  // The font follows the holder's scale too: 0.25 x 2 x 72 = 36 pixels.
  EXPECT_EQ(caption.fontPx, 36);
  EXPECT_EQ(caption.color, Color::black());
  EXPECT_NEAR(caption.centerX, 640 + 72, 1e-3f);
  EXPECT_NEAR(caption.centerY, 360 - 72, 1e-3f);
}

TEST_F(DrawList, ChangesAskForANewFrame) {
  Sprite* s = kit::sprite(engine(), nullptr, "ball", "balls/ball_1", {});
  engine().render();
  // Drawing a frame answers the request for one, so the flag is down until something changes.
  EXPECT_FALSE(engine().needsRender());
  frames();
  EXPECT_FALSE(engine().needsRender()) << "a frame where nothing moved draws nothing new";
  s->gameObject().setActive(false);
  EXPECT_TRUE(engine().needsRender());
  engine().render();
  engine().tweens().moveLocal(s->gameObject(), {1, 0, 0}, 1.0f);
  // This render would clear the flag if nothing were moving, so the check below can only pass
  // because of the tween.
  engine().render();
  EXPECT_TRUE(engine().needsRender()) << "running tweens keep the screen moving";
}

// A label that fades out and in again (a popping token, a blinking nag) brings its
// outline back with it, at the outline's own strength.
TEST_F(DrawList, AnOutlineFadesWithItsLabelAndComesBackWithIt) {
  Label* label = kit::label(engine(), nullptr, "token", "+3 exp", {}, 0.5f, Color::white());
  label->setOutline(Color::hex(0x1a1240, 200), 0.05f);
  // Reads the outline of the first item; the label is the only object in the scene. An empty list
  // gives a clear colour, since front() on an empty vector is undefined.
  auto outline = [&] {
    const std::vector<DrawItem> items = engine().buildDrawList();
    return items.empty() ? Color{0, 0, 0, 0} : items.front().outline;
  };
  // One stop of the fade: the alpha to set, how many items should draw, and the outline alpha
  // expected, which is the label's alpha times the outline's own 200.
  struct Step {
    float alpha;
    std::size_t drawn;
    std::uint8_t outlineAlpha;
  };
  // The alpha passes through 0 twice on purpose. If the label scaled its stored outline in place,
  // the first 0 would wipe it out and the following 1.0 could not give 200; 0.5 and 0.25 must give
  // 100 and 50.
  for (const Step step : {Step{0.5f, 1, 100}, Step{0.0f, 0, 0}, Step{1.0f, 1, 200},
                          Step{0.0f, 0, 0}, Step{0.25f, 1, 50}}) {
    SCOPED_TRACE(step.alpha);
    label->setAlpha(step.alpha);
    EXPECT_EQ(engine().buildDrawList().size(), step.drawn);
    if (step.drawn == 0) continue;
    EXPECT_EQ(outline(), Color::hex(0x1a1240, step.outlineAlpha));
  }
  // Setting an opaque colour replaces the alpha of 0.25 left by the loop, and the outline must
  // follow it back to 200.
  label->setColor(Color::white());
  EXPECT_EQ(outline(), Color::hex(0x1a1240, 200));
}

}  // namespace
}  // namespace bingo::platform
