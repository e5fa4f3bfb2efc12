// Built into every sanitizer build of the window and of its tests (never into an optimised
// build): the excuses of sanitizer_suppressions.txt, read by the sanitizer however the program
// is started, so that what the libraries underneath do wrong does not fail a run and what our
// own code does wrong still does.
//
// Leaks are excused through the leak checker's own suppressions, which excuse a leak when any
// frame of the stack that made it lies in an excused library. Only the frame that calls the
// allocator is kept, so an entry excuses what the library itself allocates, never an object our
// own code makes in a callback the library runs. A sized delete with the wrong
// size is something the address sanitizer cannot be told to excuse by library, so the one
// operator that checks it is replaced here: when the library named in the list calls it, the
// object is freed without its size (the sanitizer then has nothing to compare); from anywhere
// else the size goes on to the sanitizer, which checks it as before.

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "sanitizer_excuses_list.h"

extern "C" const char* __lsan_default_suppressions() {
    return kLeakSuppressions;
}

// The sanitizer's reports then show allocations and frees one call deep; a run given
// malloc_context_size itself shows more, and excuses more with it.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=2";
}

namespace {

struct CodeRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

constexpr int kMaxRanges = 16;
CodeRange excusedCode[kMaxRanges];
int excusedCodeCount = 0;

using SizedDelete = void (*)(void*, std::size_t) noexcept;
SizedDelete checkedSizedDelete = nullptr;

bool excused(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* file = slash ? slash + 1 : path;
    for (const char* const* library = kMismatchLibraries; *library; ++library) {
        if (std::strncmp(file, *library, std::strlen(*library)) == 0) return true;
    }
    return false;
}

int noteExcusedCode(dl_phdr_info* info, std::size_t, void*) {
    if (!info->dlpi_name || !excused(info->dlpi_name)) return 0;
    for (int i = 0; i < info->dlpi_phnum && excusedCodeCount < kMaxRanges; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        excusedCode[excusedCodeCount++] = {begin, begin + segment.p_memsz};
    }
    return 0;
}

// The libraries are all loaded before the program's own constructors run: where their code
// lies is found once, before anything of ours can free an object.
__attribute__((constructor)) void findExcusedCode() {
    dl_iterate_phdr(noteExcusedCode, nullptr);
    checkedSizedDelete = reinterpret_cast<SizedDelete>(dlsym(RTLD_NEXT, "_ZdlPvm"));
}

bool calledFromExcusedCode(const void* returnAddress) {
    const auto at = reinterpret_cast<std::uintptr_t>(returnAddress);
    for (int i = 0; i < excusedCodeCount; ++i) {
        if (at >= excusedCode[i].begin && at < excusedCode[i].end) return true;
    }
    return false;
}

// A library the program loads and unloads on its own (the GL driver, when the window closes)
// would take with it the memory it still holds and its own name: what it holds would read as
// leaked, and no entry could name the library. Every library loaded when the application is
// about to end stays loaded to the end of the process.
void keepLibrariesLoaded() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* names) {
            if (info->dlpi_name && *info->dlpi_name) {
                static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded) {
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void keepLibrariesLoadedAtTheEnd() {
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     keepLibrariesLoaded);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(keepLibrariesLoadedAtTheEnd)

// Only the sized form is replaced; the unsized one stays the sanitizer's.
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* object, std::size_t size) noexcept {
    if (checkedSizedDelete && !calledFromExcusedCode(__builtin_return_address(0))) {
        checkedSizedDelete(object, size);
    } else {
        ::operator delete(object);
    }
}
