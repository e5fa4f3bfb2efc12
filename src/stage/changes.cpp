#include "stage/changes.h"

#include <unordered_map>

namespace stage {

std::vector<Change> compare(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    std::unordered_map<const Node*, std::size_t> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(before[i].node, i);

    std::vector<Change> changes;
    std::vector<bool> stays(before.size(), false);
    // Walking the later list in paint order, an item met after one that lay above it before has
    // gone under it: repainting the lower one's box repaints where the two overlap.
    std::optional<std::size_t> highestSoFar;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto it = earlier.find(after[i].node);
        if (it == earlier.end()) {
            changes.push_back({std::nullopt, i});
            continue;
        }
        const std::size_t was = it->second;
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
