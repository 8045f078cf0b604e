/*
 * Holds a picture as a Cairo ARGB32 image surface with premultiplied alpha, or as nothing when
 * empty. The constructors, copy, move and the loaders all end with a single owned surface, which
 * clear() destroys. PNG data is decoded by Cairo and converted to ARGB32. BMP data, with or
 * without a file header, is parsed by hand with size checks before any pixel is read. pixel() and
 * alpha() read the surface directly, and pixel() undoes the premultiplication.
 */
#include "platform/ui/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tavlo::ui {

namespace {

// Bigger pictures are refused rather than risking an allocation a damaged
// header asks for.
constexpr std::int64_t k_max_pixels = 64LL * 1024 * 1024;
// Largest side accepted by the constructor and by load_bmp.
constexpr int k_max_side = 32767;

// Little-endian. The top byte is cast to unsigned before shifting, so that shifting it by 24 stays
// defined.
std::uint32_t read_u32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t read_u16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Cairo returns an error surface instead of null on failure; that surface is destroyed and an
// exception thrown, so callers never get a failed surface.
cairo_surface_t* new_surface(int width, int height)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot allocate a picture of " + std::to_string(width) + " x "
            + std::to_string(height) + " pixels");
    }
    return s;
}

// Read cursor over the PNG bytes, handed to Cairo as the closure for png_read.
struct PngReader {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

cairo_status_t png_read(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // pos never passes the data size, so this subtraction cannot wrap; a request past the end
    // fails instead of returning fewer bytes.
    if (reader->data.size() - reader->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data.data() + reader->pos, length);
    reader->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Appends every chunk Cairo writes to the output vector.
cairo_status_t png_write(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Channel from a bit-field mask, scaled to 8 bits.
std::uint8_t mask_channel(std::uint32_t value, std::uint32_t mask)
{
    // A zero mask gives 0, which is how plain images without an alpha mask are treated.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    std::uint32_t bits = mask >> shift;
    std::uint32_t v = (value & mask) >> shift;
    if (bits == 0xFF)
        return static_cast<std::uint8_t>(v);
    // The channel is rescaled to 0..255 with rounding. For a 5-bit mask 0x7C00, the shift is 10
    // and bits is 31. A value of 31 gives 255, and 16 gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint8_t>((v * 255 + bits / 2) / bits);
}

} // namespace

Picture::Picture() = default;

Picture::Picture(int width, int height, Colour fill)
{
    // The size is checked before allocating. The picture is then filled with the resolved colour
    // at full opacity.
    if (width <= 0 || height <= 0 || width > k_max_side || height > k_max_side)
        throw std::runtime_error(
            "invalid picture size " + std::to_string(width) + " x " + std::to_string(height));
    m_surface = new_surface(width, height);
    cairo_t* cr = cairo_create(m_surface);
    const Colour c = resolve_color(fill);
    cairo_set_source_rgb(cr, red_of(c) / 255.0, green_of(c) / 255.0, blue_of(c) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

Picture::~Picture()
{
    clear();
}

Picture::Picture(const Picture& other)
{
    if (other.m_surface == nullptr)
        return;
    m_surface = new_surface(other.width(), other.height());
    cairo_t* cr = cairo_create(m_surface);
    // SOURCE replaces the destination pixels, alpha included, so the copy matches the original
    // exactly.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, other.m_surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

Picture& Picture::operator=(const Picture& other)
{
    if (this != &other) {
        // The copy is made first, so if allocation throws, this picture is left unchanged.
        Picture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Picture::Picture(Picture&& other) noexcept
    : m_surface(other.m_surface)
{
    other.m_surface = nullptr;
}

Picture& Picture::operator=(Picture&& other) noexcept
{
    if (this != &other) {
        clear();
        m_surface = other.m_surface;
        other.m_surface = nullptr;
    }
    return *this;
}

int Picture::width() const
{
    return m_surface ? cairo_image_surface_get_width(m_surface) : 0;
}
int Picture::height() const
{
    return m_surface ? cairo_image_surface_get_height(m_surface) : 0;
}

void Picture::clear()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = nullptr;
}

// The Picture takes over the surface: clear(), and so the destructor, will destroy it.
Picture Picture::adopt(cairo_surface_t* surface)
{
    Picture p;
    p.m_surface = surface;
    return p;
}

void Picture::load_from_bytes(std::span<const std::uint8_t> bytes)
{
    static const std::uint8_t png_sig[8] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
    // Format is chosen by content, not by file name. Bytes starting with the eight-byte PNG
    // signature are decoded as PNG, and bytes starting with "BM" as a BMP with a file header.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), png_sig, 8) == 0)
        return load_png(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return load_bmp(bytes);
    // Data without a file header is taken as a bare BMP when its first 32-bit value is one of the
    // header sizes listed.
    if (bytes.size() >= 4) {
        const std::uint32_t header = read_u32(bytes.data());
        if (header == 12 || header == 40 || header == 52 || header == 56 || header == 108 || header == 124)
            return load_bmp(bytes);
    }
    throw std::runtime_error("unknown picture format (neither PNG nor BMP)");
}

void Picture::load_from_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open picture file " + path.string());
    // Reads the whole file into memory. Decoding errors are rethrown with the path in front.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        load_from_bytes(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

void Picture::load_png(std::span<const std::uint8_t> bytes)
{
    PngReader reader { bytes, 0 };
    cairo_surface_t* loaded = cairo_image_surface_create_from_png_stream(png_read, &reader);
    // On failure the current picture is kept, because clear() runs only after a good load.
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        const std::string why = cairo_status_to_string(cairo_surface_status(loaded));
        cairo_surface_destroy(loaded);
        throw std::runtime_error("damaged PNG image (" + why + ")");
    }
    // Normalise to ARGB32 so pixel access and drawing have one format.
    if (cairo_image_surface_get_format(loaded) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_t* converted
            = new_surface(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
        cairo_t* cr = cairo_create(converted);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, loaded, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(loaded);
        loaded = converted;
    }
    clear();
    m_surface = loaded;
}

// Parses the optional 14-byte file header, then the DIB header, the bit-field masks and the
// palette, before decoding rows into a new surface. Every offset is checked against the buffer
// size first, and the old picture is replaced only at the end.
void Picture::load_bmp(std::span<const std::uint8_t> bytes)
{
    const std::uint8_t* data = bytes.data();
    std::size_t size = bytes.size();
    std::size_t dib = 0;
    std::size_t pixel_offset = 0;
    bool has_file_header = size >= 2 && data[0] == 'B' && data[1] == 'M';
    if (has_file_header) {
        // With a file header there must be room for it and for the smallest (12-byte) DIB header;
        // the pixel offset is stored at byte 10.
        if (size < 14 + 12)
            throw std::runtime_error("damaged BMP image (file too short)");
        pixel_offset = read_u32(data + 10);
        dib = 14;
    }
    if (size < dib + 4)
        throw std::runtime_error("damaged BMP image (no header)");
    const std::uint32_t header_size = read_u32(data + dib);
    // size >= dib + 4 holds here, so size - dib cannot wrap; the header must fit inside the
    // buffer.
    if (header_size < 12 || header_size > size - dib)
        throw std::runtime_error("damaged BMP image (bad header size)");

    std::int64_t width = 0;
    std::int64_t height = 0;
    int bpp = 0;
    std::uint32_t compression = 0;
    std::uint32_t colors_used = 0;
    std::uint32_t masks[4] = { 0, 0, 0, 0 };
    std::size_t palette_entry = 4;
    // The 12-byte header has a 16-bit width, a signed 16-bit height and 3-byte palette entries; it
    // has no compression or masks.
    if (header_size == 12) {
        width = read_u16(data + dib + 4);
        height = static_cast<std::int16_t>(read_u16(data + dib + 6));
        bpp = read_u16(data + dib + 10);
        palette_entry = 3;
    } else {
        if (header_size < 40)
            throw std::runtime_error("damaged BMP image (bad header size)");
        // Width and height are read as signed 32-bit values, so a negative width is caught by the
        // checks below.
        width = static_cast<std::int32_t>(read_u32(data + dib + 4));
        height = static_cast<std::int32_t>(read_u32(data + dib + 8));
        bpp = read_u16(data + dib + 14);
        compression = read_u32(data + dib + 16);
        colors_used = read_u32(data + dib + 32);
        // Headers of 52 bytes or more carry the RGB masks, and headers of 56 or more also carry an
        // alpha mask.
        if (header_size >= 52)
            for (int i = 0; i < 3; ++i)
                masks[i] = read_u32(data + dib + 40 + 4 * i);
        if (header_size >= 56)
            masks[3] = read_u32(data + dib + 52);
    }
    // A negative height marks rows stored top-down; otherwise the first stored row is the bottom
    // one.
    const bool top_down = height < 0;
    if (top_down)
        height = -height;
    // Each side is at most 32767, so the 64-bit product cannot overflow.
    if (width <= 0 || height <= 0 || width > k_max_side || height > k_max_side
        || width * height > k_max_pixels)
        throw std::runtime_error(
            "damaged BMP image (size " + std::to_string(width) + " x " + std::to_string(height) + ")");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        throw std::runtime_error("unsupported BMP image (" + std::to_string(bpp) + " bits per pixel)");
    // 0 = plain, 3 = bit fields, 6 = bit fields with alpha; the run-length
    // kinds are not used by our resources.
    if (compression != 0 && compression != 3 && compression != 6)
        throw std::runtime_error("unsupported BMP image (compression " + std::to_string(compression) + ")");

    std::size_t pos = dib + header_size;
    // With a 40-byte header, bit-field masks follow the header: three, or four when compression is
    // 6.
    if ((compression == 3 || compression == 6) && header_size == 40) {
        const int count = compression == 6 ? 4 : 3;
        if (size < pos + 4 * count)
            throw std::runtime_error("damaged BMP image (bit fields missing)");
        for (int i = 0; i < count; ++i)
            masks[i] = read_u32(data + pos + 4 * i);
        pos += 4 * count;
    }
    // Plain 16-bit data uses five bits per channel, and plain 32-bit data uses one byte per
    // channel with no alpha.
    if (compression == 0 && bpp == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }
    if (compression == 0 && bpp == 32) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }

    std::vector<std::uint32_t> palette;
    if (bpp <= 8) {
        // A count of 0 means 2^bpp entries. The table always has 256 entries, with the unused ones
        // opaque black, so any 8-bit index stays in range.
        std::size_t count = colors_used ? colors_used : (1u << bpp);
        if (count > 256)
            throw std::runtime_error("damaged BMP image (palette too large)");
        // The check divides instead of multiplying, so a huge count cannot overflow.
        if (size < pos || (size - pos) / palette_entry < count)
            throw std::runtime_error("damaged BMP image (palette cut short)");
        palette.resize(256, 0xFF000000u);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + pos + i * palette_entry;
            // Entries are stored blue, green, red (plus a fourth byte, which is ignored) and are
            // made fully opaque.
            palette[i] = 0xFF000000u | (e[2] << 16) | (e[1] << 8) | e[0];
        }
        pos += count * palette_entry;
    }
    // Without a file header, the pixels start right after the header, masks and palette.
    if (!has_file_header)
        pixel_offset = pos;
    // Rows are padded to 4 bytes. Width 10 at 24 bpp gives (240 + 31) / 32 * 4 = 32 bytes; width 3
    // at 1 bpp gives 4.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    // The check divides instead of multiplying, so every source row read below lies inside the
    // buffer.
    if (pixel_offset > size || (size - pixel_offset) / stride < static_cast<std::size_t>(height))
        throw std::runtime_error("damaged BMP image (pixel data cut short)");

    cairo_surface_t* surface = new_surface(static_cast<int>(width), static_cast<int>(height));
    // The surface is flushed before writing its memory directly, and marked dirty afterwards, so
    // Cairo sees the new pixels.
    cairo_surface_flush(surface);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int out_stride = cairo_image_surface_get_stride(surface);
    const bool use_alpha = masks[3] != 0;
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* src = data + pixel_offset + stride * static_cast<std::size_t>(row);
        const std::int64_t y = top_down ? row : height - 1 - row;
        auto* dst = reinterpret_cast<std::uint32_t*>(out + y * out_stride);
        for (std::int64_t x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            switch (bpp) {
            case 1:
                // 1-bit pixels are read from the most significant bit first, and 4-bit pixels from
                // the high nibble first.
                argb = palette[(src[x / 8] >> (7 - x % 8)) & 1];
                break;
            case 4:
                argb = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0xF];
                break;
            case 8:
                argb = palette[src[x]];
                break;
            case 24:
                argb = 0xFF000000u | (src[3 * x + 2] << 16) | (src[3 * x + 1] << 8) | src[3 * x];
                break;
            case 16:
            case 32: {
                const std::uint32_t v = bpp == 16 ? read_u16(src + 2 * x) : read_u32(src + 4 * x);
                // Alpha comes from the mask only when one is present; otherwise every pixel is
                // opaque.
                const std::uint32_t a = use_alpha ? mask_channel(v, masks[3]) : 0xFF;
                std::uint32_t r = mask_channel(v, masks[0]);
                std::uint32_t g = mask_channel(v, masks[1]);
                std::uint32_t b = mask_channel(v, masks[2]);
                // Cairo keeps premultiplied alpha.
                r = r * a / 255;
                // At alpha 128, a red of 255 is stored as 255 * 128 / 255 = 128.
                g = g * a / 255;
                b = b * a / 255;
                argb = (a << 24) | (r << 16) | (g << 8) | b;
                break;
            }
            }
            dst[x] = argb;
        }
    }
    cairo_surface_mark_dirty(surface);
    clear();
    m_surface = surface;
}

std::vector<std::uint8_t> Picture::save_png() const
{
    // An empty picture cannot be encoded and throws.
    if (!m_surface)
        throw std::runtime_error("cannot save an empty picture");
    std::vector<std::uint8_t> out;
    const cairo_status_t status = cairo_surface_write_to_png_stream(m_surface, png_write, &out);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(
            std::string("cannot encode PNG image (") + cairo_status_to_string(status) + ")");
    return out;
}

void Picture::save_png_file(const std::filesystem::path& path) const
{
    const std::vector<std::uint8_t> bytes = save_png();
    // An existing file is truncated; both opening and writing failures throw.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create picture file " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write picture file " + path.string());
}

// Only fully opaque pixels that exactly match the colour become transparent. Opaque premultiplied
// pixels store their plain RGB, so the comparison is direct; 0 is fully transparent black.
void Picture::make_transparent(Colour color)
{
    if (!m_surface)
        return;
    const Colour c = resolve_color(color);
    const std::uint32_t key = 0xFF000000u | (red_of(c) << 16) | (green_of(c) << 8) | blue_of(c);
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    cairo_surface_mark_dirty(m_surface);
}

// Outside the picture, or when the picture is empty, the result is clNone. Fully transparent
// pixels give clBlack.
Colour Picture::pixel(int x, int y) const
{
    if (!m_surface || x < 0 || y < 0 || x >= width() || y >= height())
        return clNone;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const std::uint32_t v
        = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(m_surface))[x];
    const std::uint32_t a = v >> 24;
    if (a == 0)
        return clBlack;
    // Undoes the premultiplication and clamps to 255: at alpha 128 a stored 64 gives 64 * 255 /
    // 128 = 127.
    auto un = [a](std::uint32_t ch) { return static_cast<int>(std::min<std::uint32_t>(255, ch * 255 / a)); };
    return rgb_colour(un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF));
}

// Returns the stored alpha, 0 to 255, and 0 outside the picture or when it is empty.
int Picture::alpha(int x, int y) const
{
    if (!m_surface || x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    return static_cast<int>(
        reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(m_surface))[x]
        >> 24);
}

} // namespace tavlo::ui
