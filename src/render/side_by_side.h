#pragma once
// Painting side by side on Qt's thread pool: the one way the sprites and the canvas share work
// out among the cores.

#include <QThreadPool>

#include <cstddef>
#include <latch>

namespace render {

// Runs `work(0)` .. `work(count - 1)` side by side and returns when all are done: all but the
// first on Qt's own pool, the first here meanwhile. The pool's threads are kept for good: each
// holds the glyphs and shaped lines it made, which a thread started afresh after the pool's
// half-minute idle (the gap between two overs) would have to make again in the very frame the
// scoreboards come into view.
template <class Work>
void sideBySide(std::size_t count, const Work& work) {
    if (count == 0) return;
    static const bool kept = [] {
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
        return true;
    }();
    (void)kept;
    std::latch done(static_cast<std::ptrdiff_t>(count - 1));
    for (std::size_t i = 1; i < count; ++i) {
        QThreadPool::globalInstance()->start([&work, &done, i] {
            work(i);
            done.count_down();
        });
    }
    work(0);
    done.wait();
}

}  // namespace render
