/*
 * Parses INI text into an ordered vector of sections, each holding an ordered vector of entries.
 * Hash maps from folded names to vector positions let lookups ignore case and surrounding blanks.
 * Loading runs set_bytes (choose the encoding), then set_text (split the lines), then parse_line
 * for each line. Saving builds text() and converts it to the ANSI code page in bytes(). Changes
 * that alter the contents set m_modified, and loading clears it. Because the maps hold positions,
 * any erase from a vector must rebuild them, as erase_section and delete_key do.
 */
#include "platform/base/mem_ini_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/code_page.h"
#include "platform/base/number_format.h"
#include "platform/base/stream.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::base {

namespace {

// Sections and keys match with blanks trimmed, ignoring case.
std::string fold(std::string_view name)
{
    // E.g. "  Main Window " and "main window" both fold to "main window".
    return text::lower_ascii(text::trim_spaces_and_tabs(name));
}

bool has_line_break(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Quotes a value with a blank at either end, which the reader would trim, or one already wrapped
// in quotes, which the reader would unwrap. E.g. " a" is written as "\" a\"" and reads back as "
// a".
bool needs_quotes(std::string_view value)
{
    return !value.empty()
        && (text::trim_spaces_and_tabs(value).size() != value.size()
            || (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
}

// Strips only one pair of enclosing quotes. A lone '"' stays, because both ends must be quotes and
// the size at least 2.
std::string_view unquote(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// These characters would make the written line parse as something else. E.g. a key "#x" would read
// back as a comment, and a section "a]b" as section "a".
void check_names(std::string_view section, std::string_view key)
{
    if (has_line_break(section) || section.find(']') != std::string_view::npos)
        throw std::invalid_argument("'" + std::string(section) + "' is not a valid INI section name");
    const std::string_view trimmed = text::trim_spaces_and_tabs(key);
    if (trimmed.empty() || has_line_break(key) || key.find('=') != std::string_view::npos
        || trimmed.front() == '[' || trimmed.front() == ';' || trimmed.front() == '#')
        throw std::invalid_argument("'" + std::string(key) + "' is not a valid INI key name");
}

// Pairs bytes into UTF-16 units in the given byte order, and an odd trailing byte becomes U+FFFD.
// E.g. bytes 41 00 read little-endian give unit 0x0041.
std::u16string utf16_from_bytes(std::string_view bytes, bool big_endian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        units.push_back(static_cast<char16_t>(big_endian ? (first << 8 | second) : (second << 8 | first)));
    }
    if (bytes.size() % 2 != 0)
        units.push_back(u'\uFFFD');
    return units;
}

// The word goes through fold, so " Yes " and "ON" are both true.
std::optional<bool> parse_bool_word(std::string_view text)
{
    const std::string word = fold(text);
    if (word == "true" || word == "yes" || word == "on")
        return true;
    if (word == "false" || word == "no" || word == "off")
        return false;
    return std::nullopt;
}

} // namespace

void MemIniFile::clear()
{
    // Sets modified only when there was something to remove, so clearing an empty object asks for
    // no write.
    if (!m_sections.empty())
        m_modified = true;
    m_sections.clear();
    m_section_index.clear();
}

// Loaded contents match their source, so modified is reset at the end. current is reassigned at
// each header, and always after add_section's push_back, so it never points into a vector that has
// since moved.
void MemIniFile::set_text(std::string_view utf8_text)
{
    m_sections.clear();
    m_section_index.clear();
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < utf8_text.size()) {
        const std::size_t end = utf8_text.find_first_of("\r\n", start);
        const std::size_t line_end = end == std::string_view::npos ? utf8_text.size() : end;
        parse_line(utf8_text.substr(start, line_end - start), current);
        start = line_end;
        // A CR LF pair ends one line, and a lone CR or LF ends one each. E.g. "a\r\n\nb" gives the
        // lines "a", "" and "b".
        if (start < utf8_text.size()) {
            if (utf8_text[start] == '\r' && start + 1 < utf8_text.size() && utf8_text[start + 1] == '\n')
                ++start;
            ++start;
        }
    }
    m_modified = false;
}

void MemIniFile::set_bytes(std::string_view bytes)
{
    // Each branch drops its byte-order mark before decoding. FF FE is read little-endian, FE FF
    // big-endian, and bytes without a mark are taken as the ANSI code page.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        set_text(utf16_to_utf8(utf8_to_utf16(bytes.substr(3))));
    else if (bytes.starts_with("\xFF\xFE"))
        set_text(utf16_to_utf8(utf16_from_bytes(bytes.substr(2), false)));
    else if (bytes.starts_with("\xFE\xFF"))
        set_text(utf16_to_utf8(utf16_from_bytes(bytes.substr(2), true)));
    else
        set_text(ansi_to_utf8(bytes));
}

void MemIniFile::parse_line(std::string_view line, Section*& current)
{
    line = text::trim_spaces_and_tabs(line);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return;
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos) {
            // A broken header must not let its keys land in the section before it.
            current = nullptr;
            return;
        }
        // Text after the first ']' is ignored. A repeated header finds the existing section, so
        // its keys are merged into the first one.
        const std::string_view name = text::trim_spaces_and_tabs(line.substr(1, close - 1));
        current = find_section(name);
        if (current == nullptr)
            current = &add_section(name);
        return;
    }
    const std::size_t equals = line.find('=');
    // Lines without '=', and keys before any section or after a broken header, are dropped.
    if (current == nullptr || equals == std::string_view::npos)
        return;
    const std::string_view key = text::trim_spaces_and_tabs(line.substr(0, equals));
    if (key.empty())
        return;
    std::string folded = fold(key);
    // When a key appears twice, the first value wins and the later line is ignored.
    if (current->index.contains(folded))
        return;
    current->index.emplace(std::move(folded), current->entries.size());
    // The key keeps its spelling for writing back. The value is trimmed and then unquoted, so "\"
    // x \"" stores "  x ".
    current->entries.push_back(
        { std::string(key), std::string(unquote(text::trim_spaces_and_tabs(line.substr(equals + 1)))) });
}

