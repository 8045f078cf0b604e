/*
 * Carries out the report object's work on one engine report. The constructor connects the engine's
 * before-print and get-value hooks back to this object, so that while a report is prepared each
 * memo, the grid cross tab and every data field asks here for its text. The small operations
 * (visibility, orientation, widths, grid bands, account line boxes, logos) change that report in
 * place before prepare_report, show_preview or print run the engine. Field values come from the
 * bound grid's dataset first, then from the user dataset with the requested dataset's name, and
 * are otherwise left empty. m_fill_pass is reset before each preparation and each preview, so grid
 * row tracking starts over.
 */
#include "karvo/report/report_core.h"

#include <stdexcept>

#include "karvo/datasets/user_data_set_entry.h"
#include "karvo/datasets/user_data_set_list.h"
#include "karvo/report/account_line_boxes.h"
#include "karvo/report/band_auto_width.h"
#include "karvo/report/grid_cell_values.h"
#include "karvo/report/logo_library.h"
#include "karvo/report/memo_substitution.h"
#include "karvo/report/preview_host.h"
#include "karvo/report/report_logo.h"
#include "karvo/report/report_printing.h"
#include "karvo/report/variant_value.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_control.h"
#include "platform/report/band.h"
#include "platform/report/cairo_text_measurer.h"
#include "platform/report/cross_tab.h"
#include "platform/report/dataset.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_preparer.h"
#include "platform/report/template_error.h"
#include "platform/report/template_reader.h"
#include "platform/report/user_dataset.h"
#include "platform/report/value_request.h"
#include "platform/system/locale_ids.h"
#include "platform/system/os_version.h"
#include "platform/text/ascii_case.h"

