/*
 * Implements the Report automation object. Each IReport member converts its BSTR and VARIANT
 * arguments to UTF-8 text and engine values and forwards them to the one ReportCore that TReport
 * owns. Every member runs inside com::guard under the same source name, so exceptions from
 * ReportCore or from the conversions come back as failing HRESULTs instead of crossing the COM
 * boundary. Out-parameters are checked with require_result before anything is written. SetGrid
 * does the most COM work itself: it takes a dispatch interface out of the variant, can ask the
 * control for its GridObject bridge, and queries that object for the native-object interface
 * before binding it.
 */
#include "karvo/report/t_report.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "karvo/datasets/host_value.h"
#include "karvo/datasets/t_user_data_set.h"
#include "karvo/datasets/user_data_set_entry.h"
#include "karvo/report/report_core.h"
#include "karvo/report/variant_value.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"
#include "platform/com/guard.h"
#include "platform/com/rw_native_object.h"
#include "platform/com/variant.h"
#include "platform/com/variant_bool.h"

namespace tavlo::karvo {

namespace {

// The source name every guard reports with its errors.
constexpr const char* source = "XQuarnRPT.Report";

// The dispatch interface a variant holds (by value or by reference); null
// for anything else.
IDispatch* dispatch_in(const VARIANT& value)
{
    // vt is split into the base type and the VT_BYREF flag, so a by-reference dispatch is treated
    // like a plain one; a null reference pointer yields null.
    const VARTYPE type = value.vt & ~VT_BYREF;
    const bool by_reference = (value.vt & VT_BYREF) != 0;
    if (type == VT_DISPATCH)
        return by_reference ? (value.ppdispVal ? *value.ppdispVal : nullptr) : value.pdispVal;
    if (type == VT_UNKNOWN) {
        IUnknown* unknown = by_reference ? (value.ppunkVal ? *value.ppunkVal : nullptr) : value.punkVal;
        IDispatch* dispatch = nullptr;
        // An IUnknown is accepted only if it answers for IDispatch.
        if (unknown
            && SUCCEEDED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)))) {
            dispatch->Release(); // the variant keeps it alive
            return dispatch;
        }
    }
    return nullptr;
}

// The grid control's "GridObject": the bridge object of its grid.
com::Variant grid_object_of(IDispatch& control)
{
    // The member is looked up by name at run time, so any control that exposes GridObject works;
    // if the lookup fails, the call throws with its HRESULT.
    LPOLESTR names[] = { const_cast<LPOLESTR>(u"GridObject") };
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = control.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(hr))
        throw com::ComError(hr, "The object handed to SetGrid has no member GridObject");
    DISPPARAMS none {};
    com::Variant result;
    EXCEPINFO excep {};
    // Called as either a method or a property get, with no arguments, so the control may expose
    // GridObject either way.
    hr = control.Invoke(
        id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, result.put(), &excep, nullptr);
    // The description is copied before the three exception strings are freed, on success and on
    // failure alike; SysFreeString accepts null for strings the control left unset.
    std::string message = excep.bstrDescription ? com::bstr_to_utf8(excep.bstrDescription) : std::string();
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    if (FAILED(hr))
        throw com::ComError(hr, message.empty() ? "GridObject failed" : message);
    return result;
}

} // namespace

TReport::TReport()
    : m_core(std::make_unique<ReportCore>())
{ }

TReport::~TReport() = default;

HRESULT TReport::SetVariable(BSTR key, VARIANT value)
{
    return com::guard(source, [&] { m_core->set_variable(com::bstr_to_utf8(key), report_value_of(value)); });
}

HRESULT TReport::LoadFromFile(BSTR path)
{
    return com::guard(source, [&] {
        const std::string name = com::bstr_to_utf8(path);
        // The UTF-8 bytes are rebuilt as a u8string so that filesystem::path reads them as UTF-8
        // rather than in the narrow native encoding.
        m_core->load_from_file(std::filesystem::path(std::u8string(name.begin(), name.end())));
    });
}

HRESULT TReport::SetHandle(LONG)
{
    return com::guard(source, [] {});
}

HRESULT TReport::SetLS(BSTR, LONG, BSTR)
{
    return com::guard(source, [] {});
}

HRESULT TReport::AddSQL(BSTR, BSTR, BSTR)
{
    return com::guard(source, [] {});
}

HRESULT TReport::ShowDesigner()
{
    return com::guard(source, [&] { m_core->show_designer(); });
}

HRESULT TReport::ShowPreview()
{
    return com::guard(source, [&] { m_core->show_preview(); });
}

