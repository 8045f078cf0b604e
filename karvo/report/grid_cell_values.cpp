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

// The footer summary of the group row noted before the last one, for the
// column of item `item`; empty text when there is none.
std::string summary_before(
    const grid::BandedTableView& view, const FillPassState& pass, std::size_t back, int item)
{
    if (pass.group_rows.size() < back)
        return {};
    const int row = pass.group_rows[pass.group_rows.size() - back].second;
    const grid::DataView& rows = view.data_view();
    const int group = rows.row(row).group;
    const grid::ItemId id = view.column(item).item_id();
    for (int i = 0; i < rows.group_summary_count(); ++i)
        if (rows.group_summary(i).item == id)
            return view.group_summary_text(group, i) + " ";
    return {};
}

void note_group_row(FillPassState& pass, const grid::DataRow& row, int position)
{
    pass.group_rows.emplace_back(row.level, position);
}

} // namespace

void grid_cell_value(const GridBinding& binding, FillPassState& pass, const GridValueSettings& settings,
    std::string_view name, std::int64_t record, report::Value& value)
{
    if (name == grid_indicator_name) {
        value = report::Value(static_cast<long long>(settings.base_seq + record));
        return;
    }
    const grid::BandedTableView& view = binding.view();
    const int item = column_number(name);
    if (item < 0 || item >= view.column_count())
        return;

    int record_index = 0;
    std::int64_t r = record + pass.skip_count;
    if (!binding.sorted_row_index()) {
        record_index = static_cast<int>(r);
        if (record_index >= view.data().record_count())
            return;
    } else {
        const grid::DataView& rows = view.data_view();
        const int row_count = rows.row_count();
        if (r >= row_count) {
            value = report::Value(summary_before(view, pass, 1, item));
            return;
        }
        grid::DataRow row = rows.row(static_cast<int>(r));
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
            if (r != pass.last_row_seen) {
                note_group_row(pass, row, static_cast<int>(r));
                pass.last_row_seen = static_cast<int>(r);
            }
            value = report::Value(summary_before(view, pass, 2, item));
            return;
        }
        pass.group_row_flag = true;
        record_index = row.record;
    }

    const grid::BandedColumn& column = view.column(item);
    const grid::EditProperties* properties = column.properties();
    const std::string_view kind = properties ? properties->class_name() : std::string_view();
    if (kind == "TcxDateEditProperties") {
        value = report::Value(
            with_separator(view.display_text(record_index, item) + " ", settings.date_separator));
    } else if (kind == "TcxCurrencyEditProperties" || kind == "TcxMaskEditProperties"
        || kind == "TcxImageComboBoxProperties") {
        value = report::Value(view.display_text(record_index, item) + " ");
    } else if (kind == "TcxCheckBoxProperties" && settings.check_marks) {
        const auto& check = static_cast<const grid::CheckBoxProperties&>(*properties);
        const bool checked = check.state_of(view.data().value(record_index, item))
            == grid::CheckBoxProperties::State::Checked;
        value = report::Value(checked ? "■" : "□");
    } else {
        value = report_value(view.data().value(record_index, item));
    }
}

} // namespace tavlo::karvo