namespace tavlo::karvo {

namespace {

// Compares the name to the three title variables without regard to case, so "PageTitle" and
// "SUBTITLE2" match but "subtitle3" does not; get_value leaves these as the engine passed them.
bool is_title_variable(std::string_view name)
{
    return text::same_text_ignoring_case(name, "pagetitle") || text::same_text_ignoring_case(name, "subtitle")
        || text::same_text_ignoring_case(name, "subtitle2");
}

} // namespace

// Members are built in declaration order, so the logo library is loaded before the measurer and
// the report exist; the hooks and the user dataset list need m_report, and the preview host comes
// last because it receives *this as its client.
ReportCore::ReportCore()
    : m_logo_library(load_logo_library())
    // Lines break where the drawn text does: preview, PDF and print draw with
    // these fonts.
    , m_measurer(std::make_unique<report::CairoTextMeasurer>())
    , m_report(std::make_unique<report::Report>())
{
    // The thread locale is switched to Korean only when the OS major version is above 4; otherwise
    // the thread keeps its locale.
    if (sys::os_version().major > 4)
        sys::set_thread_locale(sys::lcid_korean);
    // Both hooks capture this; the report that holds them is a member and is destroyed with this
    // object.
    m_report->set_before_print_hook(
        [this](report::ReportObject& object, const report::Band* band) { before_print(object, band); });
    m_report->set_get_value_hook(
        [this](const report::ValueRequest& request, report::Value& value) { get_value(request, value); });
    // Shared ownership lets user_datasets() hand out weak references, which TUserDataSet objects
    // keep to reach the list.
    m_user_datasets = std::make_shared<UserDataSetList>(m_components, *m_report);
    // Goes through the current factory, so a factory installed before construction decides which
    // host this object gets.
    m_preview = create_preview_host(*this);
}

ReportCore::~ReportCore()
{
    // The window goes first (it shows the report), then the user datasets
    // (their stores are components of m_components).
    m_preview.reset();
    m_user_datasets.reset();
    // m_report is still alive at this point and is freed only after this body returns, together
    // with the other members.
    m_components.destroy_components();
}

void ReportCore::load_from_file(const std::filesystem::path& path)
{
    // Whatever stops a load leaves an empty report: a host that goes on
    // after the error must never print the template before with new data.
    const auto forget_template = [this] {
        m_report->clear();
        m_template_file.clear();
    };
    std::error_code error;
    // A missing path, or one whose existence cannot be checked (exists then returns false and sets
    // error), is no error for the caller: it only leaves an empty report.
    if (!std::filesystem::exists(path, error)) {
        forget_template();
        return;
    }
    try {
        report::TemplateReader::load_file(*m_report, path);
        // Set only after a successful load, so template_file() never names a template that failed
        // to load.
        m_template_file = path;
    } catch (const report::TemplateError& error) {
        forget_template();
        throw std::runtime_error("Cannot load the template " + path.string() + ": " + error.what());
    } catch (...) {
        forget_template();
        throw;
    }
}

void ReportCore::set_variable(std::string_view key, report::Value value)
{
    m_report->script_variables().set(key, std::move(value));
}

std::string ReportCore::variable_text(std::string_view key) const
{
    const report::Value* value = m_report->find_script_variable(key);
    if (!value)
        return {};
    // Text values come back as they are; any other kind, a number for instance, goes through
    // to_text.
    return value->kind() == report::Value::Kind::text ? value->text() : value->to_text();
}

void ReportCore::clear()
{
    // The grid's engine dataset is removed from the report before the binding is cleared, so the
    // report keeps no dataset whose grid binding is gone.
    if (const auto& dataset = m_grid.dataset())
        m_report->remove_dataset(*dataset);
    m_grid.clear();
    m_report->clear();
}

report::PreparedReport ReportCore::prepare_report()
{
    // get_value relies on this state as rows are visited, so every preparation starts it over.
    m_fill_pass.reset();
    report::ReportPreparer preparer(*m_report, *m_measurer);
    return preparer.prepare();
}

void ReportCore::show_preview()
{
    m_fill_pass.reset();
    m_preview->show_preview(m_language);
}

void ReportCore::show_designer()
{
    // Unlike the full reset before a preview, only the last seen row is forgotten here.
    m_fill_pass.last_row_seen = -1;
    m_preview->show_designer();
}

void ReportCore::print()
{
    // A report without pages has nothing to print, as its preview shows
    // nothing: that is no failure.
    const report::PreparedReport prepared = prepare_report();
    if (prepared.page_count() > 0)
        print_prepared_report(prepared);
}

void ReportCore::set_font_name(std::string name)
{
    if (!name.empty())
        m_font_name = std::move(name);
}

void ReportCore::set_language(std::string_view language)
{
    m_language = text::upper_ascii(language);
}

bool ReportCore::page_header_visible() const
{
    // Each page-header band that is found overwrites visible, so the last one in page and band
    // order decides; with none the result stays true.
    bool visible = true;
    for (report::ReportPage* page : m_report->pages())
        for (report::Band* band : page->bands())
            if (band->band_kind() == report::BandKind::page_header)
                visible = band->visible();
    return visible;
}

void ReportCore::set_page_header_visible(bool visible)
{
    for (report::ReportPage* page : m_report->pages())
        for (report::Band* band : page->bands())
            if (band->band_kind() == report::BandKind::page_header && band->visible() != visible)
                band->set_visible(visible);
}

void ReportCore::set_orientation(std::int32_t value)
{
    // Any value other than 1 or 2 returns before any page changes.
    if (value != 1 && value != 2)
        return;
    const auto orientation = value == 1 ? report::Orientation::portrait : report::Orientation::landscape;
    for (report::ReportPage* page : m_report->pages()) {
        const double old_width = page->printable_width();
        page->set_orientation(orientation);
        // shift is how much the printable width shrank. Example: widths 277 then 190 give a shift
        // of 87, so a box at left 250 moves to 163 and stays 27 from the right edge.
        const double shift = old_width - page->printable_width();
        for (report::Band* band : page->bands())
            for (const auto& child : band->children())
                if (child->tag() == account_line_box_tag) {
                    // The tag, not the child's type, marks an account line box; tagged children
                    // are handled as report objects.
                    auto& object = static_cast<report::ReportObject&>(*child);
                    object.set_left(object.left() - shift);
                }
    }
}

void ReportCore::set_component_visible(std::string_view name, bool visible)
{
    report::ReportComponent* component = m_report->find(name);
    if (!component)
        return;
    // Bands are recognised by kind; any other component changes only if it is a ReportObject, and
    // otherwise nothing happens.
    if (component->kind() == report::ComponentKind::band)
        static_cast<report::Band&>(*component).set_visible(visible);
    else if (auto* object = dynamic_cast<report::ReportObject*>(component))
        object->set_visible(visible);
}

void ReportCore::set_memo_visible(std::string_view name, bool visible)
{
    report::ReportComponent* component = m_report->find(name);
    if (component && component->kind() == report::ComponentKind::memo)
        static_cast<report::Memo&>(*component).set_visible(visible);
}

void ReportCore::set_memo_width(std::string_view name, const std::function<double()>& width)
{
    report::ReportComponent* component = m_report->find(name);
    if (!component || component->kind() != report::ComponentKind::memo)
        return;
    // width() runs only after a memo is found and before anything changes, so a throwing
    // conversion leaves auto width and width as they were.
    const double value = width();
    auto& memo = static_cast<report::Memo&>(*component);
    memo.set_auto_width(false);
    memo.set_width(value);
}

void ReportCore::auto_width_by_band(
    std::string_view band_name, const std::vector<std::optional<double>>& percentages)
{
    karvo::auto_width_by_band(*m_report, band_name, percentages);
}

void ReportCore::set_grid(com::ComPtr<IrwNativeObject> native, std::string_view variable_name,
    std::string_view column_names, bool visible_only, bool sorted_row_index)
{
    m_grid.bind(std::move(native), variable_name, visible_only, sorted_row_index);
    // The variable name is read back from the binding rather than from the argument, so the column
    // names go under whatever name the binding settled on.
    set_variable(m_grid.variable_name(), report::Value(column_names));
}

void ReportCore::add_grid_data(const GridDataOptions& options)
{
    if (!m_grid.bound())
        return;
    // The bands are built from the bound grid with the font name current at this call.
    add_grid_bands(*m_report, m_grid.grid(), options, m_font_name, m_grid.dataset());
    // Remembered for get_value, which passes it to grid_cell_value as the check mark setting on
    // every later fill.
    m_check_marks = options.support_image;
}

void ReportCore::add_cross_tab(GridCrossTabOptions options)
{
    if (!m_grid.bound())
        return;
    // The row header is kept only when it was requested and the grid's view shows its indicator.
    options.row_header = options.row_header && m_grid.view().display_options().indicator;
    add_grid_cross_tab(*m_report, options);
}

void ReportCore::add_account_line_box(
    int title, std::string_view captions, std::string_view separator, const AccountLineBoxGeometry& geometry)
{
    // The geometry is stored before the attempt, so account_line_box() reports it even when the
    // boxes cannot be placed.
    m_account_line_box = geometry;
    // Boxes are an ornament: one that cannot be placed leaves the report as
    // it is, and printing goes on.
    try {
        add_account_line_boxes(
            *m_report, title, split_account_captions(captions, separator), geometry, m_font_name);
    } catch (const std::exception&) { }
}

void ReportCore::set_report_logo(std::string_view picture_name, std::string_view bank_name)
{
    karvo::set_report_logo(*m_report, picture_name, bank_name, m_logo_library);
}

std::shared_ptr<UserDataSetEntry> ReportCore::create_user_dataset(
    std::string_view name, std::int32_t field_count, std::string_view field_names)
{
    return m_user_datasets->create(name, field_count, field_names);
}

void ReportCore::before_print(report::ReportObject& object, const report::Band*)
{
    // The grid cross tab is recognised by its kind and fixed name. It is filled from the grid's
    // view each time it prints, or left as it is when no grid is bound, and it never reaches the
    // memo handling below.
    if (object.kind() == report::ComponentKind::cross_tab && object.name() == grid_cross_tab_name) {
        if (m_grid.bound())
            fill_grid_cross_tab(static_cast<report::CrossTab&>(object), m_grid.view());
        return;
    }
    if (object.kind() != report::ComponentKind::memo)
        return;
    auto& memo = static_cast<report::Memo&>(object);
    // Substitution runs only for memos that allow expressions, have delimiters and are not tied to
    // a dataset.
    if (memo.allow_expressions() && !memo.expression_delimiters().empty() && !memo.has_dataset())
        substitute_memo(memo, *m_report);
}

void ReportCore::get_value(const report::ValueRequest& request, report::Value& value)
{
    // Unknown names print as nothing; the title variables stay as the engine
    // passed them.
    if (!is_title_variable(request.name))
        value = report::Value(std::string());
    // Without a dataset the value stays as set above: empty, or the engine's own for title
    // variables.
    if (!request.dataset)
        return;
    // The grid comes before the user datasets; it answers only when the request's dataset is the
    // grid's own engine dataset and a variable name is bound.
    if (m_grid.bound() && request.dataset == m_grid.dataset().get() && !m_grid.variable_name().empty()) {
        grid_cell_value(m_grid, m_fill_pass,
            GridValueSettings { m_base_seq, m_date_separator, m_check_marks }, request.name,
            request.dataset->record_index(), value);
        return;
    }
    // User datasets are found by the engine dataset's name; an unknown dataset or field name keeps
    // the empty value.
    const UserDataSetEntry* entry = m_user_datasets->find(request.dataset->name());
    if (!entry)
        return;
    const int field = entry->field_position(request.name);
    if (field < 0)
        return;
    // A position past field_count means there are more names than values per record. Example:
    // three names with field_count 2 make the third name (position 2, number 3) throw.
    if (field >= entry->field_count())
        throw std::runtime_error("The user dataset \"" + entry->name() + "\" holds "
            + std::to_string(entry->field_count()) + " field(s) per record, so its field name \""
            + entry->field_names()[static_cast<std::size_t>(field)] + "\" (number "
            + std::to_string(field + 1) + ") has no value");
    // The engine's current record index selects the row, and the stored host value is converted to
    // an engine value.
    const std::int64_t record = request.dataset->record_index();
    value = report_value_of(
        entry->value(static_cast<std::size_t>(record), static_cast<std::size_t>(field)).value());
}

} // namespace tavlo::karvo
