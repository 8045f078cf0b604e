/*
 * Reads the three description files of the picture generator into entry structs. The shared reader
 * drops blank and '#' lines, splits each remaining line on '|' into trimmed fields, and checks the
 * field count while keeping each line's physical number. Each list reader then converts and
 * validates those fields with the size, colour and name parsers. Any bad value throws a
 * runtime_error naming the file and line, so the first bad line ends the read with nothing
 * returned.
 */
#include "resources/tools/picture_list.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_set>

#include "platform/text/blanks.h"

namespace tavlo::picgen {

namespace fs = std::filesystem;

namespace {

struct Line {
    int number;
    std::vector<std::string> fields;
};

// The entry lines of a file, split into trimmed fields.
std::vector<Line> read_lines(const fs::path& file, std::size_t field_count)
{
    // Binary mode keeps the bytes as they are; each line is trimmed before use.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Line> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Every physical line is counted, skipped ones included, so error messages point at the
        // real line in the file.
        ++number;
        const std::string content(text::trim_line(text));
        // A line is a comment only when '#' is its first non-blank character.
        if (content.empty() || content[0] == '#')
            continue;
        Line line { number, {} };
        std::size_t start = 0;
        while (true) {
            const std::size_t bar = content.find('|', start);
            // With no further bar, substr(start, npos) takes the rest of the line. Empty fields
            // are kept, so "a||b" gives three fields and a trailing '|' adds an empty last one.
            line.fields.emplace_back(
                text::trim_line(content.substr(start, bar == std::string::npos ? bar : bar - start)));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        // The count must match exactly; a missing or extra '|' fails the line.
        if (line.fields.size() != field_count)
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected "
                + std::to_string(field_count) + " fields separated by '|', found "
                + std::to_string(line.fields.size()));
        lines.push_back(std::move(line));
    }
    return lines;
}

[[noreturn]] void fail(const fs::path& file, int line, const std::string& what)
{
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

// Parses WIDTHxHEIGHT with a lowercase 'x'. The used-character counts reject trailing text such as
// "10x20px". Catching logic_error covers both invalid_argument and the out_of_range that stoi
// throws on overflow, so every malformed form ends in the same message.
ui::Size parse_size(const fs::path& file, int line, const std::string& text)
{
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    try {
        std::size_t used_w = 0;
        std::size_t used_h = 0;
        if (x == std::string::npos)
            throw std::invalid_argument("no x");
        width = std::stoi(text.substr(0, x), &used_w);
        height = std::stoi(text.substr(x + 1), &used_h);
        if (used_w != x || used_h != text.size() - x - 1)
            throw std::invalid_argument("trailing text");
    } catch (const std::logic_error&) {
        fail(file, line, "bad size '" + text + "' (WIDTHxHEIGHT)");
    }
    // Width must be 4 to 2000 and height 4 to 400, both inclusive.
    if (width < 4 || height < 4 || width > 2000 || height > 400)
        fail(file, line, "size out of range: " + text);
    return ui::Size { width, height };
}

ui::Colour parse_color(const fs::path& file, int line, const std::string& text)
{
    // Exactly '#' followed by six hex digits is accepted, so the stoul below cannot fail.
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        }))
        fail(file, line, "bad colour '" + text + "' (#RRGGBB)");
    // The six digits give 0xRRGGBB, which is split into its bytes; "#102030" gives red 0x10, green
    // 0x20 and blue 0x30.
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    return ui::rgb_colour(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
        static_cast<int>(value & 0xFF));
}

void check_resource_name(const fs::path& file, int line, const std::string& name)
{
    // Only uppercase letters, digits and '_' are allowed, and the name must not be empty.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
        fail(file, line, "bad resource name '" + name + "' (A-Z, 0-9 and _)");
}

} // namespace

const std::vector<std::string>& known_icons()
{
    // The function-local static is built once on first call, and every caller shares it.
    static const std::vector<std::string> icons
        = { "excel", "text", "table", "add", "remove", "close", "search", "preview", "print", "save" };
    return icons;
}

