#include "render/png.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "render/image.h"

namespace render {
namespace {

// Painting text needs a GUI application. The script driver has none, so the first PNG makes
// one on the offscreen platform and keeps it (and the arguments it was given) until the
// program ends; it goes before the Qt internals it set up, which lets the font library
// release what it holds.
bool ensureGuiApplication(std::string& error) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) {
        error = "cannot paint: the process runs a Qt application without a GUI";
        return false;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "crease";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> app =
        std::make_unique<QGuiApplication>(argc, argv);
    return true;
}

}  // namespace

bool writePng(const stage::Node& root, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no PNG file name given";
        return false;
    }
    if (!ensureGuiApplication(error)) return false;

    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot make folder " + file.parent_path().string() + ": " + ec.message();
            return false;
        }
    }

    // Qt's image writer cannot tell why a file could not be written (a full disk reads as
    // "Unknown error", and a small image that does not fit can even pass as written), so the
    // picture is made in memory and the file written here, where every failure has its reason.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(renderImage(root))) {
            error = "cannot make the PNG of " + path + ": " + writer.errorString().toStdString();
            return false;
        }
    }
    auto reason = [](int code) {
        return code != 0 ? std::generic_category().message(code) : std::string("the write did not finish");
    };
    errno = 0;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        error = "cannot write " + path + ": " + reason(errno);
        return false;
    }
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, out) == size && std::fflush(out) == 0;
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        error = "cannot write " + path + ": " + reason(written ? errno : writeError);
        return false;
    }
    return true;
}

}  // namespace render
