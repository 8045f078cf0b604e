/*
 * Saves a banded table view's layout as INI sections and reads it back: one main section holds the
 * view-wide display and filter keys, and one section per band and one per column is keyed by that
 * child's index. store erases the view's old sections and then writes every key. restore first
 * parses every matching section into staged optionals through SectionReader, which throws
 * GridError on any key that is present but invalid. It then plans which children are kept, deleted
 * or made, and checks the band tree and the filter bounds. Only after that does it change the
 * view, between begin_update and end_update. A key the layout lacks leaves the view's own setting
 * as it is.
 */
#include "platform/grid/layout_storage.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/base/ini_file.h"
#include "platform/base/mem_ini_file.h"
#include "platform/base/stream.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value_converter.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

namespace {

// Class names written after the colon of each section name; reading matches them ignoring case and
// surrounding blanks.
constexpr std::string_view view_class = "TcxGridBandedTableView";
constexpr std::string_view band_class = "TcxGridBand";
constexpr std::string_view column_class = "TcxGridBandedColumn";
// Band sections read "<view>/Bands/Band<n>: <class>", while column sections read "<view>/<n>:
// <class>"; parse tests for this marker first, so a band section is never taken for a column.
constexpr std::string_view band_marker = "Bands/Band";

// The view name as it may stand in a section name.
std::string section_base(std::string_view view_name)
{
    // Slash, colon, brackets and control characters would change how the section name splits into
    // view, child and class, so each becomes '_'; for example "Orders/Main" gives "Orders_Main".
    std::string out;
    for (char c : view_name) {
        const bool breaks
            = c == '/' || c == ':' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20;
        out += breaks ? '_' : c;
    }
    // Trimming happens after the replacement, and a name that is empty or all blanks throws, so
    // every section name built here has a non-empty base.
    std::string trimmed(text::trim_blanks(out));
    if (trimmed.empty())
        throw GridError("A layout needs a view name");
    return trimmed;
}

// Texts with line breaks and backslashes escaped, so that every value stays
// on its line.
std::string escape(std::string_view text)
{
    // Only backslash, LF and CR are escaped, so "a\b" is written as "a\\b" and a line break as the
    // two characters "\n"; unescape reverses exactly these.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Returns nullopt for a trailing lone backslash or any escape other than \\, \n and \r, so text
// that escape could not have written is refused rather than guessed.
std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Example: "x\" ends right after the backslash, so i reaches the size and the text is
        // refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::string double_text(double d)
{
    char buffer[64];
    // to_chars with no precision writes the shortest text that reads back to the same double, so
    // F: and D: values round-trip exactly; the shortest form of a double is far below 64
    // characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}

std::string encode_value(const Value& value)
{
    // Writes a one-letter tag, a colon and the payload, for example "B:1", "I:42", a date as its
    // serial after "D:", and text escaped after "T:"; null is the bare "N".
    switch (value.kind()) {
    case ValueKind::Null:
        return "N";
    case ValueKind::Boolean:
        return value.as_bool() ? "B:1" : "B:0";
    case ValueKind::Integer:
        return "I:" + std::to_string(value.as_integer());
    case ValueKind::Float:
        return "F:" + double_text(value.as_float());
    case ValueKind::Currency:
        // Currency is written as the scaled integer from currency_scaled, not as a double, so no
        // rounding enters the round trip.
        return "C:" + std::to_string(value.currency_scaled());
    case ValueKind::Date:
        return "D:" + double_text(value.date_serial());
    case ValueKind::Text:
        return "T:" + escape(value.as_text());
    }
    // Reached only when kind() holds a value outside the listed cases; it is then written as null.
    return "N";
}

template <typename T> std::optional<T> number_of(std::string_view text)
{
    T value {};
    // The whole text must parse: "12x", "" and numbers out of the type's range
    // (result_out_of_range) give nullopt; from_chars also accepts no leading blanks, so callers
    // trim first.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Value> decode_value(std::string_view text)
{
    // The inverse of encode_value; the payload itself is not trimmed, because callers trim the
    // whole raw text before passing it in.
    if (text == "N")
        return Value();
    // Besides "N", a value needs a tag letter and a colon, so "I" or "X5" is refused; "T:" decodes
    // to empty text.
    if (text.size() < 2 || text[1] != ':')
        return std::nullopt;
    const std::string_view payload = text.substr(2);
    switch (text[0]) {
    case 'B':
        if (payload == "0" || payload == "1")
            return Value::from_bool(payload == "1");
        return std::nullopt;
    case 'I':
        if (auto i = number_of<std::int64_t>(payload))
            return Value::from_integer(*i);
        return std::nullopt;
    case 'C':
        if (auto i = number_of<std::int64_t>(payload))
            return Value::from_currency(*i);
        return std::nullopt;
    case 'F':
        // from_chars also parses "inf" and "nan", so isfinite is what keeps non-finite floats and
        // dates out.
        if (auto d = number_of<double>(payload); d && std::isfinite(*d))
            return Value::from_float(*d);
        return std::nullopt;
    case 'D':
        if (auto d = number_of<double>(payload); d && std::isfinite(*d))
            return Value::from_date(*d);
        return std::nullopt;
    case 'T':
        if (auto t = unescape(payload))
            return Value::from_text(std::move(*t));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Pairs an enum value with the name it has in a layout; the tables below serve both writing
// (name_of) and reading (SectionReader::named).
template <typename E> struct Named {
    E value;
    std::string_view name;
};

constexpr Named<SortOrder> sort_order_names[] = {
    { SortOrder::None, "None" },
    { SortOrder::Ascending, "Ascending" },
    { SortOrder::Descending, "Descending" },
};
constexpr Named<SummaryKind> summary_kind_names[] = {
    { SummaryKind::None, "None" },
    { SummaryKind::Sum, "Sum" },
    { SummaryKind::Min, "Min" },
    { SummaryKind::Max, "Max" },
    { SummaryKind::Count, "Count" },
    { SummaryKind::Average, "Average" },
};
constexpr Named<BandFixedKind> fixed_kind_names[] = {
    { BandFixedKind::None, "None" },
    { BandFixedKind::Left, "Left" },
    { BandFixedKind::Right, "Right" },
};
constexpr Named<GroupFooterMode> group_footer_names[] = {
    { GroupFooterMode::Never, "Never" },
    { GroupFooterMode::WhenExpanded, "WhenExpanded" },
    { GroupFooterMode::Always, "Always" },
};
// Reading accepts only these two operator names; any other name in a layout is refused.
constexpr Named<FilterOperator> operator_names[] = {
    { FilterOperator::Like, "Like" },
    { FilterOperator::Between, "Between" },
};

// Linear search; a value missing from the table is written under the first entry's name ("None",
// "Never" or "Like").
template <typename E, std::size_t N> std::string_view name_of(const Named<E> (&names)[N], E value)
{
    for (const auto& named : names) {
        if (named.value == value)
            return named.name;
    }
    return names[0].name;
}

// Reads the keys of one section strictly: a key that is there must hold a
// valid value, or the whole layout is refused.
class SectionReader {
public:
    // Holds a reference to the INI data, so it must not outlive it; every reader returns nullopt
    // for an absent key and throws through refuse for a present but invalid one.
    SectionReader(const base::MemIniFile& ini, std::string section)
        : m_ini(ini)
        , m_section(std::move(section))
    { }

    std::optional<std::string> raw(std::string_view key) const
    {
        // value_exists tells an absent key from one present with an empty value; an empty value
        // then fails every typed reader except text, which gives the empty string.
        if (!m_ini.value_exists(m_section, key))
            return std::nullopt;
        return m_ini.read_string(m_section, key, "");
    }

    [[noreturn]] void refuse(std::string_view key, std::string_view value) const
    {
        // The message carries the section, the key and the raw value as read.
        throw GridError("Invalid layout: [" + m_section + "] " + std::string(key) + "=" + std::string(value));
    }

    // Both bounds are inclusive: with 0..max_width, "-3" or " 7x" is refused, while " 12 " passes
    // after trimming.
    std::optional<int> integer(std::string_view key, int min, int max) const
    {
        auto text = raw(key);
        if (!text)
            return std::nullopt;
        auto number = number_of<int>(text::trim_blanks(*text));
        if (!number || *number < min || *number > max)
            refuse(key, *text);
        return number;
    }

    std::optional<bool> boolean(std::string_view key) const
    {
        auto text = raw(key);
        if (!text)
            return std::nullopt;
        std::string_view t = text::trim_blanks(*text);
        // Accepts 1/0 and true/false in any case; "yes" reaches refuse, which does not return, so
        // no value is missing at the end.
        if (t == "1" || text::same_text_ignoring_case(t, "true"))
            return true;
        if (t == "0" || text::same_text_ignoring_case(t, "false"))
            return false;
        refuse(key, *text);
    }

    // The value is not trimmed, so leading or trailing blanks of a format text are kept.
    std::optional<std::string> text(std::string_view key) const
    {
        auto value = raw(key);
        if (!value)
            return std::nullopt;
        auto plain = unescape(*value);
        if (!plain)
            refuse(key, *value);
        return plain;
    }

    template <typename E, std::size_t N>
    std::optional<E> named(std::string_view key, const Named<E> (&names)[N]) const
    {
        auto value = raw(key);
        if (!value)
            return std::nullopt;
        for (const auto& named : names) {
            // Names match ignoring case and surrounding blanks, so "ascending " reads as
            // SortOrder::Ascending.
            if (text::same_text_ignoring_case(text::trim_blanks(*value), named.name))
                return named.value;
        }
        refuse(key, *value);
    }

    std::optional<Value> value(std::string_view key) const
    {
        auto text = raw(key);
        if (!text)
            return std::nullopt;
        // The whole raw text is trimmed before decoding, so " I:5 " reads as integer 5.
        auto decoded = decode_value(text::trim_blanks(*text));
        if (!decoded)
            refuse(key, *text);
        return decoded;
    }

private:
    const base::MemIniFile& m_ini;
    std::string m_section;
};

// Each field is nullopt when its key is absent, and restore then keeps the view's current setting
// for it.
struct StagedBand {
    std::optional<int> parent;
    std::optional<int> position;
    std::optional<BandFixedKind> fixed_kind;
    std::optional<int> width;
    std::optional<bool> visible;
};

struct StagedColumn {
    std::optional<ValueType> value_type;
    std::optional<int> band;
    std::optional<int> row;
    std::optional<int> col;
    std::optional<int> line_count;
    std::optional<int> width;
    std::optional<bool> visible;
    std::optional<SortOrder> sort_order;
    std::optional<int> sort_index;
    std::optional<int> group_index;
    std::optional<SummaryKind> footer_kind;
    std::optional<std::string> footer_format;
    std::optional<SummaryKind> group_footer_kind;
    std::optional<std::string> group_footer_format;
};

// upper is used only for Between, and text is the condition's display text.
struct StagedCondition {
    int item = 0;
    FilterOperator op = FilterOperator::Like;
    Value value;
    Value upper;
    std::string text;
};

// found is set by the main section or by any band or column section of this view; the maps are
// ordered by layout number, so rbegin gives the highest.
struct StagedLayout {
    bool found = false;
    std::optional<bool> footer;
    std::optional<GroupFooterMode> group_footers;
    std::optional<bool> group_by_box;
    std::optional<bool> filter_active;
    std::optional<std::vector<StagedCondition>> conditions;
    std::map<int, StagedBand> bands;
    std::map<int, StagedColumn> columns;
};

// The number in "<n>: <class>", or nothing when the class is another one.
std::optional<int> section_number(
    std::string_view rest, std::string_view expected_class, int max, const std::string& section)
{
    // Example: rest "3: TcxGridBandedColumn" gives 3. Another class after the colon gives nullopt
    // and the section is ignored, but the right class with a bad number throws.
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    if (!text::same_text_ignoring_case(text::trim_blanks(rest.substr(colon + 1)), expected_class))
        return std::nullopt;
    const std::string_view digits = text::trim_blanks(rest.substr(0, colon));
    // Only plain digits are allowed, at most nine, so the value fits in an int before the max
    // check; "-1", "+2" and "3a" throw.
    const bool all_digits = !digits.empty() && digits.size() <= 9
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    auto number = all_digits ? number_of<int>(digits) : std::nullopt;
    if (!number || *number > max)
        throw GridError("Invalid layout: section [" + section + "] has no valid number");
    return number;
}

StagedLayout parse(const base::MemIniFile& ini, std::string_view view_name, const LayoutOptions& options)
{
    // Built the same way as view_section, so store and parse agree on the name.
    const std::string base_name = section_base(view_name);
    const std::string view_section = base_name + ": " + std::string(view_class);
    const std::string prefix = base_name + "/";
    StagedLayout layout;

    for (const std::string& section : ini.sections()) {
        if (text::same_text_ignoring_case(text::trim_blanks(section), view_section)) {
            layout.found = true;
            SectionReader r(ini, section);
            // An absent Version is accepted, and so is one no higher than LayoutStorage::version;
            // a newer one is refused.
            if (auto v = r.integer("Version", 0, INT_MAX); v && *v > LayoutStorage::version)
                r.refuse("Version", std::to_string(*v));
            layout.footer = r.boolean("Footer");
            layout.group_footers = r.named("GroupFooters", group_footer_names);
            layout.group_by_box = r.boolean("GroupByBox");
            // With filtering off, the filter keys are neither read nor checked; continue ends this
            // section's work.
            if (!options.filter)
                continue;
            layout.filter_active = r.boolean("FilterActive");
            // Without FilterCount, conditions stays nullopt and restore leaves the view's
            // conditions alone; a count of 0 gives an empty list, which clears them.
            auto count = r.integer("FilterCount", 0, LayoutStorage::max_filter_conditions);
            if (!count)
                continue;
            std::vector<StagedCondition> conditions;
            for (int i = 0; i < *count; ++i) {
                const std::string key = "Filter" + std::to_string(i);
                StagedCondition c;
                // Item is only range-checked here; a condition whose number gets no final column
                // is dropped in restore.
                auto item = r.integer(key + ".Item", 0, LayoutStorage::max_columns);
                auto op = r.named(key + ".Operator", operator_names);
                auto value = r.value(key + ".Value");
                // The Item, Operator and Value keys are required for each of the FilterCount
                // conditions.
                if (!item || !op || !value)
                    r.refuse(key, "(incomplete condition)");
                c.item = *item;
                c.op = *op;
                c.value = *value;
                // A missing Between upper bound becomes null, while a Like condition must carry a
                // text value.
                if (c.op == FilterOperator::Between)
                    c.upper = r.value(key + ".Upper").value_or(Value());
                else if (c.value.kind() != ValueKind::Text)
                    r.refuse(key + ".Value", encode_value(c.value));
                c.text = r.text(key + ".Text").value_or(std::string());
                conditions.push_back(std::move(c));
            }
            layout.conditions = std::move(conditions);
            continue;
        }
        // Sections whose trimmed name does not start with "<view>/" belong to other views and are
        // skipped.
        const std::string_view trimmed = text::trim_blanks(section);
        if (!text::starts_with_ignoring_case(trimmed, prefix))
            continue;
        const std::string_view rest = trimmed.substr(prefix.size());
        // Example: the rest "Bands/Band2: TcxGridBand" leaves "2: TcxGridBand" for section_number.
        if (text::starts_with_ignoring_case(rest, band_marker)) {
            auto number = section_number(
                rest.substr(band_marker.size()), band_class, LayoutStorage::max_bands, section);
            if (!number)
                continue;
            SectionReader r(ini, section);
            // operator[] makes the entry even when every key is absent, so a band section with no
            // keys still counts as named in plan_children.
            StagedBand& band = layout.bands[*number];
            // Parent -1 means a root band.
            band.parent = r.integer("Parent", -1, LayoutStorage::max_bands);
            band.position = r.integer("Position", 0, LayoutStorage::max_bands);
            band.fixed_kind = r.named("FixedKind", fixed_kind_names);
            band.width = r.integer("Width", 0, LayoutStorage::max_width);
            band.visible = r.boolean("Visible");
            layout.found = true;
            continue;
        }
        // A section with the view prefix but neither class is ignored.
        auto number = section_number(rest, column_class, LayoutStorage::max_columns, section);
        if (!number)
            continue;
        SectionReader r(ini, section);
        StagedColumn& column = layout.columns[*number];
        // Read raw because the name goes through value_type_from_name; an unknown type name
        // refuses the layout.
        if (auto type_name = r.raw("ValueType")) {
            column.value_type = value_type_from_name(text::trim_blanks(*type_name));
            if (!column.value_type)
                r.refuse("ValueType", *type_name);
        }
        // Band -1 means the column belongs to no band.
        column.band = r.integer("Band", -1, LayoutStorage::max_bands);
        column.row = r.integer("Row", 0, LayoutStorage::max_band_rows);
        column.col = r.integer("Col", 0, LayoutStorage::max_columns);
        column.line_count = r.integer("LineCount", 1, LayoutStorage::max_band_rows);
        column.width = r.integer("Width", 0, LayoutStorage::max_width);
        column.visible = r.boolean("Visible");
        column.sort_order = r.named("SortOrder", sort_order_names);
        column.sort_index = r.integer("SortIndex", -1, LayoutStorage::max_columns);
        column.group_index = r.integer("GroupIndex", -1, LayoutStorage::max_columns);
        // With summaries off, the four summary keys are not read, so restore leaves every column's
        // summaries as they are.
        if (options.summaries) {
            column.footer_kind = r.named("FooterKind", summary_kind_names);
            column.footer_format = r.text("FooterFormat");
            column.group_footer_kind = r.named("GroupFooterKind", summary_kind_names);
            column.group_footer_format = r.text("GroupFooterFormat");
        }
        layout.found = true;
    }
    return layout;
}

// Where the numbers of a layout land in the view after reading: the final
// index of each kept or made band or column, -1 for one that will not exist.
struct Plan {
    // keep is indexed by the view's current child index; made counts the children appended after
    // the kept ones.
    std::vector<bool> keep;
    int made = 0;
    // Final index by layout number (numbers past the end: not there).
    std::vector<int> final_of_number;

    int final_index(int number) const
    {
        // Negative numbers and numbers past the table give -1, which callers take to mean "skip".
        return number >= 0 && number < static_cast<int>(final_of_number.size())
            ? final_of_number[static_cast<std::size_t>(number)]
            : -1;
    }
};

template <typename Staged>
Plan plan_children(int existing, const std::map<int, Staged>& staged, const LayoutOptions& options)
{
    Plan plan;
    plan.keep.assign(static_cast<std::size_t>(existing), true);
    // A layout without any section of this kind says nothing about it: it
    // must not empty the view (and lose the columns' values).
    if (options.delete_children && !staged.empty()) {
        for (int i = 0; i < existing; ++i)
            plan.keep[static_cast<std::size_t>(i)] = staged.contains(i);
    }
    const int highest = staged.empty() ? -1 : staged.rbegin()->first;
    // Without create_children, numbers at or past the existing count map to -1, and their sections
    // are ignored.
    if (options.create_children && highest >= existing)
        plan.made = highest + 1 - existing;
    plan.final_of_number.assign(static_cast<std::size_t>(std::max(existing, highest + 1)), -1);
    int next = 0;
    // Kept children close up in their old order, and made ones follow them, which matches the
    // order the apply steps delete and add in.
    for (int i = 0; i < existing; ++i) {
        if (plan.keep[static_cast<std::size_t>(i)])
            plan.final_of_number[static_cast<std::size_t>(i)] = next++;
    }
    for (int j = 0; j < plan.made; ++j)
        plan.final_of_number[static_cast<std::size_t>(existing + j)] = next++;
    return plan;
}

} // namespace

std::string LayoutStorage::view_section(std::string_view view_name)
{
    // For example "Orders" gives "Orders: TcxGridBandedTableView"; like the two builders below, it
    // throws on a blank view name.
    return section_base(view_name) + ": " + std::string(view_class);
}

std::string LayoutStorage::band_section(std::string_view view_name, int band_index)
{
    // For example band 2 of "Orders" gives "Orders/Bands/Band2: TcxGridBand".
    return section_base(view_name) + "/" + std::string(band_marker) + std::to_string(band_index) + ": "
        + std::string(band_class);
}

std::string LayoutStorage::column_section(std::string_view view_name, int item_index)
{
    // For example column 5 of "Orders" gives "Orders/5: TcxGridBandedColumn".
    return section_base(view_name) + "/" + std::to_string(item_index) + ": " + std::string(column_class);
}

void LayoutStorage::store(const BandedTableView& view, base::MemIniFile& ini, std::string_view view_name,
    const LayoutOptions& options)
{
    const std::string base_name = section_base(view_name);
    const std::string main = view_section(view_name);
    // Removes this view's old main and child sections first, so sections of bands or columns that
    // have since gone are not read back; this match ignores case but, unlike parse, does not trim.
    for (const std::string& section : ini.sections()) {
        if (text::same_text_ignoring_case(section, main)
            || text::starts_with_ignoring_case(section, base_name + "/"))
            ini.erase_section(section);
    }

    const ViewDisplayOptions& display = view.display_options();
    // The version written here is what parse compares against to refuse newer layouts.
    ini.write_integer(main, "Version", version);
    ini.write_bool(main, "Footer", display.footer);
    ini.write_string(main, "GroupFooters", name_of(group_footer_names, display.group_footers));
    ini.write_bool(main, "GroupByBox", display.group_by_box);
    // With filtering off, no filter keys are written, and because the old section was erased,
    // reading such a layout leaves the view's filter alone.
    if (options.filter) {
        const FilterCriteria& filter = view.data_view().filter();
        ini.write_bool(main, "FilterActive", filter.active());
        int written = 0;
        for (const FilterCondition& condition : filter.conditions()) {
            // A condition whose item is not found (-1) is skipped; written counts only the written
            // ones, so the Filter<n> keys stay consecutive and FilterCount matches them.
            const int item = view.data().item_index_of(condition.item);
            if (item < 0)
                continue;
            const std::string key = "Filter" + std::to_string(written++);
            ini.write_integer(main, key + ".Item", item);
            ini.write_string(main, key + ".Operator", name_of(operator_names, condition.op));
            ini.write_string(main, key + ".Value", encode_value(condition.value));
            if (condition.op == FilterOperator::Between)
                ini.write_string(main, key + ".Upper", encode_value(condition.upper));
            ini.write_string(main, key + ".Text", escape(condition.display_text));
        }
        ini.write_integer(main, "FilterCount", written);
    }

    // A band's index here becomes its layout number, which restore maps through plan_children.
    for (int i = 0; i < view.band_count(); ++i) {
        const Band& band = view.band(i);
        const std::string section = band_section(view_name, i);
        ini.write_integer(section, "Parent", band.parent_index());
        ini.write_integer(section, "Position", band.col_index());
        ini.write_string(section, "FixedKind", name_of(fixed_kind_names, band.fixed_kind()));
        ini.write_integer(section, "Width", band.width());
        ini.write_bool(section, "Visible", band.visible());
    }

    // Columns are numbered by their index in the view, so restoring into the same view keeps each
    // column's number.
    for (int i = 0; i < view.column_count(); ++i) {
        const BandedColumn& column = view.column(i);
        const std::string section = column_section(view_name, i);
        ini.write_string(section, "ValueType", value_type_name(column.value_type()));
        ini.write_integer(section, "Band", column.band_index());
        ini.write_integer(section, "Row", column.row_index());
        ini.write_integer(section, "Col", column.col_index());
        ini.write_integer(section, "LineCount", column.line_count());
        ini.write_integer(section, "Width", column.width());
        ini.write_bool(section, "Visible", column.visible());
        ini.write_string(section, "SortOrder", name_of(sort_order_names, column.sort_order()));
        ini.write_integer(section, "SortIndex", column.sort_index());
        ini.write_integer(section, "GroupIndex", column.group_index());
        if (options.summaries) {
            ini.write_string(section, "FooterKind", name_of(summary_kind_names, column.footer_kind()));
            ini.write_string(section, "FooterFormat", escape(column.footer_format()));
            ini.write_string(
                section, "GroupFooterKind", name_of(summary_kind_names, column.group_footer_kind()));
            ini.write_string(section, "GroupFooterFormat", escape(column.group_footer_format()));
        }
    }
}

bool LayoutStorage::restore(BandedTableView& view, const base::MemIniFile& ini, std::string_view view_name,
    const LayoutOptions& options)
{
    // Parse and check everything before the view changes.
    StagedLayout layout = parse(ini, view_name, options);
    // Returns false, with the view untouched, when no section of this view exists; any invalid key
    // has already thrown from parse.
    if (!layout.found)
        return false;

    const Plan bands = plan_children(view.band_count(), layout.bands, options);
    const Plan columns = plan_children(view.column_count(), layout.columns, options);
    // Final counts are kept plus made, the sizes every final-index vector below uses.
    const int final_band_count
        = static_cast<int>(std::count(bands.keep.begin(), bands.keep.end(), true)) + bands.made;
    const int final_column_count
        = static_cast<int>(std::count(columns.keep.begin(), columns.keep.end(), true)) + columns.made;

    // The band tree after reading: parents by final index.
    std::vector<int> parent(static_cast<std::size_t>(final_band_count), -1);
    // Made bands with no Position get INT_MAX, so they sort after their positioned siblings.
    std::vector<int> position(static_cast<std::size_t>(final_band_count), INT_MAX);
    // Starts from the view's current tree, moved to final indexes, before the staged Parent keys
    // override it.
    for (int i = 0; i < view.band_count(); ++i) {
        const int at = bands.final_index(i);
        if (at < 0)
            continue;
        // A band whose parent goes is lifted to the nearest ancestor that stays.
        const Band* up = view.band(i).parent();
        // Example: band 2's parent 1 is deleted and 1's parent 0 stays, so band 2 ends under band
        // 0.
        while (up && bands.final_index(up->index()) < 0)
            up = up->parent();
        parent[static_cast<std::size_t>(at)] = up ? bands.final_index(up->index()) : -1;
        position[static_cast<std::size_t>(at)] = view.band(i).col_index();
    }
    for (const auto& [number, staged] : layout.bands) {
        const int at = bands.final_index(number);
        if (at < 0)
            continue;
        // A staged parent number without a final band leaves the inherited parent in place.
        if (staged.parent) {
            if (*staged.parent < 0)
                parent[static_cast<std::size_t>(at)] = -1;
            else if (const int p = bands.final_index(*staged.parent); p >= 0)
                parent[static_cast<std::size_t>(at)] = p;
        }
        if (staged.position)
            position[static_cast<std::size_t>(at)] = *staged.position;
    }
    // Walks up from each band; meeting start again, or taking more steps than there are bands (a
    // loop that avoids start), refuses the layout before anything changes. Example: parents [1,0]
    // from band 0 reach 1 and then 0, which throws.
    for (int start = 0; start < final_band_count; ++start) {
        int steps = 0;
        for (int b = parent[static_cast<std::size_t>(start)]; b >= 0;
             b = parent[static_cast<std::size_t>(b)]) {
            if (b == start || ++steps > final_band_count)
                throw GridError("Invalid layout: the bands' parents form a loop");
        }
    }

    // Value types of the columns after reading, to check filter bounds.
    std::vector<ValueType> types(static_cast<std::size_t>(final_column_count), ValueType::String);
    for (int i = 0; i < view.column_count(); ++i) {
        if (const int at = columns.final_index(i); at >= 0)
            types[static_cast<std::size_t>(at)] = view.column(i).value_type();
    }
    // A staged ValueType applies only to made columns, whose final index is at least the number of
    // kept existing columns; for a kept column the layout's type is ignored.
    for (const auto& [number, staged] : layout.columns) {
        const int at = columns.final_index(number);
        if (at >= view.column_count()
                    - static_cast<int>(std::count(columns.keep.begin(), columns.keep.end(), false))
            && staged.value_type)
            types[static_cast<std::size_t>(at)] = *staged.value_type;
    }
    // Each Between bound is converted to its column's final type now, so a bound that does not fit
    // refuses the layout before the view changes; scratch only receives the converted output.
    if (layout.conditions) {
        std::string scratch;
        for (const StagedCondition& c : *layout.conditions) {
            const int at = columns.final_index(c.item);
            if (at < 0 || c.op != FilterOperator::Between)
                continue;
            for (const Value* bound : { &c.value, &c.upper }) {
                try {
                    ValueConverter::convert(bound->view(), types[static_cast<std::size_t>(at)], scratch);
                } catch (const GridError& e) {
                    throw GridError(std::string("Invalid layout: filter bound of column ")
                        + std::to_string(c.item) + ": " + e.what());
                }
            }
        }
    }

    // Apply. Nothing below fails on the checked layout.
    view.begin_update();
    // Deletes from the highest index down, so the indexes still to be checked stay valid; keep is
    // indexed by the original index.
    for (int i = view.band_count() - 1; i >= 0; --i) {
        if (!bands.keep[static_cast<std::size_t>(i)])
            view.delete_band(i);
    }
    // Made bands are appended, so they take final indexes after the kept ones, as the plan
    // assumed.
    for (int j = 0; j < bands.made; ++j)
        view.add_band();
    for (int i = view.column_count() - 1; i >= 0; --i) {
        if (!columns.keep[static_cast<std::size_t>(i)])
            view.delete_column(i);
    }
    // After deletion, made column j lands at kept_columns + j, the same final index the types
    // vector used.
    const int kept_columns = view.column_count();
    for (int j = 0; j < columns.made; ++j)
        view.add_column(types[static_cast<std::size_t>(kept_columns + j)]);

    for (const auto& [number, staged] : layout.bands) {
        const int at = bands.final_index(number);
        if (at < 0)
            continue;
        Band& band = view.band(at);
        if (staged.fixed_kind)
            band.m_fixed_kind = *staged.fixed_kind;
        if (staged.width)
            band.m_width = *staged.width;
        if (staged.visible)
            band.m_visible = *staged.visible;
    }
    // Rebuild the tree: siblings by stored position, then by index.
    view.m_root_bands.clear();
    for (const auto& band : view.m_bands)
        band->m_children.clear();
    std::vector<int> order(static_cast<std::size_t>(final_band_count));
    for (int i = 0; i < final_band_count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // stable_sort orders by position and keeps index order on ties; pushing bands in this order
    // leaves every child list and the root list sorted by position.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return position[static_cast<std::size_t>(a)] < position[static_cast<std::size_t>(b)];
    });
    for (int i : order) {
        Band& band = *view.m_bands[static_cast<std::size_t>(i)];
        const int p = parent[static_cast<std::size_t>(i)];
        band.m_parent = p >= 0 ? view.m_bands[static_cast<std::size_t>(p)].get() : nullptr;
        (band.m_parent ? band.m_parent->m_children : view.m_root_bands).push_back(&band);
    }

    // Columns: settings, then places.
    std::vector<std::pair<int, int>> groups; // (level, final index)
    std::vector<std::tuple<int, int, SortOrder>> sorts; // (sort index, final index, order)
    // Col values are kept aside in col_key and written only after columns have moved to bottom
    // bands.
    std::vector<int> col_key(static_cast<std::size_t>(final_column_count));
    for (int i = 0; i < final_column_count; ++i) {
        const BandedColumn& column = view.column(i);
        col_key[static_cast<std::size_t>(i)] = column.col_index();
        if (column.group_index() >= 0)
            groups.emplace_back(column.group_index(), i);
        if (column.sort_index() >= 0)
            sorts.emplace_back(column.sort_index(), i, column.sort_order());
    }
    for (const auto& [number, staged] : layout.columns) {
        const int at = columns.final_index(number);
        if (at < 0)
            continue;
        BandedColumn& column = view.column(at);
        // Band -1 detaches the column; a band number without a final band leaves the column where
        // it is.
        if (staged.band) {
            if (*staged.band < 0)
                column.m_band = nullptr;
            else if (const int b = bands.final_index(*staged.band); b >= 0)
                column.m_band = view.m_bands[static_cast<std::size_t>(b)].get();
        }
        if (staged.row)
            column.m_row = *staged.row;
        if (staged.col)
            col_key[static_cast<std::size_t>(at)] = *staged.col;
        if (staged.line_count)
            column.m_line_count = *staged.line_count;
        if (staged.width)
            column.m_width = *staged.width;
        if (staged.visible)
            column.m_visible = *staged.visible;
        // The column's old group entry is removed first, so each column holds at most one level; a
        // negative index leaves it ungrouped.
        if (staged.group_index) {
            std::erase_if(groups, [&](const auto& g) { return g.second == at; });
            if (*staged.group_index >= 0)
                groups.emplace_back(*staged.group_index, at);
        }
        // Either sort key triggers a change, and the missing half comes from the column; order
        // None drops the column from sorting, and a negative index with an order sorts after every
        // indexed column (INT_MAX).
        if (staged.sort_order || staged.sort_index) {
            SortOrder order = staged.sort_order.value_or(column.sort_order());
            int index = staged.sort_index.value_or(column.sort_index());
            std::erase_if(sorts, [&](const auto& s) { return std::get<1>(s) == at; });
            if (order != SortOrder::None)
                sorts.emplace_back(index < 0 ? INT_MAX : index, at, order);
        }
        // Summaries change through the setter only when a kind or format is staged; the missing
        // half comes from the column's current value.
        if (staged.footer_kind || staged.footer_format)
            column.set_footer_summary(staged.footer_kind.value_or(column.footer_kind()),
                staged.footer_format.value_or(column.footer_format()));
        if (staged.group_footer_kind || staged.group_footer_format)
            column.set_group_footer_summary(staged.group_footer_kind.value_or(column.group_footer_kind()),
                staged.group_footer_format.value_or(column.group_footer_format()));
    }
    // Columns of bands that now hold bands go to their first bottom band.
    for (BandedColumn* column : view.m_columns) {
        // A column whose band now holds child bands moves to that band's first bottom band; adding
        // max_columns + 1 puts its key above any Col a layout may hold.
        if (column->m_band && !column->m_band->is_bottom()) {
            column->m_band = view.first_bottom_band(*column->m_band);
            col_key[static_cast<std::size_t>(column->item_index())] += LayoutStorage::max_columns + 1;
        }
    }
    for (BandedColumn* column : view.m_columns)
        column->m_col = col_key[static_cast<std::size_t>(column->item_index())];
    for (const auto& band : view.m_bands)
        view.renumber_row(band.get(), -1);
    view.renumber_row(nullptr, -1);

    DataView& data_view = view.data_view();
    data_view.clear_grouping();
    // Sorting (level, final index) pairs closes gaps in the stored levels: stored levels {5 on
    // column 3, 0 on column 1} give column 1 level 0 and column 3 level 1.
    std::stable_sort(groups.begin(), groups.end());
    for (std::size_t level = 0; level < groups.size(); ++level)
        data_view.set_group_index(groups[level].second, static_cast<int>(level));
    data_view.clear_sorting();
    // Sort keys are applied in the order of stored sort index, with ties broken by final index.
    std::stable_sort(sorts.begin(), sorts.end());
    for (const auto& [index, item, order] : sorts)
        data_view.set_sort_order(item, order);

    // Without a FilterCount the view's conditions stay; otherwise they are cleared and rebuilt,
    // and conditions whose column does not exist are dropped.
    if (layout.conditions) {
        data_view.clear_filter();
        for (const StagedCondition& c : *layout.conditions) {
            const int at = columns.final_index(c.item);
            if (at < 0)
                continue;
            // parse has already required a text value for Like, so as_text is safe to call here.
            if (c.op == FilterOperator::Like)
                data_view.add_like_condition(at, c.value.as_text(), c.text);
            else
                data_view.add_between_condition(at, c.value, c.upper, c.text);
        }
    }
    // Applied after the conditions, so a stored active flag covers the rebuilt list.
    if (layout.filter_active)
        data_view.set_filter_active(*layout.filter_active);

    // Starts from the current display options, so only the keys the layout holds change.
    ViewDisplayOptions display = view.display_options();
    if (layout.footer)
        display.footer = *layout.footer;
    if (layout.group_footers)
        display.group_footers = *layout.group_footers;
    if (layout.group_by_box)
        display.group_by_box = *layout.group_by_box;
    view.set_display_options(display);
    // layout_changed runs while the update is still open, and end_update then closes it.
    view.layout_changed();
    view.end_update();
    return true;
}

void LayoutStorage::store_to_stream(const BandedTableView& view, base::Stream& stream,
    std::string_view view_name, const LayoutOptions& options)
{
    // Builds the layout in memory first, so the stream receives one complete INI text.
    base::MemIniFile ini;
    store(view, ini, view_name, options);
    ini.save_to_stream(stream);
}

bool LayoutStorage::restore_from_stream(
    BandedTableView& view, base::Stream& stream, std::string_view view_name, const LayoutOptions& options)
{
    // The stream's remaining size is checked against IniFile::max_file_size before anything is
    // loaded.
    if (stream.size() - stream.position() > base::IniFile::max_file_size)
        throw GridError("Invalid layout: the stream is too large");
    base::MemIniFile ini;
    ini.load_from_stream(stream);
    return restore(view, ini, view_name, options);
}

void LayoutStorage::store_to_file(const BandedTableView& view, const std::filesystem::path& path,
    std::string_view view_name, const LayoutOptions& options)
{
    // Built in memory first, then passed as bytes to the file object, which writes it with
    // update_file.
    base::MemIniFile layout;
    store(view, layout, view_name, options);
    base::IniFile file(path);
    file.set_bytes(layout.bytes());
    file.update_file();
}

bool LayoutStorage::restore_from_file(BandedTableView& view, const std::filesystem::path& path,
    std::string_view view_name, const LayoutOptions& options)
{
    std::error_code error;
    // A missing file, or an error while checking for it (error_code, so nothing throws), returns
    // false with the view unchanged.
    if (!std::filesystem::exists(path, error))
        return false;
    base::IniFile file(path);
    return restore(view, file, view_name, options);
}

} // namespace tavlo::grid
