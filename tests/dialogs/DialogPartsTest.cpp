/*
 * Builds dialog parts in a headless engine and checks their geometry: a background stretched to
 * the camera's view, the backdrop behind dialogs, and titles and button texts shrunk to fit. The
 * tests step no frames, so they cover the state that the templates and builders leave behind at
 * once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogKit.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/ScaleBackground.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {
namespace {
using platform::Engine;
using platform::GameObject;

// The screen size is a parameter because the camera's visible width, and with it the expected
// sizes, follows the aspect ratio.
std::unique_ptr<Engine> headless(int width, int height) {
  platform::EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  config.device.width = width;
  config.device.height = height;
  return std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
}

TEST(ScaleBackground, StretchesThePictureToTheVisibleArea) {
  struct Case {
    int screenW, screenH;
    float expectX, expectY;
  };
  // A 2048 x 1536 picture at 100 px per unit is 20.48 x 15.36 units; 10 units are visible
  // vertically and the width follows the screen.
  const Case cases[] = {{1920, 1080, (10.0f * 16 / 9) / 20.48f, 10.0f / 15.36f},
                        {2340, 1080, (10.0f * 2340 / 1080) / 20.48f, 10.0f / 15.36f}};
  // At 1920 x 1080 the view is 17.78 units wide, so x is 17.78 / 20.48 = 0.868 and y is 10 / 15.36
  // = 0.651. At 2340 x 1080 x grows to 1.058 while y stays: the picture is stretched and its
  // proportions are not kept.
  for (const Case& c : cases) {
    auto engine = headless(c.screenW, c.screenH);
    GameObject* bg = nullptr;
    // The fields are set inside the template, before instantiate returns, and that is early enough
    // for the component to use them. On an object that already exists, as in the next test,
    // addComponent acts before its caller can set anything.
    engine->registerTemplate("Prefabs/test/background", [&bg](GameObject& root) {
      bg = &root;
      root.addComponent<platform::Sprite>("ui/white_square");
      auto* scale = root.addComponent<ScaleBackground>();
      scale->pixelPerMeter = 100;
      scale->width = 2048;
      scale->height = 1536;
    });
    engine->instantiate("Prefabs/test/background");
    ASSERT_NE(bg, nullptr);
    EXPECT_NEAR(bg->localScale().x, c.expectX, 1e-4f) << c.screenW;
    EXPECT_NEAR(bg->localScale().y, c.expectY, 1e-4f) << c.screenW;
    EXPECT_EQ(bg->localScale().z, 0.0f);
  }
}

TEST(ScaleBackground, WithoutAPictureSizeItLeavesTheScaleAlone) {
  platform::Log::setEchoToStderr(false);
  auto engine = headless(1280, 720);
  GameObject* o = engine->createObject("bg");
  o->addComponent<platform::Sprite>("ui/white_square");
  // Emptied so that the one line counted below comes from adding the component.
  platform::Log::takeRecent();
  o->addComponent<ScaleBackground>();  // width and height never set
  EXPECT_EQ(o->localScale(), platform::Vec3::one());
  EXPECT_EQ(platform::Log::takeRecent().size(), 1u);
  platform::Log::setEchoToStderr(true);
}

TEST(ModalBackdrop, CoversTheVisibleAreaBehindTheDialogs) {
  auto engine = headless(2340, 1080);
  registerDialogTemplates(*engine);
  GameObject* modal = engine->instantiate(kModalTemplate);
  ASSERT_NE(modal, nullptr);
  const platform::Camera& cam = engine->camera();
  const auto* area = modal->getComponent<platform::HitArea>();
  ASSERT_NE(area, nullptr);
  EXPECT_FLOAT_EQ(area->width(), cam.visibleWidth());
  EXPECT_FLOAT_EQ(area->height(), cam.visibleHeight());
  // Smaller z is nearer to the viewer, so this lies in front of scene objects at 0 and behind
  // dialogs resting at -7.
  EXPECT_FLOAT_EQ(modal->worldPosition().z, -2.5f);
  const auto* sprite = modal->getComponent<platform::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_GT(sprite->alpha(), 0.4f);
  EXPECT_LT(sprite->alpha(), 0.8f);
}

TEST(DialogKit, LongTextsShrinkToTheirRibbonAndPill) {
  auto engine = headless(1280, 720);
  GameObject* root = engine->createObject("dialog");
  const DialogFrame frame =
      buildDialogFrame(*engine, root, "A very long dialog title that goes on and on", 7, 5);
  EXPECT_EQ(root->localPosition(), kDialogStartPosition);
  ASSERT_NE(frame.closeButton, nullptr);
  EXPECT_EQ(frame.closeButton->gameObject().name(), "closeButton");
  // Top-right, in front of the panel.
  const platform::Vec3 close = frame.closeButton->gameObject().localPosition();
  // The panel is 7 by 5 around its centre, with its corner at 3.5, 2.5; these bounds only ask for
  // the button to be near that corner.
  EXPECT_GT(close.x, 2.5f);
  EXPECT_GT(close.y, 1.5f);
  EXPECT_LT(close.z, 0.0f);
  EXPECT_LT(frame.title->fittedSize(), frame.title->size());
  // naturalWidth is measured at the full size, so it is scaled to the fitted one: a text 10 wide
  // at size 1, fitted to 0.6, takes 6. The margin absorbs rounding.
  EXPECT_LE(frame.title->naturalWidth() * frame.title->fittedSize() / frame.title->size(),
            frame.ribbon->size().x + 1e-3f);

  platform::Button* ok = buildButton(*engine, root, "okButton", "Collect everything now, please",
                                     {0, -1.6f, -0.02f}, ButtonStyle::Blue);
  EXPECT_EQ(ok->gameObject().name(), "okButton");
  // Lookup by name has to reach the button, since callers find dialog buttons that way.
  EXPECT_EQ(root->find("okButton"), &ok->gameObject());
  const auto* label = ok->gameObject().getComponentInChildren<platform::Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_LT(label->fittedSize(), label->size());
}

}  // namespace
}  // namespace bingo::dialogs
