/*
 * Reads a report template from XML text into a new Report, checking it strictly so that each fault
 * ends in a TemplateError naming its line and column. The text is first size-checked and scanned
 * as UTF-8, then parsed by pugixml, then walked from the root: variables, script defaults and
 * pages, each page's bands and objects, each band's objects. Every element and attribute must be
 * known and given at most once, and every number must parse whole and fall in its range. Each new
 * page or band is attached to its parent before its own children are read. The load functions
 * parse into a separate Report and hand it on only after the whole read succeeded.
 */
#include "platform/report/template_reader.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <string>
#include <system_error>

#include "platform/report/band.h"
#include "platform/report/base64.h"
#include "platform/report/cross_tab.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/picture.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/report/template_error.h"
#include "platform/report/template_format.h"

namespace tavlo::report {

namespace tf = template_format;

namespace {

using Names = std::initializer_list<std::string_view>;
using Shared = std::span<const std::string_view>;

// Attributes shared by every drawn object, read by read_geometry and passed to check_attributes
// beside each object's own names.
constexpr std::array<std::string_view, 8> k_object_attributes { "name", "tag", "left", "top", "width",
    "height", "visible", "shift" };
// Font attributes read by read_font, shared by memos and cross-tab styles.
constexpr std::array<std::string_view, 4> k_font_attributes { "font-name", "font-size", "font-style",
    "font-colour" };
// Frame attributes read by read_frame, shared by memos and pictures.
constexpr std::array<std::string_view, 3> k_frame_attributes { "frame", "frame-width", "frame-colour" };

// Length of a valid UTF-8 sequence starting at `p`, or 0.
std::size_t utf8_sequence(const unsigned char* p, std::size_t available)
{
    // The caller only calls while bytes remain, so at least one byte is available here.
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The lead byte fixes the length and gives its payload bits: 110xxxxx for two bytes, 1110xxxx
    // for three, 11110xxx for four; a stray continuation byte or a byte from 0xF8 up has no length
    // and fails.
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text fails rather than reading past it.
    if (available < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Each length must carry a code too large for the shorter form, so 0xC0 0x80 decodes to 0 with
    // length 2 and is rejected as overlong; surrogates and codes above 0x10FFFF are rejected too.
    const bool overlong
        = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Holds the state of one read: the text, the parsed document and the running component count.
class Parser {
public:
    explicit Parser(std::string_view xml)
        : m_xml(xml)
    { }

    std::unique_ptr<Report> run()
    {
        // The size limit is checked before any scan or parse, so an oversized text costs no
        // further work.
        if (m_xml.size() > tf::max_file_bytes)
            throw TemplateError(0, 0, "the template is larger than 64 MB");
        // UTF-8 is checked on the raw bytes, so a bad byte is reported at its own place and the
        // parser only sees valid text.
        check_utf8();
        pugi::xml_parse_result result
            = m_document.load_buffer(m_xml.data(), m_xml.size(), pugi::parse_default, pugi::encoding_utf8);
        // pugixml reports a byte offset, which fail_at turns into a line and column.
        if (!result)
            fail_at(static_cast<std::size_t>(result.offset),
                std::string("malformed XML: ") + result.description());

        pugi::xml_node root = m_document.document_element();
        if (!root)
            fail_at(0, "the file holds no template");
        if (std::string_view(root.name()) != tf::root_element)
            fail(root, "the root element is <" + std::string(root.name()) + ">, not <tavlo-report>");
        check_attributes(root, { "format-version", "name" });
        // Required, as a whole number from 1; only a version newer than tf::version fails, and any
        // version up to it is read the same way.
        const long long version = integer(root, "format-version", 1, 1000000, true);
        if (version > tf::version) {
            fail(root,
                "format version " + std::to_string(version) + " is newer than this engine reads ("
                    + std::to_string(tf::version) + ")");
        }
        // The Report is returned only when whole; any failure below throws and the unique_ptr
        // discards it.
        auto report = std::make_unique<Report>();
        set_name(root, *report, text(root, "name"));
        // The three kinds of child may come in any order and more than once; any other child
        // fails.
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            const std::string_view name = element_name(child);
            if (name == "variables")
                read_variables(child, report->variables());
            else if (name == "script-variables")
                read_variables(child, report->script_defaults());
            else if (name == "page")
                read_page(child, *report);
            else
                unknown(child);
        }
        return report;
    }

private:
    // Turns a byte offset into a 1-based line and column. Lines are counted by '\n'; the column
    // counts only bytes that start a UTF-8 character, so it counts characters, not bytes. For
    // example, in "é<x" the '<' at byte offset 2 gives column 2. Offsets past the end are clamped
    // to the end.
    [[noreturn]] void fail_at(std::size_t offset, const std::string& message) const
    {
        if (offset > m_xml.size())
            offset = m_xml.size();
        int line = 1;
        std::size_t line_start = 0;
        for (std::size_t i = 0; i < offset; ++i) {
            if (m_xml[i] == '\n') {
                ++line;
                line_start = i + 1;
            }
        }
        int column = 1;
        for (std::size_t i = line_start; i < offset; ++i) {
            if ((static_cast<unsigned char>(m_xml[i]) & 0xC0) != 0x80)
                ++column;
        }
        throw TemplateError(line, column, message);
    }

    // Places an error at a node of the parsed document; offset_debug gives the node's byte offset
    // in the source, and a value not above zero is taken as the start of the text.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& message) const
    {
        const std::ptrdiff_t found = node.offset_debug();
        std::size_t offset = found > 0 ? static_cast<std::size_t>(found) : 0;
        if (node.type() == pugi::node_element) {
            // The offset points at the element's name; a reader looks for
            // its opening '<'.
            if (offset > 0)
                --offset;
        } else {
            // For a text node the place moves past leading whitespace, so it names the first
            // visible character.
            while (offset < m_xml.size()
                && std::string_view(" \t\r\n").find(m_xml[offset]) != std::string_view::npos)
                ++offset;
        }
        fail_at(offset, message);
    }

    // Walks the whole text one sequence at a time; the first invalid sequence fails at its own
    // byte offset.
    void check_utf8() const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_xml.data());
        for (std::size_t i = 0; i < m_xml.size();) {
            const std::size_t length = utf8_sequence(bytes + i, m_xml.size() - i);
            if (length == 0)
                fail_at(i, "the text is not valid UTF-8");
            i += length;
        }
    }