// Every section is written, even an empty one. E.g. section Main with a=1 gives
// "[Main]\r\na=1\r\n\r\n".
std::string MemIniFile::text() const
{
    std::string out;
    for (const Section& section : m_sections) {
        out += '[';
        out += section.name;
        out += "]\r\n";
        for (const Entry& entry : section.entries) {
            out += entry.key;
            out += '=';
            if (needs_quotes(entry.value)) {
                out += '"';
                out += entry.value;
                out += '"';
            } else {
                out += entry.value;
            }
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

std::string MemIniFile::bytes() const
{
    // No byte-order mark is ever written, so a file read as UTF-8 or UTF-16 is saved in the ANSI
    // code page.
    return utf8_to_ansi(text());
}

void MemIniFile::load_from_stream(Stream& stream)
{
    set_bytes(stream.read_to_end());
}

void MemIniFile::save_to_stream(Stream& stream) const
{
    stream.write_string(bytes());
}

const MemIniFile::Section* MemIniFile::find_section(std::string_view name) const
{
    const auto found = m_section_index.find(fold(name));
    // The pointer goes into m_sections and stays valid only until a section is added or erased.
    return found == m_section_index.end() ? nullptr : &m_sections[found->second];
}

MemIniFile::Section* MemIniFile::find_section(std::string_view name)
{
    const auto found = m_section_index.find(fold(name));
    return found == m_section_index.end() ? nullptr : &m_sections[found->second];
}

MemIniFile::Section& MemIniFile::add_section(std::string_view name)
{
    // Callers look the name up first, because emplace keeps an existing mapping for the same
    // folded name.
    m_section_index.emplace(fold(name), m_sections.size());
    m_sections.push_back({ std::string(text::trim_spaces_and_tabs(name)), {}, {} });
    return m_sections.back();
}

// Needed after an erase, because every later section's position drops by one.
void MemIniFile::rebuild_section_index()
{
    m_section_index.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_section_index.emplace(fold(m_sections[i].name), i);
}

const std::string* MemIniFile::find_value(std::string_view section, std::string_view key) const
{
    const Section* found = find_section(section);
    if (found == nullptr)
        return nullptr;
    const auto entry = found->index.find(fold(key));
    return entry == found->index.end() ? nullptr : &found->entries[entry->second].value;
}

std::string MemIniFile::read_string(
    std::string_view section, std::string_view key, std::string_view fallback) const
{
    const std::string* value = find_value(section, key);
    return value ? *value : std::string(fallback);
}

std::int32_t MemIniFile::read_integer(
    std::string_view section, std::string_view key, std::int32_t fallback) const
{
    const std::string* value = find_value(section, key);
    if (value == nullptr)
        return fallback;
    // The trimmed text is read as a 32-bit integer through try_str_to_int, so "$FFFFFFFF" gives
    // -1. A malformed or out-of-range text gives the fallback.
    return try_str_to_int(text::trim_spaces_and_tabs(*value)).value_or(fallback);
}

bool MemIniFile::read_bool(std::string_view section, std::string_view key, bool fallback) const
{
    const std::string* value = find_value(section, key);
    if (value == nullptr)
        return fallback;
    // Numbers are tried first, so "2" and "-1" are true and "0" is false; only then are the words
    // tried.
    if (const auto number = try_str_to_int(text::trim_spaces_and_tabs(*value)))
        return *number != 0;
    return parse_bool_word(*value).value_or(fallback);
}

double MemIniFile::read_float(std::string_view section, std::string_view key, double fallback) const
{
    const std::string* value = find_value(section, key);
    if (value == nullptr)
        return fallback;
    // Tries the process's decimal separator first, then '.'. E.g. with ',' as the separator, both
    // "1,5" and "1.5" give 1.5.
    if (const auto number = try_str_to_float(*value))
        return *number;
    FormatSettings point;
    point.decimal_separator = '.';
    return try_str_to_float(*value, point).value_or(fallback);
}

void MemIniFile::write_string(std::string_view section, std::string_view key, std::string_view value)
{
    // Everything is validated before the contents change, so a rejected call leaves them as they
    // were.
    check_names(section, key);
    if (has_line_break(value))
        throw std::invalid_argument(
            "The value of '" + std::string(key) + "' in [" + std::string(section) + "] holds a line break");
    Section* target = find_section(section);
    if (target == nullptr)
        target = &add_section(section);
    std::string folded = fold(key);
    const auto found = target->index.find(folded);
    if (found != target->index.end()) {
        std::string& stored = target->entries[found->second].value;
        // Writing the value already stored does not mark the object modified.
        if (stored != value) {
            stored = std::string(value);
            m_modified = true;
        }
        return;
    }
    target->index.emplace(std::move(folded), target->entries.size());
    // The stored key is trimmed but keeps its case for output. The value is stored as given, and
    // text() quotes it when needed.
    target->entries.push_back({ std::string(text::trim_spaces_and_tabs(key)), std::string(value) });
    m_modified = true;
}

void MemIniFile::write_integer(std::string_view section, std::string_view key, std::int32_t value)
{
    write_string(section, key, int_to_str(value));
}

void MemIniFile::write_bool(std::string_view section, std::string_view key, bool value)
{
    // read_bool reads these back through its number path.
    write_string(section, key, value ? "1" : "0");
}

void MemIniFile::write_float(std::string_view section, std::string_view key, double value)
{
    // float_to_str uses the process's decimal separator, which read_float accepts first.
    write_string(section, key, float_to_str(value));
}

std::vector<std::string> MemIniFile::sections() const
{
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    for (const Section& section : m_sections)
        names.push_back(section.name);
    return names;
}

std::vector<std::string> MemIniFile::section_keys(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const Section* found = find_section(section)) {
        keys.reserve(found->entries.size());
        for (const Entry& entry : found->entries)
            keys.push_back(entry.key);
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> MemIniFile::section_values(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> values;
    if (const Section* found = find_section(section)) {
        values.reserve(found->entries.size());
        for (const Entry& entry : found->entries)
            values.emplace_back(entry.key, entry.value);
    }
    return values;
}

bool MemIniFile::section_exists(std::string_view section) const
{
    return find_section(section) != nullptr;
}

bool MemIniFile::value_exists(std::string_view section, std::string_view key) const
{
    return find_value(section, key) != nullptr;
}

void MemIniFile::erase_section(std::string_view section)
{
    const auto found = m_section_index.find(fold(section));
    if (found == m_section_index.end())
        return;
    // Erasing shifts the sections after it, so the whole name index is rebuilt.
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(found->second));
    rebuild_section_index();
    m_modified = true;
}

void MemIniFile::delete_key(std::string_view section, std::string_view key)
{
    Section* found = find_section(section);
    if (found == nullptr)
        return;
    const auto entry = found->index.find(fold(key));
    if (entry == found->index.end())
        return;
    // The entries after the erased one shift down too, so the key index is rebuilt from the
    // remaining entries.
    found->entries.erase(found->entries.begin() + static_cast<std::ptrdiff_t>(entry->second));
    found->index.clear();
    for (std::size_t i = 0; i < found->entries.size(); ++i)
        found->index.emplace(fold(found->entries[i].key), i);
    m_modified = true;
}

} // namespace tavlo::base
