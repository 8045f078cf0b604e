// Feeds damaged and random input to the parsers and formatters that take
// text from hosts and files (layout files, display formats, date formats,
// typed-in dates and numbers). None may crash or hang, and what they accept
// must survive a round trip (the sanitizer build catches bad memory access).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/base/date_format.h"
#include "platform/base/date_parse.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/base/mem_ini_file.h"
#include "platform/base/number_format.h"

namespace tavlo::base {
namespace {

// Draws the length first, uniformly from 0 to max_length, then draws one character per position.
// The alphabet must not be empty, since pick's range ends at size − 1. Picks are single bytes of
// the string_view, so a multibyte letter in an alphabet can land as a lone UTF-8 fragment.
std::string random_text(std::mt19937& random, std::string_view alphabet, std::size_t max_length)
{
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n)
        text.push_back(alphabet[pick(random)]);
    return text;
}

// Like random_text but over all 256 byte values, with lengths from 0 to max_length.
std::string random_bytes(std::mt19937& random, std::size_t max_length)
{
    std::uniform_int_distribution<std::size_t> length(0, max_length);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes;
    for (std::size_t n = length(random); n > 0; --n)
        bytes.push_back(static_cast<char>(byte(random)));
    return bytes;
}

// The text uses CRLF lines, a bracketed section per object, a quoted caption with padding spaces
// and Hangul, and plain key=value pairs. Random damage can therefore hit brackets, quotes, line
// breaks and multibyte text.
constexpr std::string_view sample_layout
    = "[Accounts]\r\nVersion=1\r\n\r\n"
      "[Accounts/Bands/Band0: TcxGridBand]\r\nCaption=\"  거래처 \"\r\nWidth=120\r\n\r\n"
      "[Accounts/3: TcxGridBandedColumn]\r\nVisible=1\r\nSortOrder=soNone\r\n";

// Each round overwrites round % 8 + 1 bytes of the sample: round 0 changes one byte and round 7
// changes eight. Every fifth round replaces the whole text with up to 300 random bytes. Every
// seventh round resizes it to a position below the sample's length, which pads with zero bytes
// when the text is shorter than that. Only the second parse must reproduce its input; the first
// may rewrite the damaged bytes freely.
TEST(BaseFuzz, LayoutFilesReadAndWriteBackStably)
{
    std::mt19937 random(20240115);
    const std::string base_bytes(sample_layout);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = base_bytes;
        std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
        for (int damage = round % 8; damage >= 0; --damage)
            bytes[position(random)] = static_cast<char>(byte(random));
        if (round % 5 == 0)
            bytes = random_bytes(random, 300);
        if (round % 7 == 0)
            bytes.resize(position(random));
        MemIniFile first;
        first.set_bytes(bytes);
        const std::string written = first.text();
        MemIniFile second;
        second.set_text(written);
        ASSERT_EQ(second.text(), written) << "round " << round;
    }
}

// Each value is ±10^e with e uniform in [−30, 30], formatted with a random format of up to 16
// picks. The formatter must not crash and its output must stay under 200 bytes.
TEST(BaseFuzz, DisplayFormatsFromHostsNeverBreakTheFormatter)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> exponent(-30, 30);
    std::uniform_int_distribution<int> sign(0, 1);
    const FormatSettings settings;
    for (int round = 0; round < 20000; ++round) {
        const std::string format = random_text(random, "0#.,;Ee+-'\" x원%", 16);
        const double value = (sign(random) ? -1 : 1) * std::pow(10.0, exponent(random));
        const std::string text = format_float(format, value, settings);
        ASSERT_LT(text.size(), 200u) << format << " " << value;
    }
}

// The settings' short date format is randomized along with the format itself, so any path through
// the formatter that reads it also sees damaged input. Serials are drawn from [min_date_serial,
// max_date_serial − 1).
TEST(BaseFuzz, DateFormatsFromHostsNeverBreakTheFormatter)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> serial(min_date_serial, max_date_serial - 1);
    FormatSettings settings;
    for (int round = 0; round < 20000; ++round) {
        settings.short_date_format = random_text(random, "yMdhnsztcaAmpP/:' \"-", 12);
        const std::string format = random_text(random, "yMdhnsztcaAmpP/:' \"-", 20);
        const std::string text = format_date_time(format, serial(random), settings);
        ASSERT_LT(text.size(), 4000u) << format;
    }
}

// The same text goes to three date parsers and to the float parser. A date they accept must be a
// valid serial, and a number it accepts must be finite. The int parser's result is ignored; it
// only has to return.
TEST(BaseFuzz, TypedDatesAndNumbersAreAcceptedOnlyWhenValid)
{
    std::mt19937 random(3);
    const FormatSettings settings;
    for (int round = 0; round < 50000; ++round) {
        const std::string text = random_text(random, "0123456789-/.: T년월일오전후AMPampe+", 24);
        for (const auto& parsed : { try_str_to_date_time(text, settings), try_parse_locale_date_time(text),
                 try_text_to_date_time(text, settings) }) {
            if (parsed) {
                ASSERT_TRUE(is_valid_date_serial(*parsed)) << text;
            }
        }
        if (const auto number = try_str_to_float(text, settings)) {
            ASSERT_TRUE(std::isfinite(*number)) << text;
        }
        try_str_to_int(text);
    }
}

// Serials from the year 1000 onward are formatted with milliseconds and parsed back. Their decoded
// parts must be equal, so any difference smaller than what decode_date_time reports is allowed and
// nothing coarser.
TEST(BaseFuzz, FormattedDatesReadBackToTheMillisecond)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> serial(encode_date(1000, 1, 1), max_date_serial - 1);
    const FormatSettings settings;
    for (int round = 0; round < 5000; ++round) {
        const double value = serial(random);
        const std::string text = format_date_time("yyyy-mm-dd hh:nn:ss.zzz", value, settings);
        const auto back = try_parse_locale_date_time(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(decode_date_time(*back), decode_date_time(value)) << text;
    }
}

// Values are a mantissa in (−10, 10) times 10^e for e in [−300, 300]. The read-back must lie
// within |value|·1e−14, about fourteen significant digits, which demands an exact match when value
// is 0.
TEST(BaseFuzz, ShortestNumbersReadBackToFifteenDigits)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> exponent(-300, 300);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    const FormatSettings settings;
    for (int round = 0; round < 20000; ++round) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = float_to_str(value, settings);
        const auto back = try_str_to_float(text, settings);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14) << text;
    }
}

} // namespace
} // namespace tavlo::base
