/*
 * Decodes a PNG file with libpng's simplified API into one COLORREF per pixel, top row first, and
 * gives no image when either read step fails.
 */
#include "png_image.h"

#include <png.h>

std::optional<PngImage> readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.reserve(rgb.size() / 3);
    // Three bytes make one pixel: bytes 3, 4 and 5 become pixel 1.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        out.pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    return out;
}
