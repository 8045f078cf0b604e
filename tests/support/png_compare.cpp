/*
 * Decodes two PNG byte buffers with cairo and redraws each as ARGB32, so both images share one
 * pixel layout. compare_png then counts the pixels whose worst channel differs by more than a
 * tolerance. matches_golden_png reads the reference file, passes it to compare_png and turns the
 * counts into a GoogleTest result. When TAVLO_UPDATE_GOLDEN is 1 it rewrites the reference
 * instead. When a check fails or the reference is missing, it writes the actual image to the temp
 * folder under an "actual-" name.
 */
#include "tests/support/png_compare.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tavlo::test {

namespace {

// A read cursor over an in-memory PNG; cairo pulls bytes from it through read_png.
struct Reader {
    const std::vector<std::uint8_t>* data;
    std::size_t pos = 0;
};

cairo_status_t read_png(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<Reader*>(closure);
    // The callback cannot report a partial read, so a short buffer fails instead. pos never passes
    // size, so the subtraction cannot wrap.
    if (r->data->size() - r->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decode(const std::vector<std::uint8_t>& bytes)
{
    Reader r { &bytes, 0 };
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read_png, &r);
    // On bad data cairo returns an error surface, not null, so that surface still has to be
    // destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    // One pixel format for both sides.
    cairo_surface_t* argb = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    // SOURCE copies pixels without blending, so alpha stays as decoded instead of being composited
    // over the blank target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // Flushed because the caller reads the pixel data directly.
    cairo_surface_flush(argb);
    return argb;
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file yields an empty vector, which then fails to decode.
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Creates the destination folder on the first write.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

PngDifference compare_png(
    const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& actual, int channel_tolerance)
{
    PngDifference d;
    cairo_surface_t* a = decode(expected);
    cairo_surface_t* b = decode(actual);
    if (!a || !b) {
        d.error = !a ? "the reference image does not decode" : "the actual image does not decode";
        if (a)
            cairo_surface_destroy(a);
        if (b)
            cairo_surface_destroy(b);
        return d;
    }
    d.decoded = true;
    // The size comes from the actual image, so a size-mismatch message reports the actual
    // dimensions.
    d.width = cairo_image_surface_get_width(b);
    d.height = cairo_image_surface_get_height(b);
    d.same_size
        = cairo_image_surface_get_width(a) == d.width && cairo_image_surface_get_height(a) == d.height;
    // When the sizes differ the pixel counts stay zero; the caller checks same_size first.
    if (d.same_size) {
        const int sa = cairo_image_surface_get_stride(a);
        const int sb = cairo_image_surface_get_stride(b);
        const unsigned char* pa = cairo_image_surface_get_data(a);
        const unsigned char* pb = cairo_image_surface_get_data(b);
        for (int y = 0; y < d.height; ++y) {
            for (int x = 0; x < d.width; ++x) {
                int worst = 0;
                // Each ARGB32 pixel is 4 bytes, and each row uses its own image's stride. The
                // pixel's score is its largest channel difference: channel differences of 3, 30, 0
                // and 5 score 30, which counts as differing at tolerance 24.
                for (int c = 0; c < 4; ++c)
                    worst = std::max(
                        worst, std::abs(int(pa[y * sa + 4 * x + c]) - int(pb[y * sb + 4 * x + c])));
                d.max_channel_delta = std::max(d.max_channel_delta, worst);
                if (worst > channel_tolerance)
                    ++d.differing_pixels;
            }
        }
    }
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    return d;
}

testing::AssertionResult matches_golden_png(const std::vector<std::uint8_t>& actual,
    const std::filesystem::path& golden, int channel_tolerance, double max_differing_fraction)
{
    // Only the exact value "1" rewrites the reference.
    const char* update = std::getenv("TAVLO_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        write_file(golden, actual);
        return testing::AssertionSuccess() << "reference written: " << golden;
    }
    const std::filesystem::path seen
        = std::filesystem::temp_directory_path() / ("actual-" + golden.filename().string());
    if (!std::filesystem::exists(golden)) {
        write_file(seen, actual);
        return testing::AssertionFailure() << "no reference image " << golden << " (actual written to "
                                           << seen << "; set TAVLO_UPDATE_GOLDEN=1 to create it)";
    }
    const PngDifference d = compare_png(read_file(golden), actual, channel_tolerance);
    // For example, 500 x 300 at 0.002 allows 300 pixels. A failed decode leaves width and height
    // at 0, but such a result already fails on decoded.
    const double allowed = max_differing_fraction * d.width * d.height;
    if (d.decoded && d.same_size && static_cast<double>(d.differing_pixels) <= allowed)
        return testing::AssertionSuccess();
    write_file(seen, actual);
    auto failure = testing::AssertionFailure()
        << golden.filename() << " differs (actual written to " << seen << "): ";
    // Decoding is checked first because width and height mean nothing without it.
    if (!d.decoded)
        return failure << d.error;
    if (!d.same_size)
        return failure << "size " << d.width << " x " << d.height << " is not the reference's";
    return failure << d.differing_pixels << " pixels differ by more than " << channel_tolerance
                   << " (largest channel difference " << d.max_channel_delta << ", allowed " << allowed
                   << ")";
}

} // namespace tavlo::test
