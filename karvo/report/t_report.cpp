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
#include "platform/com/variant.h"

namespace tavlo::karvo {

namespace {

constexpr const char* source = "XQuarnRPT.Report";

std::string text(BSTR value)
{
    return com::bstr_to_utf8(value);
}

BSTR new_bstr(const std::string& value)
{
    return com::Bstr::from_utf8(value).detach();
}

// The members whose work belongs to grid conversion and decorations, which
// this library does not have yet.
[[noreturn]] void not_implemented(const char* member)
{
    throw com::ComError(E_NOTIMPL, std::string(member) + " is not implemented yet");
}

} // namespace

TReport::TReport()
    : m_core(std::make_unique<ReportCore>())
{ }

TReport::~TReport() = default;

HRESULT TReport::SetVariable(BSTR key, VARIANT value)
{
    return com::guard(source, [&] { m_core->set_variable(text(key), report_value_of(value)); });
}

HRESULT TReport::LoadFromFile(BSTR path)
{
    return com::guard(source, [&] {
        const std::string name = text(path);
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
        com::require_result(result);
        *result = new_bstr(m_core->variable_text(text(key)));
    });
}

HRESULT TReport::Clear()
{
    return com::guard(source, [&] { m_core->clear(); });
}

HRESULT TReport::SetGrid(VARIANT, BSTR, BSTR, VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL)
{
    return com::guard(source, [] { not_implemented("SetGrid"); });
}

HRESULT TReport::AddGridData(
    VARIANT_BOOL, VARIANT_BOOL, ULONG, ULONG, ULONG, ULONG, ULONG, ULONG, VARIANT_BOOL, LONG, VARIANT_BOOL)
{
    return com::guard(source, [] { not_implemented("AddGridData"); });
}

HRESULT TReport::CreateUserDataSet(
    BSTR dataset_name, LONG field_count, BSTR field_names, IUserDataSet** result)
{
    return com::guard(source, [&] {
        com::require_result(result);
        *result = nullptr;
        auto object = com::ComPtr<TUserDataSet>::adopt(com::make_object<TUserDataSet>());
        auto entry = m_core->create_user_dataset(text(dataset_name), field_count, text(field_names));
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

HRESULT TReport::AddAccountLineBox(LONG, BSTR, BSTR, double, double, double, double, double)
{
    return com::guard(source, [] { not_implemented("AddAccountLineBox"); });
}

HRESULT TReport::get_PageHeaderVisible(VARIANT_BOOL* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = m_core->page_header_visible() ? VARIANT_TRUE : VARIANT_FALSE;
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
        *value = new_bstr(m_core->date_separator());
    });
}

HRESULT TReport::put_DateSeparator(BSTR value)
{
    return com::guard(source, [&] { m_core->set_date_separator(text(value)); });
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
        m_core->set_component_visible(text(comp_name), visible);
    });
}

HRESULT TReport::SetLanguage(BSTR lang)
{
    return com::guard(source, [&] { m_core->set_language(text(lang)); });
}

HRESULT TReport::get_DefaultFontName(BSTR* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        *value = new_bstr(m_core->font_name());
    });
}

HRESULT TReport::put_DefaultFontName(BSTR value)
{
    return com::guard(source, [&] { m_core->set_font_name(text(value)); });
}

HRESULT TReport::Print()
{
    return com::guard(source, [&] { m_core->print(); });
}

HRESULT TReport::AddCrossTab(LONG, LONG, VARIANT_BOOL, LONG, VARIANT_BOOL)
{
    return com::guard(source, [] { not_implemented("AddCrossTab"); });
}

HRESULT TReport::SetReportLogo(BSTR, BSTR)
{
    return com::guard(source, [] { not_implemented("SetReportLogo"); });
}

HRESULT TReport::SetMemoVisible(BSTR memo_name, VARIANT_BOOL visible)
{
    return com::guard(source, [&] { m_core->set_memo_visible(text(memo_name), visible != VARIANT_FALSE); });
}

HRESULT TReport::SetMemoWidth(BSTR memo_name, VARIANT width)
{
    return com::guard(source, [&] {
        m_core->set_memo_width(text(memo_name), [&] { return copy_of_host_value(width).to_double(); });
    });
}

HRESULT TReport::AutoWidthByBand(DISPPARAMS* params, VARIANT* result)
{
    return com::guard(source, [&] {
        VariantInit(result);
        const UINT positional = params->cArgs - params->cNamedArgs;
        if (positional < 2)
            return;
        auto argument = [&](UINT i) { return copy_of_host_value(params->rgvarg[params->cArgs - 1 - i]); };
        // Like the layout itself, an argument that cannot be read leaves the
        // band as it was and the call still succeeds.
        try {
            const std::string band_name = argument(0).to_utf8();
            std::vector<std::optional<double>> percentages;
            for (UINT i = 1; i < positional; ++i) {
                try {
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
