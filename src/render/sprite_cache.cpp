// The sprite cache: making the foreground's sprites (side by side, when many are wanted at
// once), finding them again by look and place, and letting them go when unused or over budget.

#include "render/sprite_cache.h"

#include "render/paint_item.h"
#include "render/side_by_side.h"

#include <QPainter>

#include <algorithm>
#include <bit>
#include <utility>

namespace render {
namespace {

// Paints (of changed regions) after which an unused sprite is let go.
constexpr std::uint64_t kSweepPaints = 60;

}  // namespace

std::size_t SpriteKeyHash::operator()(const SpriteKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](std::uint64_t v) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    };
    add(k.art);
    for (const double v : {k.m11, k.m12, k.m21, k.m22, k.dx, k.dy, k.alpha})
        add(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v));
    add(k.tinted ? (k.tint | (1ull << 32)) : 0);
    return static_cast<std::size_t>(h);
}

// Lays a sprite (if there is one) where it goes, in device pixels.
void laySprite(QPainter& p, const Sprite* sprite) {
    if (!sprite || sprite->image.isNull()) return;
    p.setWorldTransform(QTransform());
    p.setOpacity(1);
    p.drawImage(sprite->at, sprite->image);
}

std::vector<const Sprite*> SpriteCache::getAll(const std::vector<const stage::DrawItem*>& items,
                                               const QTransform& toDevice, const QRect& stage) {
    std::vector<const Sprite*> out(items.size(), nullptr);
    std::vector<std::size_t> missing;
    std::vector<SpriteKey> keys(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        keys[i] = keyOf(*items[i], toDevice);
        const auto it = sprites_.find(keys[i]);
        if (it == sprites_.end()) {
            // One item may stand for another of the same look and place; made once.
            if (std::none_of(missing.begin(), missing.end(),
                             [&](std::size_t m) { return keys[m] == keys[i]; }))
                missing.push_back(i);
            continue;
        }
        it->second.lastUse = uses_;
        out[i] = &it->second;
    }
    if (!missing.empty()) {
        // A shape works out its boxes when first asked, here, not in the threads.
        for (const std::size_t m : missing) items[m]->node->ownBounds();
        std::vector<Sprite> made(missing.size());
        sideBySide(missing.size(), [&](std::size_t m) {
            const stage::DrawItem& item = *items[missing[m]];
            made[m] = make(item, toDevice, toQt(item.matrix) * toDevice, stage);
        });
        for (std::size_t m = 0; m < missing.size(); ++m) {
            made[m].node = items[missing[m]]->node;
            auto it = sprites_.emplace(keys[missing[m]], std::move(made[m])).first;
            bytes_ += static_cast<std::size_t>(it->second.image.sizeInBytes());
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (out[i]) continue;
            Sprite& sprite = sprites_.at(keys[i]);
            sprite.lastUse = uses_;
            out[i] = &sprite;
        }
    }
    return out;
}

void SpriteCache::endPaint(std::size_t budget, const Keep& keep) {
    ++uses_;
    if (uses_ % kSweepPaints == 0) {
        std::erase_if(sprites_, [&](const auto& entry) {
            if (uses_ - entry.second.lastUse <= kSweepPaints || keep(entry.second.node))
                return false;
            bytes_ -= static_cast<std::size_t>(entry.second.image.sizeInBytes());
            return true;
        });
    }
    fitWithin(budget, keep);
}

void SpriteCache::fitWithin(std::size_t budget, const Keep& keep) {
    if (bytes_ <= budget) return;
    // What the last paint laid goes last of all: it is what the next frame lays again, and a
    // sprite let go for one that may be wanted later (a scoreboard's, watched for half a minute
    // after it went) is made again at every frame, each time on the rasteriser.
    struct Age {
        bool inUse;
        bool kept;
        std::uint64_t lastUse;
        const SpriteKey* key;
    };
    std::vector<Age> byAge;
    byAge.reserve(sprites_.size());
    for (const auto& [key, sprite] : sprites_)
        byAge.push_back({sprite.lastUse + 1 >= uses_, keep(sprite.node), sprite.lastUse, &key});
    std::sort(byAge.begin(), byAge.end(), [](const Age& a, const Age& b) {
        if (a.inUse != b.inUse) return b.inUse;
        return a.kept != b.kept ? b.kept : a.lastUse < b.lastUse;
    });
    std::vector<SpriteKey> going;
    std::size_t bytes = bytes_;
    for (const Age& a : byAge) {
        if (bytes <= budget) break;
        bytes -= static_cast<std::size_t>(sprites_.at(*a.key).image.sizeInBytes());
        going.push_back(*a.key);
    }
    for (const SpriteKey& key : going) sprites_.erase(key);
    bytes_ = bytes;
}

SpriteKey SpriteCache::keyOf(const stage::DrawItem& item, const QTransform& toDevice) {
    const QTransform t = toQt(item.matrix) * toDevice;
    return SpriteKey{item.art,
                     t.m11(),
                     t.m12(),
                     t.m21(),
                     t.m22(),
                     t.dx(),
                     t.dy(),
                     item.tint.has_value(),
                     item.tint.value_or(0),
                     unit(item.alpha)};
}

Sprite SpriteCache::make(const stage::DrawItem& item, const QTransform& toDevice,
                         const QTransform& t, const QRect& stage) {
    const auto own = item.node->ownBounds();
    // One pixel more each way holds the anti-aliased fringe; what lies off the stage is
    // never laid (the stands reach past its sides).
    const QRect box = t.mapRect(rectOf(*own)).adjusted(-1, -1, 1, 1).toAlignedRect() & stage;
    Sprite sprite{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft(), 0};
    if (sprite.image.isNull()) return sprite;
    sprite.image.fill(Qt::transparent);
    QPainter p(&sprite.image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintItem(p, item, toDevice * QTransform::fromTranslate(-box.left(), -box.top()));
    p.end();
    return sprite;
}

}  // namespace render
