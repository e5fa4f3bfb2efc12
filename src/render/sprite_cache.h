#pragma once
// The canvas's sprites: an object of the foreground is painted once into a sprite of its own,
// at its exact place in device pixels, and copied from there while it looks the same and stays
// put: a still panel over the pitch costs a copy, not Qt's anti-aliased rasteriser, each time
// the ball passes. The cache makes them, finds them again and lets them go.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "stage/node.h"

class QPainter;

namespace render {

// What makes two sprites one: the art, its transform to device pixels, its tint and alpha.
struct SpriteKey {
    std::uint64_t art = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;  // art to device pixels
    bool tinted = false;
    stage::Rgb tint = 0;
    double alpha = 1;
    bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const;
};

struct Sprite {
    QImage image;
    QPoint at;  // where its top-left corner goes, in device pixels of the stage's image
    std::uint64_t lastUse = 0;
    const stage::Node* node = nullptr;  // whose it is; only ever compared, never followed
};

// Lays a sprite (if there is one) where it goes, in device pixels.
void laySprite(QPainter& p, const Sprite* sprite);

class SpriteCache {
  public:
    // Whether an object may soon want its sprites again.
    using Keep = std::function<bool(const stage::Node*)>;

    // The sprites of several items at once: those not kept yet are painted side by side on
    // Qt's thread pool (a panel coming into view is a hundred sprites in one frame). `toDevice`
    // maps stage coordinates to device pixels of the stage's image.
    std::vector<const Sprite*> getAll(const std::vector<const stage::DrawItem*>& items,
                                      const QTransform& toDevice, const QRect& stage);

    // Once a paint is done: a sprite not used for a while goes (a moving figure leaves one
    // behind at every place it passed) unless `keep` says its object may soon want it again
    // (the panel before each ball, hidden while the ball is bowled), and over `budget` bytes
    // sprites go as fitWithin lets them go.
    void endPaint(std::size_t budget, const Keep& keep);

    // Over `budget` bytes the sprites used longest ago go: first those the last paint did not
    // lay whose objects are not kept, then those it did not lay, then the rest.
    void fitWithin(std::size_t budget, const Keep& keep);

    void clear() {
        sprites_.clear();
        bytes_ = 0;
    }
    std::size_t count() const { return sprites_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    static SpriteKey keyOf(const stage::DrawItem& item, const QTransform& toDevice);
    static Sprite make(const stage::DrawItem& item, const QTransform& toDevice,
                       const QTransform& t, const QRect& stage);

    std::unordered_map<SpriteKey, Sprite, SpriteKeyHash> sprites_;
    std::uint64_t uses_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace render
