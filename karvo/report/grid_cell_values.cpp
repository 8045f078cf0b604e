/*
 * Answers the data band's value requests for a bound grid, one name and record at a time.
 * grid_cell_value finds the grid record behind a report record. When the binding is not in view
 * order it uses the index directly. Otherwise it walks the view's rows; FillPassState carries
 * skip_count, the noted group rows and the last data row from call to call, so each answer depends
 * on the earlier calls of the same pass. Group rows, and records past the view's end, print footer
 * summaries via summary_before or closing_total, both built on group_total. Data cells are
 * formatted according to the column's edit-properties class, or converted by report_value.
 */
#include "karvo/report/grid_cell_values.h"

#include <string>

#include "karvo/datasets/column_number.h"
#include "karvo/report/grid_band_builder.h"
#include "karvo/report/grid_binding.h"
#include "platform/grid/banded_column.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/edit_properties.h"

namespace tavlo::karvo {

namespace {

// Maps each grid value kind to the matching report value. Text leaves the switch and takes the
// final conversion to text.
report::Value report_value(const grid::Value& value)
{
    switch (value.kind()) {
    case grid::ValueKind::Null:
        return report::Value::null();
    case grid::ValueKind::Boolean:
        return report::Value(value.as_bool());
    case grid::ValueKind::Integer:
        return report::Value(static_cast<long long>(value.as_integer()));
    case grid::ValueKind::Float:
        return report::Value(value.as_float());
    case grid::ValueKind::Currency:
        return report::Value::currency(value.currency_scaled());
    case grid::ValueKind::Date:
        return report::Value::date(value.date_serial());
    case grid::ValueKind::Text:
        break;
    }
    return report::Value(value.as_text());
}

std::string with_separator(std::string text, std::string_view separator)
{
    // With "-" the text is returned untouched. Otherwise each '-' becomes the whole separator:
    // "12-34" with "/" gives "12/34", and with ". " gives "12. 34".
    if (separator == "-")
        return text;
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '-')
            result += separator;
        else
            result += c;
    }
    return result;
}

// The footer summary of group `group` for the column of item `item`; empty
// text when the column has none.
std::string group_total(const grid::BandedTableView& view, int group, int item)
{
    const grid::DataView& rows = view.data_view();
    const grid::ItemId id = view.column(item).item_id();
    // The first group summary defined for this column's item wins. Its text gets the same trailing
    // space that display values get.
    for (int i = 0; i < rows.group_summary_count(); ++i)
        if (rows.group_summary(i).item == id)
            return view.group_summary_text(group, i) + " ";
    return {};
}

// The footer summary of the group row noted before the last one, for the
// column of item `item`; empty text when there is none.
std::string summary_before(
    const grid::BandedTableView& view, const FillPassState& pass, std::size_t back, int item)
{
    // `back` counts from the newest noted group row: 1 is the newest, 2 the one before it. Fewer
    // noted rows than that gives empty text.
    if (pass.group_rows.size() < back)
        return {};
    // .second is the view position stored by note_group_row.
    const int row = pass.group_rows[pass.group_rows.size() - back].second;
    return group_total(view, view.data_view().row(row).group, item);
}

// With several grouping levels, the printed row at view position `r` after
// the last data row closes one of that row's groups: the first closes the
// innermost, the next its parent, and so on (the rows past the view's end
// close the last groups). Noting group rows one after another, as one level
// does, would print an outer group's total before its rows and never the
// first one's.
std::string closing_total(
    const grid::BandedTableView& view, const FillPassState& pass, std::int64_t r, int item)
{
    const grid::DataView& rows = view.data_view();
    // With no data row yet in this pass, no group has closed.
    if (pass.last_data_row < 0)
        return {};
    // Example with 3 grouping levels and last_data_row 40: r 41 gives level 2 (the innermost), 42
    // gives level 1, 43 gives level 0, and 44 gives -1, which prints nothing.
    const std::int64_t level = rows.grouping_level_count() - 1 - (r - pass.last_data_row - 1);
    if (level < 0)
        return {};
    // A negative group means no group at that level, and prints empty text.
    const int group = rows.group_of_row(pass.last_data_row, static_cast<int>(level));
    return group < 0 ? std::string() : group_total(view, group, item);
}

