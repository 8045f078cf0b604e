#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/ui/color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace tavlo::ui {

// A picture held as 32-bit pixels with alpha. It loads PNG images, Windows
// bitmaps (BMP files and bare device-independent bitmaps as bitmap
// resources store them) from bytes or files, and saves PNG. Damaged or
// unsupported data raises std::runtime_error with a clear message and leaves
// the picture as it was.
class Picture {
public:
    Picture();
    Picture(int width, int height, Colour fill = clWhite);
    ~Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    int width() const;
    int height() const;
    bool empty() const { return m_surface == nullptr; }
    void clear();

    // Recognises the format by its signature.
    void load_from_bytes(std::span<const std::uint8_t> bytes);
    void load_from_file(const std::filesystem::path& path);
    void load_png(std::span<const std::uint8_t> bytes);
    void load_bmp(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> save_png() const;
    void save_png_file(const std::filesystem::path& path) const;

    // Pixels of this colour become fully transparent (the classic transparent
    // bitmap); clNone makes everything opaque again is not supported.
    void make_transparent(Colour color);

    // The colour of one pixel (alpha ignored; outside the picture: clNone).
    Colour pixel(int x, int y) const;
    int alpha(int x, int y) const;

    // The cairo surface behind the picture (null when empty); the picture
    // keeps ownership.
    cairo_surface_t* surface() const { return m_surface; }

    // Takes ownership of an image surface of format ARGB32.
    static Picture adopt(cairo_surface_t* surface);

private:
    cairo_surface_t* m_surface = nullptr;
};

} // namespace tavlo::ui
