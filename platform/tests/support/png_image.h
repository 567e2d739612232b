// Reads a PNG file back for tests of snapshots.
#pragma once

#include "win16/types.h"

#include <optional>
#include <string>
#include <vector>

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row

    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The image as 8-bit RGB, or nothing when the file is missing or not a PNG file.
std::optional<PngImage> readPng(const std::string& path);
