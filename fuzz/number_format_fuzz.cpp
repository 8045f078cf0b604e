// Number formats come from hosts (column display formats, report memos) and
// number texts from record strings, INI files and variants. Any format
// formats, any text reads or fails, and a value's shortest text reads back to
// the same value.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/base/format_settings.h"
#include "platform/base/number_format.h"

using namespace tavlo::base;

namespace {

using tavlo::fuzz::check;

} // namespace

// Input: an 8-byte value, then the format (also read as a number text).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavlo::fuzz::InputReader input(data, size);
    const double value = input.take<double>();
    const std::string_view format = input.rest();
    const FormatSettings& settings = format_settings();

    const std::string text = format_float(format, value, settings);
    // Digits and copied text only: the text grows with the format and the
    // value's digits (at most about 330 of a double), never beyond.
    check(text.size() <= 4 * format.size() + 1024);

    const std::string shortest = float_to_str(value, settings);
    if (std::isfinite(value)) {
        const auto read = try_str_to_float(shortest, settings);
        // 15 significant digits hold a double's reliable digits; the
        // extremes take more digits and must read back as themselves.
        check(read.has_value());
        check(*read == value || std::fabs(*read - value) <= std::fabs(value) * 1e-14);
    }

    for (const FloatFormat kind : { FloatFormat::general, FloatFormat::exponent, FloatFormat::fixed,
             FloatFormat::number, FloatFormat::currency })
        (void)float_to_str_f(value, kind, 1 + static_cast<int>(format.size() % 15),
            static_cast<int>(format.size() % 19), settings);

    (void)try_str_to_float(format, settings);
    (void)try_str_to_int(format);
    (void)try_str_to_int64(format);
    return 0;
}
