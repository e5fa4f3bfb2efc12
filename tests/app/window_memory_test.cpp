// The window's memory over many squad entries: the real window goes through 30 squad entries,
// the ad bar opening at each over a page of a careless ad network (served by the test on
// 127.0.0.1: new creatives every time, kept in the cache for a day, and storage written) and
// closing again. Once the web engine has warmed up, the memory the game and its web helper
// processes hold levels off: where it stands over the last entries is within a bound of where it
// stood over the early ones. What a process holds is its own resident memory (anonymous and
// shared, not the pages of its libraries), less, for the game, what its allocator keeps free for
// reuse: the resident total crept 4 to 13 MB over the entries beside busy processes, nearly all
// of it freed blocks that the allocator kept, while what the game held grew by 1 MB.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "real_ad_bar.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_heap_size();
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testing_app::gameAndHelpers;
using testing_app::waitFor;

constexpr int kEntries = 30;
// The first two entries warm the web engine up (it grows by some 15 MB from the first to the
// second alone), so the early level is taken over entries 3 to 7 and the late one over the last
// five, each as a median: one sample caught while the machine is busy elsewhere, or while a
// page's process is still on its way out, moves neither. Between the two the game still creeps
// a little as the engine settles (1 to 2.5 MB, busy machine or not); a leak of 1 MB an entry
// adds 23 MB to that, and a bar's profile kept after its bar has gone, with its cached creatives
// and storage, some 4 MB an entry.
constexpr int kEarlyFirst = 3;
constexpr int kEarlyLast = 7;
constexpr int kLateEntries = 5;
constexpr long kBoundKb = 15 * 1024;
constexpr int kCreatives = 6;
constexpr int kCreativeBytes = 1 << 20;

// What a process holds resident of its own, in kB: its anonymous and shared memory (RssAnon and
// RssShmem), beside the whole (VmRSS); 0 once it has gone. The pages of its program and
// libraries (RssFile) are no leak: they come in and go out with which code ran lately and with
// what the kernel takes back for other processes.
struct Resident {
    long ownKb = 0;
    long wholeKb = 0;
};
Resident residentKb(int pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    Resident r;
    if (!status.open(QIODevice::ReadOnly)) return r;
    const auto kb = [](const QByteArray& line) {
        return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
    };
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) r.wholeKb = kb(line);
        if (line.startsWith("RssAnon:") || line.startsWith("RssShmem:")) r.ownKb += kb(line);
    }
    return r;
}

// What the game's allocator holds free, in kB: blocks freed and kept for reuse, resident but
// holding nothing. How much it keeps depends on which threads (Qt's pool, the web engine's)
// freed what and when, which a busy machine changes from run to run; a leak is never free.
long allocatorFreeKb() {
#if defined(__SANITIZE_ADDRESS__)
    const std::size_t mapped = __sanitizer_get_heap_size();
    const std::size_t used = __sanitizer_get_current_allocated_bytes();
    return mapped > used ? static_cast<long>((mapped - used) / 1024) : 0;
#else
    return static_cast<long>(::mallinfo2().fordblks / 1024);
#endif
}

