/*
 * Serialises a cairo-backed Picture into two bitmap byte layouts. Both functions flush the
 * surface, write a little-endian header with put_u16 and put_u32, then walk the rows from the
 * bottom up, reading each pixel through pixel_at, which undoes cairo's premultiplied alpha. The
 * resource form keeps that alpha in 32-bit pixels. The file form blends each pixel over a
 * background colour into padded 24-bit rows.
 */
#include "resources/tools/bitmap_file.h"

#include <cairo.h>

#include <cstring>

namespace tavlo::picgen {

namespace {

// Writes the low 16 bits of v, low byte first, as the little-endian bitmap fields need.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put_u16(out, v & 0xFFFF);
    put_u16(out, v >> 16);
}

// Straight (not premultiplied) channels of one pixel.
struct Pixel {
    std::uint32_t a, r, g, b;
};

// Reads one native-endian 32-bit ARGB word at row y, using the surface stride to find the row.
// Cairo stores colour premultiplied, so partial alpha is divided back out with rounding: a = 128,
// r = 64 gives (16320 + 64) / 128 = 128. Fully clear pixels get zero colour.
Pixel pixel_at(const ui::Picture& picture, int x, int y)
{
    cairo_surface_t* surface = picture.surface();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint32_t argb = 0;
    std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, 4);
    Pixel p { argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF };
    if (p.a != 0 && p.a != 255) {
        p.r = (p.r * 255 + p.a / 2) / p.a;
        p.g = (p.g * 255 + p.a / 2) / p.a;
        p.b = (p.b * 255 + p.a / 2) / p.a;
    } else if (p.a == 0) {
        p.r = p.g = p.b = 0;
    }
    return p;
}

} // namespace

std::vector<std::uint8_t> bitmap_resource_bytes(const ui::Picture& picture)
{
    // Flushing makes drawing still pending on the surface visible in the data that pixel_at reads.
    cairo_surface_flush(picture.surface());
    const int w = picture.width();
    const int h = picture.height();
    std::vector<std::uint8_t> out;
    put_u32(out, 124); // header size (version 5)
    put_u32(out, static_cast<std::uint32_t>(w));
    put_u32(out, static_cast<std::uint32_t>(h)); // positive: bottom-up
    put_u16(out, 1); // planes
    put_u16(out, 32); // bits per pixel
    put_u32(out, 3); // bit fields
    put_u32(out, static_cast<std::uint32_t>(w * h * 4));
    put_u32(out, 3780); // 96 dots per inch
    put_u32(out, 3780);
    put_u32(out, 0);
    put_u32(out, 0);
    put_u32(out, 0x00FF0000); // red, green, blue, alpha masks
    put_u32(out, 0x0000FF00);
    put_u32(out, 0x000000FF);
    put_u32(out, 0xFF000000);
    put_u32(out, 0x73524742); // colour space "sRGB"
    out.resize(out.size() + 36 + 12, 0); // end points, gamma
    put_u32(out, 4); // rendering intent: images
    put_u32(out, 0); // profile data, size, reserved
    put_u32(out, 0);
    put_u32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = pixel_at(picture, x, y);
            put_u32(out, (p.a << 24) | (p.r << 16) | (p.g << 8) | p.b);
        }
    }
    return out;
}

std::vector<std::uint8_t> bmp_file_bytes(const ui::Picture& picture, ui::Colour background)
{
    cairo_surface_flush(picture.surface());
    const int w = picture.width();
    const int h = picture.height();
    // Each 24-bit row is padded to a multiple of four bytes: w = 5 gives 15 bytes, which rounds up
    // to 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put_u32(out, 14 + 40 + pixels);
    put_u32(out, 0);
    put_u32(out, 14 + 40);
    put_u32(out, 40);
    put_u32(out, static_cast<std::uint32_t>(w));
    put_u32(out, static_cast<std::uint32_t>(h));
    put_u16(out, 1);
    put_u16(out, 24);
    put_u32(out, 0);
    put_u32(out, pixels);
    put_u32(out, 3780);
    put_u32(out, 3780);
    put_u32(out, 0);
    put_u32(out, 0);
    // The background channels are held in blue, green, red order, matching the order in which each
    // pixel's bytes are written.
    const std::uint32_t bg[3] = { static_cast<std::uint32_t>(ui::blue_of(background)),
        static_cast<std::uint32_t>(ui::green_of(background)),
        static_cast<std::uint32_t>(ui::red_of(background)) };
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = pixel_at(picture, x, y);
            const std::uint32_t fg[3] = { p.b, p.g, p.r };
            for (int i = 0; i < 3; ++i)
                out.push_back(static_cast<std::uint8_t>((fg[i] * p.a + bg[i] * (255 - p.a) + 127) / 255));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

} // namespace tavlo::picgen