HRESULT TReport::GetVariable(BSTR key, BSTR* result)
{
    return com::guard(source, [&] {
        // require_result runs first, so a null out-pointer fails the call before the variable is
        // read.
        com::require_result(result);
        *result = com::Bstr::from_utf8(m_core->variable_text(com::bstr_to_utf8(key))).detach();
    });
}

HRESULT TReport::Clear()
{
    return com::guard(source, [&] { m_core->clear(); });
}

HRESULT TReport::SetGrid(VARIANT grid, BSTR variable_name, BSTR column_names, VARIANT_BOOL visible_only,
    VARIANT_BOOL sorted_row_index, VARIANT_BOOL native_obj)
{
    return com::guard(source, [&] {
        // A variant that holds no dispatch interface, empty or null for example, leaves the
        // binding unchanged, and the call succeeds.
        IDispatch* handed = dispatch_in(grid);
        if (!handed)
            return;
        com::Variant bridge;
        IDispatch* object = handed;
        // By default the argument is the grid control and its GridObject bridge is fetched; with
        // native_obj true, the argument itself must be the bridge. bridge keeps the fetched
        // variant alive while object points into it.
        if (native_obj == VARIANT_FALSE) {
            bridge = grid_object_of(*handed);
            object = dispatch_in(bridge.value());
        }
        if (!object)
            throw std::runtime_error(std::string(GridBinding::not_a_grid));
        com::ComPtr<IrwNativeObject> native;
        // The binding receives its own counted reference through QueryInterface, separate from
        // bridge, which ends with this lambda.
        const HRESULT hr
            = object->QueryInterface(IID_IrwNativeObject, reinterpret_cast<void**>(native.put()));
        if (FAILED(hr))
            throw com::ComError(
                hr, "The object handed to SetGrid is not a bridged object (no native-object interface)");
        m_core->set_grid(std::move(native), com::bstr_to_utf8(variable_name), com::bstr_to_utf8(column_names),
            visible_only != VARIANT_FALSE, sorted_row_index != VARIANT_FALSE);
    });
}

HRESULT TReport::AddGridData(VARIANT_BOOL support_image, VARIANT_BOOL word_wrap, ULONG header_font_size,
    ULONG header_lines, ULONG data_font_size, ULONG data_lines, ULONG footer_font_size, ULONG footer_lines,
    VARIANT_BOOL indicator, LONG header_color, VARIANT_BOOL header_reprint_on_new_page)
{
    return com::guard(source, [&] {
        // Each argument is copied as it comes; every VARIANT_BOOL other than VARIANT_FALSE counts
        // as true.
        GridDataOptions options;
        options.support_image = support_image != VARIANT_FALSE;
        options.word_wrap = word_wrap != VARIANT_FALSE;
        options.header_font_size = header_font_size;
        options.header_lines = header_lines;
        options.data_font_size = data_font_size;
        options.data_lines = data_lines;
        options.footer_font_size = footer_font_size;
        options.footer_lines = footer_lines;
        options.indicator = indicator != VARIANT_FALSE;
        options.header_colour = header_color;
        options.header_reprint_on_new_page = header_reprint_on_new_page != VARIANT_FALSE;
        m_core->add_grid_data(options);
    });
}

HRESULT TReport::CreateUserDataSet(
    BSTR dataset_name, LONG field_count, BSTR field_names, IUserDataSet** result)
{
    return com::guard(source, [&] {
        com::require_result(result);
        *result = nullptr;
        // adopt takes the object's first reference, and detach hands that single reference to the
        // caller only after the entry is created and bound; if anything in between throws, the
        // ComPtr releases the object.
        auto object = com::ComPtr<TUserDataSet>::adopt(com::make_object<TUserDataSet>());
        auto entry = m_core->create_user_dataset(
            com::bstr_to_utf8(dataset_name), field_count, com::bstr_to_utf8(field_names));
        // The object receives the list as a weak reference, together with its entry.
        object->bind(m_core->user_datasets(), entry);
        *result = object.detach();
    });
}

HRESULT TReport::get_BaseSeq(LONG* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = m_core->base_seq();
    });
}

HRESULT TReport::put_BaseSeq(LONG value)
{
    return com::guard(source, [&] { m_core->set_base_seq(value); });
}

HRESULT TReport::AddAccountLineBox(LONG title, BSTR captions, BSTR separator, double top, double right_gap,
    double width, double height, double separator_height)
{
    return com::guard(source, [&] {
        // The geometry takes the values in the order top, right gap, width, height, separator
        // height, the same order as the table's arguments.
        m_core->add_account_line_box(title, com::bstr_to_utf8(captions), com::bstr_to_utf8(separator),
            AccountLineBoxGeometry { top, right_gap, width, height, separator_height });
    });
}

