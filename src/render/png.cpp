#include "render/png.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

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

    const QImage image = renderImage(root);
    QImageWriter writer(QString::fromStdString(path), "png");
    if (!writer.write(image)) {
        error = "cannot write " + path + ": " + writer.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace render
