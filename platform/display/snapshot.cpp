// Snapshots of the screen: the framebuffer as an 8-bit RGB PNG file, and single pixels.
#include "gdi/framebuffer.h"
#include "win16host.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns libpng's write structures for the length of one snapshot.
class PngWriter {
public:
    PngWriter()
    {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool ready() const { return png && info; }

    // libpng reports errors by longjmp, so this frame holds nothing that needs a destructor.
    bool write(std::FILE* file, const win16::gdi::Framebuffer& fb, std::vector<png_byte>& row)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < fb.height; ++y) {
            const std::uint32_t* pixels = fb.pixels.data() + static_cast<std::size_t>(y) * fb.width;
            for (int x = 0; x < fb.width; ++x) {
                row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
                row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
                row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        return true;
    }

private:
    png_structp png = nullptr;
    png_infop info = nullptr;
};

} // namespace

extern "C" {

BOOL Win16Snapshot(LPCSTR path)
{
    const win16::gdi::Framebuffer& fb = win16::gdi::screen();
    if (!path || !*path || fb.width <= 0 || fb.height <= 0)
        return FALSE;
    // Written beside the target and renamed at the end, so that a failed snapshot neither
    // leaves a broken file nor destroys an earlier one.
    const std::string partial = std::string(path) + ".partial";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file)
        return FALSE;
    PngWriter writer;
    std::vector<png_byte> row(static_cast<std::size_t>(fb.width) * 3);
    const bool written = writer.ready() && writer.write(file.get(), fb, row);
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed || std::rename(partial.c_str(), path) != 0) {
        std::remove(partial.c_str());
        return FALSE;
    }
    return TRUE;
}

COLORREF Win16ScreenPixel(int x, int y)
{
    win16::gdi::Framebuffer& fb = win16::gdi::screen();
    if (x < 0 || y < 0 || x >= fb.width || y >= fb.height)
        return 0;
    return win16::gdi::fromPixel(fb.row(y)[x]);
}

} // extern "C"