    // Any child that is not an element, such as stray text, fails here, so callers can rely on
    // getting an element name.
    std::string_view element_name(pugi::xml_node node) const
    {
        if (node.type() != pugi::node_element)
            fail(node, "unexpected text");
        return node.name();
    }

    [[noreturn]] void unknown(pugi::xml_node node) const
    {
        fail(node,
            "unknown element <" + std::string(node.name()) + "> in <" + std::string(node.parent().name())
                + ">");
    }

    // Every attribute must appear in the node's own list or in one of the shared lists, and each
    // name may appear only once; the first offending attribute fails. The names held in seen point
    // into the parsed document, which outlives this call.
    void check_attributes(pugi::xml_node node, Names own, std::initializer_list<Shared> shared = {}) const
    {
        std::set<std::string_view> seen;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const std::string_view name = attribute.name();
            bool allowed = false;
            for (std::string_view candidate : own)
                allowed = allowed || candidate == name;
            for (const Shared& list : shared) {
                for (std::string_view candidate : list)
                    allowed = allowed || candidate == name;
            }
            if (!allowed)
                fail(node,
                    "unknown attribute '" + std::string(name) + "' on <" + std::string(node.name()) + ">");
            if (!seen.insert(name).second)
                fail(node,
                    "attribute '" + std::string(name) + "' given twice on <" + std::string(node.name())
                        + ">");
        }
    }

    // Fails on the node's first child of any kind, so an element meant to be empty may hold
    // neither elements nor text.
    void no_children(pugi::xml_node node) const
    {
        if (pugi::xml_node child = node.first_child()) {
            if (child.type() == pugi::node_element)
                unknown(child);
            fail(child, "unexpected text in <" + std::string(node.name()) + ">");
        }
    }