// Whether a process has ended: gone from /proc, or a zombie its parent has still to reap.
bool ended(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

struct Sample {
    long gameKb = 0;
    long gameWholeKb = 0;
    long gameSpareKb = 0;
    long totalKb = 0;
    int processes = 0;
};

Sample measure() {
    const long spareKb = allocatorFreeKb();
    Sample s;
    for (const int pid : gameAndHelpers()) {
        const Resident r = residentKb(pid);
        long kb = r.ownKb;
        if (pid == ::getpid()) {
            kb = std::max(0L, kb - spareKb);
            s.gameKb = kb;
            s.gameWholeKb = r.wholeKb;
            s.gameSpareKb = spareKb;
        }
        s.totalKb += kb;
        if (r.wholeKb > 0) ++s.processes;
    }
    return s;
}

// A page that costs what an ad network's page may: new creatives each time, which the server
// says may be kept for a day, and the page's own storage written.
QByteArray adPage(int entry) {
    QByteArray html = "<html><body style='margin:0'>";
    for (int i = 0; i < kCreatives; ++i) {
        html += "<img width='80' height='80' src='/creative/" + QByteArray::number(entry) + "-" +
                QByteArray::number(i) + ".png'>";
    }
    html +=
        "<script>"
        "try { for (var i = 0; i < 20; ++i) localStorage.setItem('seen' + Date.now() + i,"
        " 'x'.repeat(20000)); } catch (full) {}"
        "document.cookie = 'visit' + Date.now() + '=1; max-age=86400';"
        "function shown() { document.title = 'shown'; }"
        "var open = indexedDB.open('ads');"
        "open.onupgradeneeded = function () { open.result.createObjectStore('shown'); };"
        "open.onerror = shown;"
        "open.onsuccess = function () {"
        "  var tx = open.result.transaction('shown', 'readwrite');"
        "  tx.objectStore('shown').put(new Uint8Array(1 << 20).fill(7), Date.now());"
        "  tx.oncomplete = tx.onerror = tx.onabort = shown;"
        "};"
        "</script></body></html>";
    return html;
}

// The median of the game's and its helpers' memory after entries `first` to `last`, from 1.
long medianKb(const std::vector<Sample>& samples, int first, int last) {
    std::vector<long> kb;
    for (int entry = first; entry <= last; ++entry) kb.push_back(samples[entry - 1].totalKb);
    std::nth_element(kb.begin(), kb.begin() + kb.size() / 2, kb.end());
    return kb[kb.size() / 2];
}

QByteArray creative() {
    QByteArray bytes(kCreativeBytes, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    return "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nCache-Control: max-age=86400\r\n"
           "Content-Length: " +
           QByteArray::number(bytes.size()) + "\r\nConnection: close\r\n\r\n" + bytes;
}

// The measure itself: memory the game takes and holds moves what it holds by about its size,
// and the figure comes back once that memory is let go. It is taken in blocks the allocator
// keeps in its own heap, as most of a leak would be, not in one mapping of its own.
TEST(WindowMemoryMeasure, FollowsWhatTheGameHolds) {
    constexpr std::size_t kBlock = 64 * 1024;
    constexpr std::size_t kBlocks = 1024;  // 64 MB
    constexpr long kHeldKb = kBlock * kBlocks / 1024;
    constexpr long kSlackKb = kHeldKb / 8;
    const long before = measure().gameKb;
    std::vector<char*> held;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        char* block = static_cast<char*>(std::malloc(kBlock));
        ASSERT_NE(block, nullptr);
        std::memset(block, static_cast<int>(i), kBlock);  // resident, not merely reserved
        held.push_back(block);
    }
    const long holding = measure().gameKb;
    for (char* block : held) std::free(block);
    const long after = measure().gameKb;
    EXPECT_NEAR(holding - before, kHeldKb, kSlackKb)
        << before / 1024 << " MB before, " << holding / 1024 << " MB holding 64 MB";
    EXPECT_NEAR(after - before, 0, kSlackKb)
        << before / 1024 << " MB before, " << after / 1024 << " MB after letting it go";
}

struct WindowMemory : testing_app::RealAdBar {};

TEST_F(WindowMemory, StaysWithinBoundsOverThirtySquadEntries) {
    std::vector<Sample> samples;
    for (int entry = 1; entry <= kEntries; ++entry) {
        if (entry > 1) stage.gotoScreen(core::SquadScreen);
        ASSERT_TRUE(view());
        const std::string path = "/ad-" + std::to_string(entry) + ".html";
        server.pages[QByteArray::fromStdString(path)] = adPage(entry);
        for (int i = 0; i < kCreatives; ++i) {
            server.replies["/creative/" + QByteArray::number(entry) + "-" + QByteArray::number(i) +
                           ".png"] = creative();
        }
        ASSERT_TRUE(show(path.c_str())) << "entry " << entry;
        ASSERT_TRUE(waitFor([&] { return title() == "shown"; })) << "entry " << entry;
        const qint64 pageProcess = widget()->page()->renderProcessPid();
        // The player closes the bar with the game's own control.
        QWidget* close = gamesCloseControl();
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        ASSERT_TRUE(view()->disposed());
        ASSERT_TRUE(waitFor([&] { return view()->widget() == nullptr; }));
        server.replies.clear();
        // The page's process goes with its bar, sooner or later on a busy machine; one that
        // stays would show in the figures.
        waitFor([&] { return pageProcess <= 0 || ended(pageProcess); }, 5000);
        // What the game lets go of once it has gone has a moment to go too.
        QTest::qWait(300);
        samples.push_back(measure());
        const Sample& s = samples.back();
        std::printf(
            "entry %2d: game %5.1f MB held (%5.1f MB resident, %4.1f MB of it free in its "
            "allocator), with its helpers %5.1f MB in %d processes\n",
            entry, s.gameKb / 1024.0, s.gameWholeKb / 1024.0, s.gameSpareKb / 1024.0,
            s.totalKb / 1024.0, s.processes);
        std::fflush(stdout);
    }
    const int lateFirst = kEntries - kLateEntries + 1;
    const long early = medianKb(samples, kEarlyFirst, kEarlyLast);
    const long late = medianKb(samples, lateFirst, kEntries);
    std::printf(
        "grew by %.1f MB, from %.1f MB over entries %d to %d to %.1f MB over entries %d to %d\n",
        (late - early) / 1024.0, early / 1024.0, kEarlyFirst, kEarlyLast, late / 1024.0, lateFirst,
        kEntries);
    EXPECT_LE(late - early, kBoundKb)
        << "from " << early / 1024 << " MB over entries " << kEarlyFirst << " to " << kEarlyLast
        << " to " << late / 1024 << " MB over entries " << lateFirst << " to " << kEntries;
}

}  // namespace
