// writePng in a process with no Qt application, as the script driver runs it.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "render/png.h"
#include "stage/stage.h"

namespace {

namespace fs = std::filesystem;

class WritePng : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() /
               ("crease_png_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // A process id can come round again, so leftovers of an earlier run are cleared first;
        // removing a folder that is not there is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WritePng, WritesTheStageAsA480By800PngIntoFoldersItMakes) {
    auto root = stage::clip("root");
    root->add(stage::shape("s", {stage::rect(10, 20, 30, 40, stage::solid(0x3366CC))}));
    // Drawing text needs fonts, which Qt provides once a QGuiApplication exists, and this test
    // creates none itself.
    root->add(stage::text("t_txt", {0, 700, 480, 60}, {}, "Over"));
    const fs::path file = dir_ / "new" / "deeper" / "shot.png";
    std::string error;
    ASSERT_TRUE(render::writePng(*root, file.string(), error)) << error;
    EXPECT_TRUE(error.empty());

    QImage back;
    // Naming the format makes the load fail if the file holds anything but a PNG.
    ASSERT_TRUE(back.load(QString::fromStdString(file.string()), "PNG"));
    EXPECT_EQ(back.width(), 480);
    EXPECT_EQ(back.height(), 800);
    EXPECT_EQ(back.pixel(20, 30), qRgb(0x33, 0x66, 0xCC));
    EXPECT_EQ(back.pixel(300, 300), qRgb(0, 0, 0));
}

TEST_F(WritePng, FailsWithAReasonWhereNoFileCanBeWritten) {
    const fs::path plainFile = dir_ / "plain";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // cases use it.
    std::ofstream(plainFile) << "not a folder";
    fs::create_directories(dir_ / "taken.png");
    const std::string cases[] = {
        (plainFile / "shot.png").string(),  // a folder would have to replace a file
        (dir_ / "taken.png").string(),      // the name belongs to a folder
        "",
    };
    auto root = stage::clip("root");
    for (const std::string& path : cases) {
        // A new string for each case, so that the reason given for one path cannot pass for the
        // next one's.
        std::string error;
        EXPECT_FALSE(render::writePng(*root, path, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        if (!path.empty()) {
            EXPECT_NE(error.find(dir_.string()), std::string::npos) << error;  // says where
        }
    }
}

TEST_F(WritePng, AFullDiskIsNamedAsSuchAndNeverPassesForWritten) {
    // On Linux this device fails each write with "no space left", which stands in for a full disk;
    // elsewhere the test is skipped.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // The smallest stage: its whole PNG fits in a buffer that only fails on being flushed.
    auto root = stage::clip("root");
    std::string error;
    EXPECT_FALSE(render::writePng(*root, "/dev/full", error));
    EXPECT_NE(error.find(std::make_error_code(std::errc::no_space_on_device).message()),
              std::string::npos)
        << error;
}

}  // namespace
