#pragma once
// INI data held in memory: sections of "key=value" lines. Section and key
// names are matched ignoring the case of ASCII letters and surrounding blanks;
// sections and keys keep the order in which they first appeared. Texts are
// UTF-8 in memory; as bytes (files, streams) they are in the ANSI code page.
//
// Reading is forgiving: lines without '=', keys before any section, comments
// (';' or '#') and undecodable bytes are skipped or replaced, never fatal; a
// key given twice keeps its first value and a section given twice is merged
// into the first. Those skipped lines are not written back.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavlo::base {

class Stream;

class MemIniFile {
public:
    MemIniFile() = default;
    virtual ~MemIniFile() = default;
    MemIniFile(const MemIniFile&) = default;
    MemIniFile& operator=(const MemIniFile&) = default;

    // Replaces the contents by INI text (UTF-8) or bytes in the ANSI code
    // page; bytes that start with a UTF-8 or UTF-16 byte-order mark are read
    // in that encoding instead.
    void set_text(std::string_view utf8_text);
    void set_bytes(std::string_view bytes);
    // The contents with CR LF line ends and a blank line after each section.
    std::string text() const;
    std::string bytes() const;
    // Reads the rest of a stream / writes the bytes at its position.
    void load_from_stream(Stream& stream);
    void save_to_stream(Stream& stream) const;

    std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal, "$1F" or "0x1F"; anything else gives the fallback.
    std::int32_t read_integer(std::string_view section, std::string_view key, std::int32_t fallback) const;
    // A number (non-zero is true) or true/false, yes/no, on/off.
    bool read_bool(std::string_view section, std::string_view key, bool fallback) const;
    // A number with the process's decimal separator or '.'.
    double read_float(std::string_view section, std::string_view key, double fallback) const;

    // Names must not be empty or hold a line break; a key must not hold '='
    // and a section name not ']'; a value must not hold a line break. A value
    // with blanks at either end, or within quotes, is written quoted so it
    // reads back unchanged. Breaking these rules throws std::invalid_argument.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, std::int32_t value);
    void write_bool(std::string_view section, std::string_view key, bool value); // "1" / "0"
    void write_float(std::string_view section, std::string_view key, double value);

    std::vector<std::string> sections() const;
    std::vector<std::string> section_keys(std::string_view section) const;
    // The section's keys with their values, in order.
    std::vector<std::pair<std::string, std::string>> section_values(std::string_view section) const;
    bool section_exists(std::string_view section) const;
    bool value_exists(std::string_view section, std::string_view key) const;
    void erase_section(std::string_view section);
    void delete_key(std::string_view section, std::string_view key);
    void clear();

    // Whether anything changed since the contents were last read or saved.
    bool modified() const { return m_modified; }
    void set_modified(bool modified) { m_modified = modified; }

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> index; // folded key -> entry
    };

    const Section* find_section(std::string_view name) const;
    Section* find_section(std::string_view name);
    Section& add_section(std::string_view name);
    const std::string* find_value(std::string_view section, std::string_view key) const;
    void parse_line(std::string_view line, Section*& current);
    void rebuild_section_index();

    std::vector<Section> m_sections;
    std::unordered_map<std::string, std::size_t> m_section_index; // folded name -> section
    bool m_modified = false;
};

} // namespace tavlo::base