HRESULT TReport::get_PageHeaderVisible(VARIANT_BOOL* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = com::variant_bool(m_core->page_header_visible());
    });
}

HRESULT TReport::put_PageHeaderVisible(VARIANT_BOOL value)
{
    return com::guard(source, [&] { m_core->set_page_header_visible(value != VARIANT_FALSE); });
}

HRESULT TReport::put_Orientation(LONG value)
{
    return com::guard(source, [&] { m_core->set_orientation(value); });
}

HRESULT TReport::get_DateSeparator(BSTR* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = com::Bstr::from_utf8(m_core->date_separator()).detach();
    });
}

HRESULT TReport::put_DateSeparator(BSTR value)
{
    return com::guard(source, [&] { m_core->set_date_separator(com::bstr_to_utf8(value)); });
}

HRESULT TReport::SetReportCompoProp(BSTR comp_name, BSTR, VARIANT value)
{
    return com::guard(source, [&] {
        // Visibility is the only property this member sets; a value that is
        // not a Boolean, like a name that is not there, changes nothing.
        bool visible = false;
        try {
            visible = copy_of_host_value(value).to_bool();
        } catch (const com::ComError&) {
            return;
        }
        m_core->set_component_visible(com::bstr_to_utf8(comp_name), visible);
    });
}

HRESULT TReport::SetLanguage(BSTR lang)
{
    return com::guard(source, [&] { m_core->set_language(com::bstr_to_utf8(lang)); });
}

HRESULT TReport::get_DefaultFontName(BSTR* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = com::Bstr::from_utf8(m_core->font_name()).detach();
    });
}

HRESULT TReport::put_DefaultFontName(BSTR value)
{
    return com::guard(source, [&] { m_core->set_font_name(com::bstr_to_utf8(value)); });
}

HRESULT TReport::Print()
{
    return com::guard(source, [&] { m_core->print(); });
}

HRESULT TReport::AddCrossTab(
    LONG header_font_size, LONG data_font_size, VARIANT_BOOL indicator, LONG header_color, VARIANT_BOOL)
{
    return com::guard(source, [&] {
        m_core->add_cross_tab(GridCrossTabOptions {
            header_font_size, data_font_size, indicator != VARIANT_FALSE, header_color });
    });
}

HRESULT TReport::SetReportLogo(BSTR key, BSTR bank_name)
{
    return com::guard(
        source, [&] { m_core->set_report_logo(com::bstr_to_utf8(key), com::bstr_to_utf8(bank_name)); });
}

HRESULT TReport::SetMemoVisible(BSTR memo_name, VARIANT_BOOL visible)
{
    return com::guard(
        source, [&] { m_core->set_memo_visible(com::bstr_to_utf8(memo_name), visible != VARIANT_FALSE); });
}

HRESULT TReport::SetMemoWidth(BSTR memo_name, VARIANT width)
{
    return com::guard(source, [&] {
        // The width conversion is put off inside a lambda, so a bad width throws only when
        // ReportCore has found a memo of that name; for any other name the call succeeds.
        m_core->set_memo_width(
            com::bstr_to_utf8(memo_name), [&] { return copy_of_host_value(width).to_double(); });
    });
}

HRESULT TReport::AutoWidthByBand(DISPPARAMS* params, VARIANT* result)
{
    return com::guard(source, [&] {
        // result is initialised before any early return, so callers always get VT_EMPTY back.
        VariantInit(result);
        // Named arguments are not counted; with fewer than two positional ones (a band name and at
        // least one percentage) nothing happens.
        const UINT positional = params->cArgs - params->cNamedArgs;
        if (positional < 2)
            return;
        // DISPPARAMS stores positional arguments in reverse, so positional argument i sits at
        // cArgs - 1 - i. Example: with three positional arguments and none named, argument 0 is
        // rgvarg[2] and argument 2 is rgvarg[0].
        auto argument = [&](UINT i) { return copy_of_host_value(params->rgvarg[params->cArgs - 1 - i]); };
        // Like the layout itself, an argument that cannot be read leaves the
        // band as it was and the call still succeeds.
        try {
            const std::string band_name = argument(0).to_utf8();
            std::vector<std::optional<double>> percentages;
            for (UINT i = 1; i < positional; ++i) {
                try {
                    // A percentage that is not a number becomes an empty slot instead of failing,
                    // so the later ones keep their positions: (band, 30, "x", 70) gives {30, none,
                    // 70}.
                    percentages.emplace_back(argument(i).to_double());
                } catch (const com::ComError&) {
                    percentages.emplace_back();
                }
            }
            m_core->auto_width_by_band(band_name, percentages);
        } catch (const std::exception&) { }
    });
}

} // namespace tavlo::karvo
