#pragma once
// The report object's state and work, in plain C++: TReport converts the
// automation values and forwards here. Texts are UTF-8; errors are thrown
// (std exceptions or com::ComError) and become HRESULTs in TReport.
//
// Owns, in the order they are freed: the preview host (the window side),
// the user dataset list, the report with its engine datasets, and the
// components standing for the window's own (the record stores); then the
// logo library reference.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "karvo/report/account_line_box_geometry.h"
#include "karvo/report/fill_pass_state.h"
#include "karvo/report/grid_band_builder.h"
#include "karvo/report/grid_binding.h"
#include "karvo/report/grid_cross_tab.h"
#include "karvo/report/preview_client.h"
#include "platform/base/component.h"
#include "platform/report/value.h"
#include "platform/system/resource_module.h"

namespace tavlo::report {
class Band;
class Report;
class ReportObject;
class TextMeasurer;
struct ValueRequest;
}

namespace tavlo::karvo {

class PreviewHost;
class UserDataSetEntry;
class UserDataSetList;

class ReportCore final : public PreviewClient {
public:
    static constexpr std::string_view default_font_name = "굴림체";

    ReportCore();
    ~ReportCore();
    ReportCore(const ReportCore&) = delete;
    ReportCore& operator=(const ReportCore&) = delete;

    // --- templates and variables
    // Loads a template in place of the current one; a path that does not
    // exist leaves an empty report. A template that cannot be read throws
    // (naming the line and column) and leaves an empty report too.
    void load_from_file(const std::filesystem::path& path);
    // Creates or replaces a script variable (the host's: never saved with
    // the template).
    void set_variable(std::string_view key, report::Value value);
    // The script variable as text (the host's value, else the template's);
    // empty when there is none.
    std::string variable_text(std::string_view key) const;
    // Empties the template (pages, objects, report variables); script
    // variables and user datasets stay.
    void clear();

    // --- windows and printing
    void show_preview();
    void show_designer();
    // Prints on the default printer, without a dialog; a report without
    // pages prints nothing.
    void print();

    // --- properties
    std::int32_t base_seq() const { return m_base_seq; }
    void set_base_seq(std::int32_t value) { m_base_seq = value; }
    const std::string& date_separator() const { return m_date_separator; }
    void set_date_separator(std::string value) { m_date_separator = std::move(value); }
    const std::string& font_name() const { return m_font_name; }
    // Empty text keeps the current name.
    void set_font_name(std::string name);
    const std::string& language() const { return m_language; }
    // Kept upper-cased (ASCII).
    void set_language(std::string_view language);
    const AccountLineBoxGeometry& account_line_box() const { return m_account_line_box; }

    // --- small operations on the template
    // The visibility of the last page-header band of all pages; true when
    // there is none.
    bool page_header_visible() const;
    void set_page_header_visible(bool visible);
    // 1 portrait, 2 landscape, anything else nothing. Account line boxes keep
    // their distance from the right margin.
    void set_orientation(std::int32_t value);
    // Shows or hides the band or object of that name anywhere in the report;
    // nothing when there is none.
    void set_component_visible(std::string_view name, bool visible);
    // Nothing unless the name is a memo's.
    void set_memo_visible(std::string_view name, bool visible);
    // `width` is read only when the name is a memo's (report units); a width
    // that is not a number throws and the memo stays as it was.
    void set_memo_width(std::string_view name, const std::function<double()>& width);
    void auto_width_by_band(
        std::string_view band_name, const std::vector<std::optional<double>>& percentages);

    // --- the grid
    // Binds the grid behind a bridge object (see GridBinding); the column
    // names become the script variable `variable_name` (default
    // GRID_DEFAULT_VARIABLE_KEY) for templates to show.
    void set_grid(com::ComPtr<IrwNativeObject> native, std::string_view variable_name,
        std::string_view column_names, bool visible_only, bool sorted_row_index);
    // Nothing without a bound grid.
    void add_grid_data(const GridDataOptions& options);
    // Nothing without a bound grid; the row header shows when asked and the
    // grid shows its indicator.
    void add_cross_tab(GridCrossTabOptions options);
    const GridBinding& grid_binding() const { return m_grid; }

    // --- decorations
    // Replaces the account line box geometry and adds the boxes (title 1:
    // report titles, 2: page headers).
    void add_account_line_box(int title, std::string_view captions, std::string_view separator,
        const AccountLineBoxGeometry& geometry);
    void set_report_logo(std::string_view picture_name, std::string_view bank_name);

    // --- user datasets
    std::shared_ptr<UserDataSetEntry> create_user_dataset(
        std::string_view name, std::int32_t field_count, std::string_view field_names);
    std::weak_ptr<UserDataSetList> user_datasets() const { return m_user_datasets; }

    // --- for the preview window and the tests
    report::Report& report() override { return *m_report; }
    report::PreparedReport prepare_report() override;
    std::filesystem::path template_file() const override { return m_template_file; }
    const FillPassState& fill_pass() const { return m_fill_pass; }
    const sys::ResourceModuleHandle& logo_library() const { return m_logo_library; }

private:
    void before_print(report::ReportObject& object, const report::Band* band);
    void get_value(const report::ValueRequest& request, report::Value& value);

    sys::ResourceModuleHandle m_logo_library;
    FillPassState m_fill_pass;
    std::string m_font_name { default_font_name };
    std::string m_language;
    std::filesystem::path m_template_file;
    std::string m_date_separator = "-";
    std::int32_t m_base_seq = 0;
    AccountLineBoxGeometry m_account_line_box;
    GridBinding m_grid;
    bool m_check_marks = false;
    std::unique_ptr<report::TextMeasurer> m_measurer;
    base::Component m_components;
    std::unique_ptr<report::Report> m_report;
    std::shared_ptr<UserDataSetList> m_user_datasets;
    std::unique_ptr<PreviewHost> m_preview;
};

} // namespace tavlo::karvo
