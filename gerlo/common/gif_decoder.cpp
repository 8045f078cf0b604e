/*
 * Decodes a GIF's first frame into a premultiplied ARGB32 cairo surface and wraps it as a picture.
 * The screen size in the header is checked first. Then gdk-pixbuf decodes while LoaderComplaints
 * captures the loader's logged criticals and warnings; a loader error or any captured message
 * fails the decode. The decoded layout is verified before the pixels are copied row by row into
 * the surface.
 */
#include "gerlo/common/gif_decoder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavlo::gerlo {

namespace {

// A side may be at most 32767 and the area at most 64 Mi pixels: 8192 x 8192 (67,108,864) passes,
// 8193 x 8192 fails.
constexpr int k_max_side = 32767;
constexpr std::int64_t k_max_pixels = 64LL * 1024 * 1024;

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
using LoaderPtr = std::unique_ptr<GdkPixbufLoader, GObjectUnref>;

// Copies the GError's message, or the fallback when there is none, then frees the error, so
// callers pass the out-parameter straight in.
std::string take_message(GError* error, const char* fallback)
{
    std::string message = error && error->message ? error->message : fallback;
    if (error)
        g_error_free(error);
    return message;
}

// The logical screen bounds every frame; checking it before the decoder
// allocates keeps a tiny file from asking for gigabytes.
void check_header(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 13 || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F')
        throw std::runtime_error("damaged GIF image (no GIF signature)");
    // Bytes 6 to 9 hold the logical screen width and height, each little-endian: 0x20 0x03 gives
    // 32 + 768 = 800.
    const int width = bytes[6] | (bytes[7] << 8);
    const int height = bytes[8] | (bytes[9] << 8);
    if (width > k_max_side || height > k_max_side || static_cast<std::int64_t>(width) * height > k_max_pixels)
        throw std::runtime_error(
            "GIF image too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
}

// The GIF loader reports some damage (a frame outside the screen) only as a
// critical message, and goes on. While it decodes, such messages are caught
// here rather than printed, and the image counts as damaged.
class LoaderComplaints {
public:
    // The handler for the GdkPixbuf log domain is installed here and removed in the destructor, so
    // it is active for one decode only.
    LoaderComplaints()
        : m_handler(g_log_set_handler("GdkPixbuf",
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING), &record, this))
    { }
    ~LoaderComplaints() { g_log_remove_handler("GdkPixbuf", m_handler); }
    LoaderComplaints(const LoaderComplaints&) = delete;
    LoaderComplaints& operator=(const LoaderComplaints&) = delete;

    const std::string& first() const { return m_first; }

private:
    static void record(const gchar*, GLogLevelFlags, const gchar* message, gpointer self)
    {
        auto* complaints = static_cast<LoaderComplaints*>(self);
        if (complaints->m_first.empty())
            complaints->m_first = message ? message : "decoder complaint";
    }

    guint m_handler;
    std::string m_first;
};

} // namespace

ui::Picture decode_gif(std::span<const std::uint8_t> bytes)
{
    check_header(bytes);
    // Declared before the loader, so its handler stays installed until the loader has been
    // released.
    LoaderComplaints complaints;
    GError* error = nullptr;
    LoaderPtr loader(gdk_pixbuf_loader_new_with_type("gif", &error));
    if (!loader)
        throw std::runtime_error("no GIF decoder: " + take_message(error, "gdk-pixbuf has no GIF loader"));
    const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &error);
    if (!written) {
        const std::string why = take_message(error, "unreadable data");
        // The loader is closed, with its error ignored, before throwing; take_message has already
        // freed the write's error.
        gdk_pixbuf_loader_close(loader.get(), nullptr);
        throw std::runtime_error("damaged GIF image (" + why + ")");
    }
    if (!gdk_pixbuf_loader_close(loader.get(), &error))
        throw std::runtime_error("damaged GIF image (" + take_message(error, "cut short") + ")");
    if (!complaints.first().empty())
        throw std::runtime_error("damaged GIF image (" + complaints.first() + ")");
    if (!complaints.first().empty())
        throw std::runtime_error("damaged GIF image (" + complaints.first() + ")");
    // The pixbuf belongs to the loader, so its pixels are copied out before the loader is
    // released.
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (pixbuf == nullptr)
        throw std::runtime_error("damaged GIF image (no frame)");

    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool has_alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // The copy loop assumes interleaved 8-bit RGB with 3 channels, or 4 with alpha; any other
    // layout is refused rather than misread.
    if (width <= 0 || height <= 0 || width > k_max_side || height > k_max_side
        || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB
        || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels != (has_alpha ? 4 : 3))
        throw std::runtime_error("unsupported GIF image (unexpected decoded layout)");

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(
            "out of memory for a GIF image of " + std::to_string(width) + " x " + std::to_string(height));
    }
    // Cairo needs a flush before its data is written directly and a mark-dirty afterwards.
    cairo_surface_flush(surface);
    const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
    const int src_stride = gdk_pixbuf_get_rowstride(pixbuf);
    unsigned char* dst = cairo_image_surface_get_data(surface);
    const int dst_stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Offsets use ptrdiff_t because 32767 rows times a 131068-byte stride exceeds int.
        const guchar* in = src + static_cast<std::ptrdiff_t>(y) * src_stride;
        auto* out = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dst_stride);
        for (int x = 0; x < width; ++x, in += channels) {
            const std::uint32_t a = has_alpha ? in[3] : 0xFF;
            // Cairo keeps premultiplied alpha.
            const std::uint32_t r = in[0] * a / 255;
            const std::uint32_t g = in[1] * a / 255;
            const std::uint32_t b = in[2] * a / 255;
            // ARGB32 is one native-endian 32-bit word per pixel, so composing it with shifts is
            // correct on either byte order.
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    return ui::Picture::adopt(surface);
}

} // namespace tavlo::gerlo
