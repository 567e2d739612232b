// Snapshots: the PNG file holds exactly the screen's pixels; pixels read outside are 0.
#include "layer_test.h"
#include "png_image.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class SnapshotTest : public LayerTest {
protected:
    void TearDown() override
    {
        std::remove(path.c_str());
        LayerTest::TearDown();
    }

    static void fill(HDC hdc, RECT r, COLORREF colour)
    {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(hdc, &r, brush);
        DeleteObject(brush);
    }

    // A file of its own for each test process, since tests run side by side.
    std::string path = ::testing::TempDir() + "keltaris_" + std::to_string(getpid()) + "_snapshot.png";
};

TEST_F(SnapshotTest, FileHoldsEveryPixelOfTheScreen)
{
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    HDC hdc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(hdc, 0);
    // Distinct bytes per channel show a swapped channel order; the corners show a row or
    // column off by one.
    fill(hdc, RECT{10, 20, 110, 70}, RGB(0x12, 0x34, 0x56));
    fill(hdc, RECT{200, 300, 260, 340}, RGB(255, 0, 0));
    SetPixel(hdc, 0, 0, RGB(0, 0, 255));
    SetPixel(hdc, w - 1, h - 1, RGB(0, 255, 0));
    DeleteDC(hdc);

    ASSERT_TRUE(Win16Snapshot(path.c_str()));
    const std::optional<PngImage> image = readPng(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, w);
    ASSERT_EQ(image->height, h);
    EXPECT_EQ(image->at(50, 40), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(image->at(200, 300), RGB(255, 0, 0));
    EXPECT_EQ(image->at(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(image->at(w - 1, h - 1), RGB(0, 255, 0));
    int mismatches = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            mismatches += image->at(x, y) != Win16ScreenPixel(x, y);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(SnapshotTest, ScreenPixelOutsideTheScreenIsZero)
{
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    HDC hdc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    fill(hdc, RECT{0, 0, w, h}, RGB(255, 255, 255));
    DeleteDC(hdc);
    const POINT outside[] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}, {w, h}, {-100000, 5}};
    for (POINT p : outside)
        EXPECT_EQ(Win16ScreenPixel(p.x, p.y), 0u) << p.x << "," << p.y;
    EXPECT_EQ(Win16ScreenPixel(w - 1, h - 1), RGB(255, 255, 255));
}

TEST_F(SnapshotTest, FailsWithoutLeavingAFile)
{
    const std::string unwritable = ::testing::TempDir() + "no-such-directory/shot.png";
    EXPECT_FALSE(Win16Snapshot(unwritable.c_str()));
    EXPECT_FALSE(std::filesystem::exists(unwritable));
    EXPECT_FALSE(Win16Snapshot(""));
    EXPECT_FALSE(Win16Snapshot(nullptr));
}

TEST_F(SnapshotTest, FailedSnapshotKeepsWhatWasThereAndLeavesNoPartialFile)
{
    // A directory in the way: the image is written, but cannot take the directory's place.
    const std::string directory = path + "_dir";
    std::filesystem::create_directory(directory);
    EXPECT_FALSE(Win16Snapshot(directory.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_FALSE(std::filesystem::exists(directory + ".partial"));
    std::filesystem::remove(directory);
}

} // namespace