    // A missing attribute gives an empty string unless required, so an absent attribute and an
    // empty one read the same here.
    std::string text(pugi::xml_node node, const char* name, bool required = false) const
    {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            if (required)
                fail(node, "<" + std::string(node.name()) + "> lacks the attribute '" + name + "'");
            return {};
        }
        return attribute.value();
    }

    bool has(pugi::xml_node node, const char* name) const { return static_cast<bool>(node.attribute(name)); }

    // A missing optional number gives the fallback without a range check. A present one must be
    // consumed whole by std::from_chars, be finite and lie within min and max inclusive: "1e400"
    // fails as not a number because from_chars reports it out of range, " 12" fails on the leading
    // space, and "inf" parses but fails the finiteness test. A missing required number is reported
    // through text with required set.
    double number(pugi::xml_node node, const char* name, double min, double max, bool required,
        double fallback = 0) const
    {
        if (!has(node, name)) {
            if (required)
                text(node, name, true);
            return fallback;
        }
        const std::string value = text(node, name);
        double result = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
        if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(result))
            fail(node, "'" + std::string(name) + "' is not a number: '" + value + "'");
        if (result < min || result > max) {
            fail(node,
                "'" + std::string(name) + "' is out of range: " + value + " (allowed " + number_text(min)
                    + " to " + number_text(max) + ")");
        }
        return result;
    }

    // Like number, for whole numbers: "12.5" stops at the '.', and "0x10" stops at the 'x', so
    // neither is consumed whole and both fail. Both bounds are inclusive.
    long long integer(pugi::xml_node node, const char* name, long long min, long long max, bool required,
        long long fallback = 0) const
    {
        if (!has(node, name)) {
            if (required)
                text(node, name, true);
            return fallback;
        }
        const std::string value = text(node, name);
        long long result = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
        if (ec != std::errc() || end != value.data() + value.size())
            fail(node, "'" + std::string(name) + "' is not a whole number: '" + value + "'");
        if (result < min || result > max) {
            fail(node,
                "'" + std::string(name) + "' is out of range: " + value + " (allowed " + std::to_string(min)
                    + " to " + std::to_string(max) + ")");
        }
        return result;
    }

    // Only the exact words true and false are accepted, so "True" or "1" fail. There is no
    // required form: a missing attribute gives the fallback, so callers that need one check first.
    bool boolean(pugi::xml_node node, const char* name, bool fallback) const
    {
        if (!has(node, name))
            return fallback;
        const std::string value = text(node, name);
        if (value == "true")
            return true;
        if (value == "false")
            return false;
        fail(node, "'" + std::string(name) + "' must be true or false, not '" + value + "'");
    }

    // A colour is a whole number from 0 to 0xFFFFFFFF, cast to Colour; when the attribute is
    // missing the fallback passes through integer unchanged.
    Colour colour(pugi::xml_node node, const char* name, Colour fallback) const
    {
        return static_cast<Colour>(integer(node, name, 0, 0xFFFFFFFFLL, false, fallback));
    }

    // Absence means no fill; the 0 fallback is never used because the attribute is known to be
    // present.
    std::optional<Colour> fill(pugi::xml_node node) const
    {
        if (!has(node, "fill"))
            return std::nullopt;
        return colour(node, "fill", 0);
    }

    // Maps the attribute's text through a name table; a missing optional attribute keeps the
    // fallback. An unknown word fails listing every choice in table order, such as "'orientation'
    // must be one of portrait, landscape, not 'upright'".
    template <class E, std::size_t N>
    E enumeration(pugi::xml_node node, const char* name, const std::array<tf::Name<E>, N>& table, E fallback,
        bool required = false) const
    {
        if (!has(node, name)) {
            if (required)
                text(node, name, true);
            return fallback;
        }
        const std::string value = text(node, name);
        if (auto result = tf::value_of(table, value))
            return *result;
        std::string choices;
        for (const auto& entry : table)
            choices += (choices.empty() ? "" : ", ") + std::string(entry.text);
        fail(node, "'" + std::string(name) + "' must be one of " + choices + ", not '" + value + "'");
    }

    // Reads flag words separated by single spaces and ORs their bits, so "bold italic" gives
    // font_bold | font_italic. Extra spaces make empty words, which are skipped, and a repeated
    // word sets the same bit again. Only a missing attribute gives the fallback; an empty value
    // gives 0. A tab is not a separator, so "bold\titalic" is one unknown word.
    std::uint8_t bits(pugi::xml_node node, const char* name,
        std::initializer_list<std::pair<std::string_view, std::uint8_t>> words, std::uint8_t fallback) const
    {
        if (!has(node, name))
            return fallback;
        const std::string value = text(node, name);
        std::uint8_t result = 0;
        std::size_t start = 0;
        while (start < value.size()) {
            std::size_t end = value.find(' ', start);
            if (end == std::string::npos)
                end = value.size();
            const std::string_view word(value.data() + start, end - start);
            if (!word.empty()) {
                bool known = false;
                for (const auto& [text, bit] : words) {
                    if (text == word) {
                        result |= bit;
                        known = true;
                    }
                }
                if (!known)
                    fail(node, "'" + std::string(name) + "' has an unknown word '" + std::string(word) + "'");
            }
            // After the last word end equals the size, so start passes it and the loop ends.
            start = end + 1;
        }
        return result;
    }

    // Writes the shortest text that reads back as the same double, for range messages; if it does
    // not fit the buffer the text is empty.
    static std::string number_text(double value)
    {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }

    // The count is raised before the test, so a template may hold exactly max_components and the
    // next one fails. Pages, bands, objects and variables all count, including an element that
    // then fails as unknown.
    void count_component(pugi::xml_node node)
    {
        if (++m_components > tf::max_components)
            fail(node, "the template has more than " + std::to_string(tf::max_components) + " components");
    }

    // The model rejects some names with std::invalid_argument; this turns that into a
    // TemplateError placed at the node.
    void set_name(pugi::xml_node node, ReportComponent& component, std::string name) const
    {
        try {
            component.set_name(std::move(name));
        } catch (const std::invalid_argument& error) {
            fail(node, error.what());
        }
    }

    // The same conversion for adding a child; on success it returns the child as now held by the
    // parent, so the caller can go on filling it in.
    template <class T> T& attach(pugi::xml_node node, ReportComponent& parent, std::unique_ptr<T> child) const
    {
        try {
            return parent.add(std::move(child));
        } catch (const std::invalid_argument& error) {
            fail(node, error.what());
        }
    }

    // A missing name or tag gives an empty string.
    void read_component(pugi::xml_node node, ReportComponent& component) const
    {
        set_name(node, component, text(node, "name"));
        component.set_tag(text(node, "tag"));
    }

    // The list element takes no attributes and only <variable> children. Each variable has no
    // children and needs a non-empty name not already in the store; its value comes from
    // read_value.
    void read_variables(pugi::xml_node list, VariableStore& store)
    {
        check_attributes(list, {});
        for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
            if (element_name(node) != "variable")
                unknown(node);
            count_component(node);
            check_attributes(node, { "name", "type", "value" });
            no_children(node);
            const std::string name = text(node, "name", true);
            if (name.empty())
                fail(node, "a variable needs a name");
            if (store.contains(name))
                fail(node, "the variable '" + name + "' is given twice");
            store.set(name, read_value(node));
        }
    }

    // type is required. boolean has no required form, so a missing value is reported through text
    // before it is read. A text value may be left out and is then empty; real and date take any
    // finite double.
    Value read_value(pugi::xml_node node) const
    {
        const Value::Kind kind = enumeration(node, "type", tf::value_kinds, Value::Kind::empty, true);
        switch (kind) {
        case Value::Kind::empty:
            return Value();
        case Value::Kind::null:
            return Value::null();
        case Value::Kind::boolean:
            if (!has(node, "value"))
                text(node, "value", true);
            return Value(boolean(node, "value", false));
        case Value::Kind::integer:
            return Value(integer(node, "value", LLONG_MIN, LLONG_MAX, true));
        case Value::Kind::currency:
            return Value::currency(integer(node, "value", LLONG_MIN, LLONG_MAX, true));
        case Value::Kind::real:
            return Value(number(node, "value", -1.0e308, 1.0e308, true));
        case Value::Kind::date:
            return Value::date(number(node, "value", -1.0e308, 1.0e308, true));
        case Value::Kind::text:
            return Value(text(node, "value"));
        // Array and object have no name in the table, so enumeration never returns them; the
        // switch names them only to cover every kind.
        case Value::Kind::array:
        case Value::Kind::object:
            break; // not in a template's list of types
        }
        return Value();
    }

    // Reads a page's settings, attaches the page to the report, then reads its children into the
    // page now held by the report. Paper width and height are required; paper size defaults to 9
    // and each margin to 10 mm. A child named as a band becomes a band; any other element goes to
    // read_object, which accepts only the object kinds, so objects may stand on the page itself.
    void read_page(pugi::xml_node node, Report& report)
    {
        count_component(node);
        check_attributes(node,
            { "name", "tag", "paper-size", "paper-width", "paper-height", "orientation", "margin-left",
                "margin-top", "margin-right", "margin-bottom" });
        auto created = std::make_unique<ReportPage>();
        read_component(node, *created);
        created->set_orientation(enumeration(node, "orientation", tf::orientations, Orientation::portrait));
        created->set_paper_size(static_cast<int>(integer(node, "paper-size", 1, 100000, false, 9)));
        created->set_paper_width_mm(number(node, "paper-width", 1, ReportPage::max_paper_mm, true));
        created->set_paper_height_mm(number(node, "paper-height", 1, ReportPage::max_paper_mm, true));
        created->set_margins_mm(number(node, "margin-left", 0, ReportPage::max_paper_mm, false, 10),
            number(node, "margin-top", 0, ReportPage::max_paper_mm, false, 10),
            number(node, "margin-right", 0, ReportPage::max_paper_mm, false, 10),
            number(node, "margin-bottom", 0, ReportPage::max_paper_mm, false, 10));
        ReportPage& page = attach(node, report, std::move(created));
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const std::string_view name = element_name(child);
            if (auto kind = tf::value_of(tf::band_elements, name))
                read_band(child, page, *kind);
            else
                read_object(child, page);
        }
    }

    // Top may be negative and height starts at 0; row-count defaults to 1 and may be 0. Every
    // child is read as an object, so a band nested in a band fails as unknown, and element_name
    // first rejects stray text.
    void read_band(pugi::xml_node node, ReportPage& page, BandKind kind)
    {
        count_component(node);
        check_attributes(node,
            { "name", "tag", "top", "height", "visible", "stretch", "reprint-on-new-page", "dataset",
                "row-count", "print-if-empty" });
        auto created = std::make_unique<Band>(kind);
        read_component(node, *created);
        created->set_top(number(node, "top", -tf::max_coordinate, tf::max_coordinate, true));
        created->set_height(number(node, "height", 0, tf::max_coordinate, true));
        created->set_visible(boolean(node, "visible", true));
        created->set_stretch(boolean(node, "stretch", false));
        created->set_reprint_on_new_page(boolean(node, "reprint-on-new-page", false));
        created->set_dataset_name(text(node, "dataset"));
        created->set_row_count(integer(node, "row-count", 0, tf::max_row_count, false, 1));
        created->set_print_if_empty(boolean(node, "print-if-empty", false));
        Band& band = attach(node, page, std::move(created));
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            element_name(child);
            read_object(child, band);
        }
    }

    // All four values of the rectangle are required; visible and shift default to true.
    void read_geometry(pugi::xml_node node, ReportObject& object) const
    {
        read_component(node, object);
        object.set_left(number(node, "left", -tf::max_coordinate, tf::max_coordinate, true));
        object.set_top(number(node, "top", -tf::max_coordinate, tf::max_coordinate, true));
        object.set_width(number(node, "width", 0, tf::max_coordinate, true));
        object.set_height(number(node, "height", 0, tf::max_coordinate, true));
        object.set_visible(boolean(node, "visible", true));
        object.set_shift_when_stretched(boolean(node, "shift", true));
    }

    // Starts from a default font and overrides only what is given; a font-size must lie from 0.5
    // to max_font_size.
    ReportFont read_font(pugi::xml_node node) const
    {
        ReportFont font;
        if (has(node, "font-name"))
            font.name = text(node, "font-name");
        font.size = number(node, "font-size", 0.5, tf::max_font_size, false, font.size);
        font.style = bits(node, "font-style",
            { { "bold", font_bold }, { "italic", font_italic }, { "underline", font_underline },
                { "strikeout", font_strike_out } },
            font.style);
        font.colour = colour(node, "font-colour", font.colour);
        return font;
    }

    // Starts from a default frame; frame lists the drawn sides, such as "left bottom", and an
    // empty value draws none.
    Frame read_frame(pugi::xml_node node) const
    {
        Frame frame;
        frame.sides = bits(node, "frame",
            { { "left", frame_left }, { "top", frame_top }, { "right", frame_right },
                { "bottom", frame_bottom } },
            frame.sides);
        frame.width = number(node, "frame-width", 0, tf::max_line_width, false, frame.width);
        frame.colour = colour(node, "frame-colour", frame.colour);
        return frame;
    }

    // The object is counted before its kind is checked, then built, then attached to the parent.
    void read_object(pugi::xml_node node, ReportComponent& parent)
    {
        const std::string_view name = node.name();
        count_component(node);
        if (name == "memo")
            attach(node, parent, read_memo(node));
        else if (name == "shape")
            attach(node, parent, read_shape(node));
        else if (name == "line")
            attach(node, parent, read_line(node));
        else if (name == "picture")
            attach(node, parent, read_picture(node));
        else if (name == "cross-tab")
            attach(node, parent, read_cross_tab(node));
        else
            unknown(node);
    }

    // Each setting missing from the element keeps the value of a new Memo, since the fresh memo's
    // getters supply the fallbacks. Delimiters are set only when present, so an empty attribute
    // still sets empty delimiters. Line spacing may be negative. The data binding is always set,
    // to empty names when the attributes are missing.
    std::unique_ptr<Memo> read_memo(pugi::xml_node node) const
    {
        check_attributes(node,
            { "text", "fill", "halign", "valign", "word-wrap", "auto-width", "allow-expressions",
                "delimiters", "stretch", "gap-x", "gap-y", "line-spacing", "dataset", "field" },
            { k_object_attributes, k_font_attributes, k_frame_attributes });
        no_children(node);
        auto memo = std::make_unique<Memo>();
        read_geometry(node, *memo);
        memo->set_text(text(node, "text"));
        memo->set_font(read_font(node));
        memo->set_frame(read_frame(node));
        memo->set_fill(fill(node));
        memo->set_horizontal_alignment(
            enumeration(node, "halign", tf::horizontal_alignments, memo->horizontal_alignment()));
        memo->set_vertical_alignment(
            enumeration(node, "valign", tf::vertical_alignments, memo->vertical_alignment()));
        memo->set_word_wrap(boolean(node, "word-wrap", memo->word_wrap()));
        memo->set_auto_width(boolean(node, "auto-width", memo->auto_width()));
        memo->set_allow_expressions(boolean(node, "allow-expressions", memo->allow_expressions()));
        if (has(node, "delimiters"))
            memo->set_expression_delimiters(text(node, "delimiters"));
        memo->set_stretch(boolean(node, "stretch", memo->stretch()));
        memo->set_gap_x(number(node, "gap-x", 0, tf::max_coordinate, false, memo->gap_x()));
        memo->set_gap_y(number(node, "gap-y", 0, tf::max_coordinate, false, memo->gap_y()));
        memo->set_line_spacing(number(
            node, "line-spacing", -tf::max_coordinate, tf::max_coordinate, false, memo->line_spacing()));
        memo->set_data_binding(text(node, "dataset"), text(node, "field"));
        return memo;
    }

    std::unique_ptr<Shape> read_shape(pugi::xml_node node) const
    {
        check_attributes(node, { "shape", "pen-width", "pen-colour", "fill" }, { k_object_attributes });
        no_children(node);
        auto shape = std::make_unique<Shape>();
        read_geometry(node, *shape);
        shape->set_shape(enumeration(node, "shape", tf::shape_kinds, shape->shape()));
        shape->set_pen_width(number(node, "pen-width", 0, tf::max_line_width, false, shape->pen_width()));
        shape->set_pen_colour(colour(node, "pen-colour", shape->pen_colour()));
        // A missing fill leaves the shape unfilled.
        shape->set_fill(fill(node));
        return shape;
    }

    std::unique_ptr<Line> read_line(pugi::xml_node node) const
    {
        check_attributes(node, { "pen-width", "pen-colour" }, { k_object_attributes });
        no_children(node);
        auto line = std::make_unique<Line>();
        read_geometry(node, *line);
        line->set_pen_width(number(node, "pen-width", 0, tf::max_line_width, false, line->pen_width()));
        line->set_pen_colour(colour(node, "pen-colour", line->pen_colour()));
        return line;
    }

    // Unlike the other objects, a picture's content is its image, given as base64 in text or CDATA
    // children that are joined in order; any element child fails.
    std::unique_ptr<Picture> read_picture(pugi::xml_node node) const
    {
        check_attributes(node, { "sizing" }, { k_object_attributes, k_frame_attributes });
        auto picture = std::make_unique<Picture>();
        read_geometry(node, *picture);
        picture->set_sizing(enumeration(node, "sizing", tf::picture_sizings, picture->sizing()));
        picture->set_frame(read_frame(node));
        std::string encoded;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata)
                unknown(child);
            encoded += child.value();
        }
        // Text that is empty or only whitespace leaves the picture without data. Otherwise it must
        // decode as base64, and any std::exception from building the picture data becomes a
        // TemplateError at the picture.
        if (encoded.find_first_not_of(" \t\r\n") != std::string::npos) {
            auto bytes = base64_decode(encoded);
            if (!bytes)
                fail(node, "the picture data is not base64");
            try {
                picture->set_data(PictureData::from_bytes(*bytes));
            } catch (const std::exception& error) {
                fail(node, std::string("the picture data is damaged: ") + error.what());
            }
        }
        return picture;
    }

    // A cross-tab style takes a font, a fill and a sort flag, starting from a default
    // CrossTabStyle.
    CrossTabStyle read_style(pugi::xml_node node) const
    {
        check_attributes(node, { "fill", "sort" }, { k_font_attributes });
        no_children(node);
        CrossTabStyle style;
        style.font = read_font(node);
        style.fill = fill(node);
        style.sort = boolean(node, "sort", style.sort);
        return style;
    }

    // Besides its attributes, a cross tab may hold each of the three style elements at most once,
    // in any order; a style not given keeps the cross tab's own.
    std::unique_ptr<CrossTab> read_cross_tab(pugi::xml_node node) const
    {
        check_attributes(node,
            { "row-header", "column-header", "row-totals", "column-totals", "aggregate", "grid-colour" },
            { k_object_attributes });
        auto cross_tab = std::make_unique<CrossTab>();
        read_geometry(node, *cross_tab);
        cross_tab->set_show_row_header(boolean(node, "row-header", cross_tab->show_row_header()));
        cross_tab->set_show_column_header(boolean(node, "column-header", cross_tab->show_column_header()));
        cross_tab->set_show_row_totals(boolean(node, "row-totals", cross_tab->show_row_totals()));
        cross_tab->set_show_column_totals(boolean(node, "column-totals", cross_tab->show_column_totals()));
        cross_tab->set_aggregate(enumeration(node, "aggregate", tf::aggregates, cross_tab->aggregate()));
        cross_tab->set_grid_colour(colour(node, "grid-colour", cross_tab->grid_colour()));
        std::set<std::string_view> seen;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const std::string_view name = element_name(child);
            if (!seen.insert(name).second)
                fail(child, "<" + std::string(name) + "> given twice");
            if (name == "row-header-style")
                cross_tab->row_header_style() = read_style(child);
            else if (name == "column-header-style")
                cross_tab->column_header_style() = read_style(child);
            else if (name == "cell-style")
                cross_tab->cell_style() = read_style(child);
            else
                unknown(child);
        }
        return cross_tab;
    }

    // Views the caller's text, which must outlive the Parser; offsets from pugixml and from the
    // UTF-8 scan are all measured in it.
    std::string_view m_xml;
    // Owns the parsed tree; node and attribute names viewed during the read point into it.
    pugi::xml_document m_document;
    // Components counted so far, checked by count_component.
    std::size_t m_components = 0;
};

} // namespace

// A new Parser for each text, so the component count starts from zero.
std::unique_ptr<Report> TemplateReader::read(std::string_view xml)
{
    return Parser(xml).run();
}

// File errors carry line and column 0. The size is checked before reading, then the whole file is
// read as bytes, and a short read fails.
std::unique_ptr<Report> TemplateReader::read_file(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        throw TemplateError(0, 0, "cannot read the template file '" + path.string() + "': " + ec.message());
    if (size > tf::max_file_bytes)
        throw TemplateError(0, 0, "the template file '" + path.string() + "' is larger than 64 MB");
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in)
        throw TemplateError(0, 0, "cannot read the template file '" + path.string() + "'");
    return read(text);
}

// The template is read whole into its own Report first, so a faulty template throws before the
// target report is changed.
void TemplateReader::load(Report& report, std::string_view xml)
{
    std::unique_ptr<Report> loaded = read(xml);
    report.adopt_template(*loaded);
}

// As load, with the text read from a file first.
void TemplateReader::load_file(Report& report, const std::filesystem::path& path)
{
    std::unique_ptr<Report> loaded = read_file(path);
    report.adopt_template(*loaded);
}

} // namespace tavlo::report