void note_group_row(FillPassState& pass, const grid::DataRow& row, int position)
{
    // Stores (level, position); summary_before reads only the position.
    pass.group_rows.emplace_back(row.level, position);
}

} // namespace

void grid_cell_value(const GridBinding& binding, FillPassState& pass, const GridValueSettings& settings,
    std::string_view name, std::int64_t record, report::Value& value)
{
    // The row-number memo needs no grid: base_seq 10 and record 4 print 14.
    if (name == grid_indicator_name) {
        value = report::Value(static_cast<long long>(settings.base_seq + record));
        return;
    }
    const grid::BandedTableView& view = binding.view();
    const int item = column_number(name);
    // A name outside the view's columns, including one that column_number answers negatively,
    // leaves `value` as it was.
    if (item < 0 || item >= view.column_count())
        return;

    int record_index = 0;
    // skip_count moves past the group rows skipped so far: record 5 with 2 skipped reads view row
    // 7.
    std::int64_t r = record + pass.skip_count;
    if (!binding.sorted_row_index()) {
        record_index = static_cast<int>(r);
        // Without view order the report record is the data record itself; past the last record
        // nothing is set.
        if (record_index >= view.data().record_count())
            return;
    } else {
        const grid::DataView& rows = view.data_view();
        const int row_count = rows.row_count();
        const bool nested = rows.grouping_level_count() > 1;
        // Skipped rows push r past the view's end on the last records. These records print the
        // totals of the groups still open.
        if (r >= row_count) {
            value = report::Value(
                nested ? closing_total(view, pass, r, item) : summary_before(view, pass, 1, item));
            return;
        }
        grid::DataRow row = rows.row(static_cast<int>(r));
        // group_row_flag stays false until the first data row, so only group rows before any data
        // are skipped. Each one is noted and counted in skip_count.
        while (row.is_group && !pass.group_row_flag) {
            note_group_row(pass, row, static_cast<int>(r));
            ++pass.skip_count;
            r = record + pass.skip_count;
            pass.last_row_seen = static_cast<int>(r);
            if (r >= row_count) {
                value = report::Value(summary_before(view, pass, 1, item));
                return;
            }
            row = rows.row(static_cast<int>(r));
        }
        if (row.is_group) {
            // The same row is asked for once per column. last_row_seen keeps it from being noted
            // again for each one.
            if (r != pass.last_row_seen) {
                note_group_row(pass, row, static_cast<int>(r));
                pass.last_row_seen = static_cast<int>(r);
            }
            // The row was just noted, so back 2 reaches the group before it.
            value = report::Value(
                nested ? closing_total(view, pass, r, item) : summary_before(view, pass, 2, item));
            return;
        }
        // From here on, group rows print in place instead of being skipped.
        pass.group_row_flag = true;
        pass.last_data_row = static_cast<int>(r);
        // The data record behind this view row, which differs from r when the view is sorted or
        // grouped.
        record_index = row.record;
    }

    const grid::BandedColumn& column = view.column(item);
    const grid::EditProperties* properties = column.properties();
    const std::string_view kind = properties ? properties->class_name() : std::string_view();
    // Date, currency, mask and image-combo columns print the grid's display text with a trailing
    // space; dates also get the separator swap.
    if (kind == "TcxDateEditProperties") {
        value = report::Value(
            with_separator(view.display_text(record_index, item) + " ", settings.date_separator));
    } else if (kind == "TcxCurrencyEditProperties" || kind == "TcxMaskEditProperties"
        || kind == "TcxImageComboBoxProperties") {
        value = report::Value(view.display_text(record_index, item) + " ");
    } else if (kind == "TcxCheckBoxProperties" && settings.check_marks) {
        // The static_cast relies on the class-name check just made.
        const auto& check = static_cast<const grid::CheckBoxProperties&>(*properties);
        const bool checked = check.state_of(view.data().value(record_index, item))
            == grid::CheckBoxProperties::State::Checked;
        value = report::Value(checked ? "■" : "□");
    } else {
        value = report_value(view.data().value(record_index, item));
    }
}

} // namespace tavlo::karvo
