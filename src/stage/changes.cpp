#include "stage/changes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace stage {

std::vector<Change> compare(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    // Where each object was before, sorted by object: one allocation a frame, not one an object.
    std::vector<std::pair<const Node*, std::size_t>> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace_back(before[i].node, i);
    using Entry = std::pair<const Node*, std::size_t>;
    const auto byNode = [](const Entry& a, const Entry& b) {
        return std::less<const Node*>()(a.first, b.first) ||
               (a.first == b.first && a.second < b.second);
    };
    std::sort(earlier.begin(), earlier.end(), byNode);
    const auto wasAt = [&](const Node* node) -> std::optional<std::size_t> {
        const auto it = std::lower_bound(earlier.begin(), earlier.end(), Entry{node, 0}, byNode);
        if (it == earlier.end() || it->first != node) return std::nullopt;
        return it->second;
    };

    std::vector<Change> changes;
    std::vector<bool> stays(before.size(), false);
    // Walking the later list in paint order, an item met after one that lay above it before has
    // gone under it: repainting the lower one's box repaints where the two overlap.
    std::optional<std::size_t> highestSoFar;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::optional<std::size_t> at = wasAt(after[i].node);
        if (!at) {
            changes.push_back({std::nullopt, i});
            continue;
        }
        const std::size_t was = *at;
        stays[was] = true;
        const bool wentUnder = highestSoFar && was < *highestSoFar;
        if (!highestSoFar || was > *highestSoFar) highestSoFar = was;
        if (wentUnder || !after[i].looksLike(before[was])) changes.push_back({was, i});
    }
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (!stays[j]) changes.push_back({j, std::nullopt});
    }
    return changes;
}

std::vector<Rect> changedBoxes(const std::vector<DrawItem>& before,
                               const std::vector<DrawItem>& after) {
    std::vector<Rect> boxes;
    for (const Change& c : compare(before, after)) {
        if (c.before) boxes.push_back(before[*c.before].box);
        if (c.after) boxes.push_back(after[*c.after].box);
    }
    return boxes;
}

}  // namespace stage
