// The round's BINGO buttons are a finger's width (48 dp) on the three reference screens
// with every card count, and their touch areas and the cells' never take each other's touches.
#include <gtest/gtest.h>

#include "RoundSession.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::round {
namespace {
using testing::RoundSession;

TEST(RoundTouchTargets, BingoButtonsAreAFingerWideAndLeaveTheCellsTheirTouches) {
  for (const char* screen : {"2560x1600@300", "1920x1080@420", "2340x1080@420"}) {
    for (int cards = 1; cards <= 4; ++cards) {
      SCOPED_TRACE(std::string(screen) + ", " + std::to_string(cards) + " cards");
      const platform::DeviceInfo device = *platform::DeviceInfo::parse(screen);
      RoundSession round({.seed = 5, .cards = cards, .rivals = false, .device = device});
      round.advanceTo(4.7);  // the start announcements' backdrop is gone
      const float dpPerUnit = round.engine().camera().pixelsPerUnit() / (device.dpi / 160.0f);
      for (int c = 0; c < cards; ++c) {
        const TicketController& card = round.card(static_cast<std::size_t>(c));
        const platform::Button& bingo = *card.bingoButton;
        const platform::Vec3 scale = bingo.gameObject().worldScale();
        EXPECT_GE(bingo.width() * scale.x * dpPerUnit, 48.0f);
        EXPECT_GE(bingo.height() * scale.y * dpPerUnit, 48.0f);
        // A finger's height of the area answers from its top edge down: neither a
        // bottom-row cell nor the boost bar below takes those touches.
        const auto hitAt = [&round](platform::Vec3 world) {
          float px = 0;
          float py = 0;
          round.engine().camera().worldToScreen(world, px, py);
          return round.engine().hitTest(px, py);
        };
        const platform::Vec3 centre = bingo.gameObject().worldPosition();
        const float offset = bingo.offsetY() * scale.y;
        const float half = bingo.height() * scale.y / 2 - 0.02f;
        EXPECT_EQ(hitAt({centre.x, centre.y + offset + half, 0}), &bingo) << "card " << c;
        const float finger = 48.0f / dpPerUnit - 0.04f;
        EXPECT_EQ(hitAt({centre.x, centre.y + offset + half - finger, 0}), &bingo) << "card " << c;
        EXPECT_TRUE(round.reachable(bingo.gameObject())) << "card " << c;
        // A touch just inside a cell's lower edge is the cell's, not the BINGO button's.
        for (std::size_t cell = 0; cell < card.tilesList.size(); ++cell) {
          const platform::Button& area = *round.cell(cell, static_cast<std::size_t>(c)).button;
          platform::Vec3 edge = area.gameObject().worldPosition();
          if (edge.y < round.engine().camera().bottom()) continue;
          edge.y -= area.height() * area.gameObject().worldScale().y / 2 - 0.02f;
          EXPECT_EQ(hitAt(edge), &area) << "card " << c << ", cell " << cell;
        }
      }
    }
  }
}

}  // namespace
}  // namespace bingo::round