std::vector<FaceEntry> read_face_list(const fs::path& file)
{
    std::vector<FaceEntry> entries;
    // Base names must be unique across the file; insert().second is false on a repeat.
    std::unordered_set<std::string> seen;
    for (const Line& line : read_lines(file, 6)) {
        const auto& f = line.fields;
        FaceEntry entry;
        entry.line = line.number;
        if (f[0] == "button")
            entry.kind = FaceKind::button;
        else if (f[0] == "primary")
            entry.kind = FaceKind::primary;
        else if (f[0] == "small")
            entry.kind = FaceKind::small;
        else if (f[0] == "title")
            entry.kind = FaceKind::title;
        else
            fail(file, line.number, "unknown kind '" + f[0] + "' (button, primary, small, title)");
        check_resource_name(file, line.number, f[1]);
        if (!seen.insert(f[1]).second)
            fail(file, line.number, "base name listed twice: " + f[1]);
        entry.base_name = f[1];
        std::string sizes = f[2];
        // The marker is " band " with a space on each side, and only title entries may carry it.
        // The band + 6 below skips those six characters. For example, "200x30/240x30 band 600x40"
        // gives a band size of 600x40 and leaves "200x30/240x30".
        const std::size_t band = sizes.find(" band ");
        if (band != std::string::npos) {
            if (entry.kind != FaceKind::title)
                fail(file, line.number, "only a title has a band size");
            entry.band_size
                = parse_size(file, line.number, std::string(text::trim_line(sizes.substr(band + 6))));
            sizes = text::trim_line(sizes.substr(0, band));
        }
        // Without a '/', substr(0, npos) is the whole text, and the English size copies the Korean
        // one.
        const std::size_t slash = sizes.find('/');
        entry.korean_size = parse_size(file, line.number, sizes.substr(0, slash));
        entry.english_size = slash == std::string::npos
            ? entry.korean_size
            : parse_size(file, line.number, sizes.substr(slash + 1));
        // Without a band size, a title uses its Korean size in band schemes too.
        if (band == std::string::npos)
            entry.band_size = entry.korean_size;
        // Icons split on '/' the same way as sizes. Each half is either "-" for no icon or a name
        // from known_icons().
        const std::size_t icon_slash = f[3].find('/');
        const auto icon = [&](const std::string& name) -> std::string {
            if (name == "-")
                return {};
            const auto& icons = known_icons();
            if (std::find(icons.begin(), icons.end(), name) == icons.end())
                fail(file, line.number, "unknown icon '" + name + "'");
            return name;
        };
        entry.korean_icon = icon(f[3].substr(0, icon_slash));
        entry.english_icon
            = icon_slash == std::string::npos ? entry.korean_icon : icon(f[3].substr(icon_slash + 1));
        // Both texts are required. They are checked only after kind, name, sizes and icons have
        // passed.
        if (f[4].empty() || f[5].empty())
            fail(file, line.number, "a picture needs its Korean and its English text");
        entry.korean_text = f[4];
        entry.english_text = f[5];
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Scheme> read_scheme_list(const fs::path& file)
{
    std::vector<Scheme> schemes;
    for (const Line& line : read_lines(file, 3)) {
        const auto& f = line.fields;
        Scheme scheme;
        scheme.line = line.number;
        // The archive name must be non-empty and contain no '/', space or tab.
        if (f[0].empty() || f[0].find_first_of("/ \t") != std::string::npos)
            fail(file, line.number, "bad archive file name '" + f[0] + "'");
        scheme.archive = f[0];
        scheme.accent = parse_color(file, line.number, f[1]);
        if (f[2] == "light")
            scheme.title_style = TitleStyle::light;
        else if (f[2] == "dark")
            scheme.title_style = TitleStyle::dark;
        else if (f[2] == "band")
            scheme.title_style = TitleStyle::band;
        else
            fail(file, line.number, "unknown title style '" + f[2] + "' (light, dark, band)");
        schemes.push_back(std::move(scheme));
    }
    return schemes;
}

std::vector<LogoEntry> read_logo_list(const fs::path& file)
{
    std::vector<LogoEntry> logos;
    for (const Line& line : read_lines(file, 5)) {
        const auto& f = line.fields;
        LogoEntry logo;
        logo.line = line.number;
        // The resource name follows the same rule as face base names. Duplicate logo names are not
        // checked here.
        check_resource_name(file, line.number, f[0]);
        logo.name = f[0];
        logo.size = parse_size(file, line.number, f[1]);
        logo.color = parse_color(file, line.number, f[2]);
        // The title is required; an empty tag line is allowed, and paint_logo then draws only the
        // title.
        if (f[3].empty())
            fail(file, line.number, "a logo needs a name");
        logo.title = f[3];
        logo.tag_line = f[4];
        logos.push_back(std::move(logo));
    }
    return logos;
}

} // namespace tavlo::picgen
