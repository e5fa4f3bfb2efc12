// Over its budget the sprite cache lets sprites go, and never the ones the last paint laid before
// others: a sprite let go in the paint that laid it is made again at the next, on Qt's
// rasteriser, at every frame.

#include <gtest/gtest.h>

#include <QTransform>

#include <cstddef>
#include <string>
#include <vector>

#include "render/sprite_cache.h"
#include "stage/stage.h"

namespace {

TEST(SpriteCache, OverBudgetWhatTheLastPaintLaidGoesLast) {
    auto root = stage::clip("root");
    // A board that stays in view, and a card that went out of view but is watched for its return
    // (the scoreboards after an over's end).
    root->add(stage::shape(
        "board", {stage::roundRect(10, 10, 300, 120, 12, stage::solid(0x336699))}));
    auto& card = root->add(
        stage::shape("card", {stage::ellipse(20, 200, 400, 400, stage::solid(0xCC9933))}));
    const std::vector<stage::DrawItem> items = stage::drawList(*root);
    ASSERT_EQ(items.size(), 2u);
    const QTransform toDevice = QTransform::fromScale(2.25, 2.25);
    const QRect stage(0, 0, 1080, 1800);
    const auto watched = [&](const stage::Node* node) { return node == &card; };

    render::SpriteCache cache;
    const auto both = cache.getAll({&items[0], &items[1]}, toDevice, stage);
    const auto boardBytes = static_cast<std::size_t>(both[0]->image.sizeInBytes());
    cache.endPaint(cache.bytes(), watched);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        cache.getAll({&items[0]}, toDevice, stage);  // the board alone
        cache.endPaint(boardBytes, watched);
        EXPECT_EQ(cache.count(), 1u);
        EXPECT_EQ(cache.bytes(), boardBytes) << "the board's sprite stays, the card's goes";
    }
}

}  // namespace
