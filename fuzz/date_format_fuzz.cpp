// Date formats come from hosts (ShortDateFormat and the like, column display
// formats, report memos) and date texts from record strings and INI files.
// Any format of n characters gives text linear in n, at any nesting of the
// settings' formats, and a date's short form reads back.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/base/date_format.h"
#include "platform/base/date_parse.h"
#include "platform/base/format_settings.h"

using namespace tavlo::base;

namespace {

using tavlo::fuzz::check;

// The longest text one specifier can give: a long month or day name, the am
// and pm texts, digits.
constexpr std::size_t widest_specifier_text = 64;

} // namespace

// Input: an 8-byte serial, then the short date, long date, short time and long
// time formats and the format itself, separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavlo::fuzz::InputReader input(data, size);
    const double raw = input.take<double>();
    FormatSettings settings = FormatSettings::korean();
    settings.short_date_format = std::string(input.take_until('\0'));
    settings.long_date_format = std::string(input.take_until('\0'));
    settings.short_time_format = std::string(input.take_until('\0'));
    settings.long_time_format = std::string(input.take_until('\0'));
    const std::string_view format = input.rest();

    // Keep the serial inside the valid dates (years 1 to 9999) most of the
    // time; what lies outside must fail cleanly.
    const double serial = std::isfinite(raw) ? std::fmod(raw, 3000000.0) : raw;
    std::string text;
    try {
        text = format_date_time(format, serial, settings);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const std::size_t formats = settings.short_date_format.size() + settings.long_date_format.size()
        + settings.short_time_format.size() + settings.long_time_format.size();
    // Each character of the format gives at most one specifier's text or
    // one settings' format expanded once (whose characters give at most one
    // specifier's text each): no fan-out beyond that.
    check(text.size() <= widest_specifier_text * (formats + 1) * (format.size() + 1));

    // Texts of any kind parse or fail; they never throw.
    (void)try_str_to_date_time(format, settings);
    (void)try_text_to_date_time(format, settings);
    (void)try_str_to_date(text, settings);

    // The default settings' short date of a whole day reads back as that day.
    const double day = std::trunc(serial);
    if (const std::string short_date = format_date_time("ddddd", day); !short_date.empty()) {
        const auto read = try_str_to_date(short_date);
        check(read && *read == day);
    }
    return 0;
}
