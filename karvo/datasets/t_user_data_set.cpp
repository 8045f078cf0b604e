/*
 * Implements the user dataset automation object as thin com::guard wrappers that forward to a
 * UserDataSetEntry reached through weak links. bind() is called when the report creates the
 * object; until then entry() returns null and reading members answer zero or empty. Members that
 * store records use bound_entry(), which fails for unbound objects. Values from the host are
 * copied through references before they are stored.
 */
#include "karvo/datasets/t_user_data_set.h"

#include <string>
#include <vector>

#include "karvo/datasets/host_value.h"
#include "karvo/datasets/user_data_set_entry.h"
#include "karvo/datasets/user_data_set_list.h"
#include "platform/com/com_error.h"
#include "platform/com/guard.h"
#include "platform/com/variant.h"
#include "platform/ui/message_box.h"

namespace tavlo::karvo {

namespace {

constexpr const char* source = "XQuarnRPT.UserDataSet";

} // namespace

TUserDataSet::~TUserDataSet()
{
    // Removes its entry from the report's list only while both still exist; a released report
    // needs no cleanup.
    if (auto list = m_list.lock())
        if (auto entry = m_entry.lock())
            list->remove(*entry);
}

void TUserDataSet::bind(std::weak_ptr<UserDataSetList> list, std::weak_ptr<UserDataSetEntry> entry)
{
    m_bound = true;
    m_list = std::move(list);
    m_entry = std::move(entry);
}

std::shared_ptr<UserDataSetEntry> TUserDataSet::entry() const
{
    // Unbound objects report null; bound ones whose entry expired throw, so "no report" and
    // "report released" stay distinct.
    if (!m_bound)
        return nullptr;
    auto entry = m_entry.lock();
    if (!entry)
        throw com::ComError(E_UNEXPECTED, "The report object of this user dataset has been released");
    return entry;
}

std::shared_ptr<UserDataSetEntry> TUserDataSet::bound_entry(const char* member) const
{
    auto held = entry();
    if (!held)
        throw com::ComError(E_UNEXPECTED,
            std::string(member)
                + ": this user dataset belongs to no report (make it with CreateUserDataSet)");
    return held;
}

HRESULT TUserDataSet::Clear()
{
    return com::guard(source, [&] { bound_entry("Clear")->clear(); });
}

HRESULT TUserDataSet::RecordCount(LONG* result)
{
    return com::guard(source, [&] {
        com::require_result(result);
        const auto held = entry();
        *result = held ? static_cast<LONG>(held->record_count()) : 0;
    });
}

HRESULT TUserDataSet::GetValues(ULONG, VARIANT* result)
{
    return com::guard(source, [&] {
        com::require_result(result);
        ui::message_box("구현되지 않은 함수를 호출하였습니다. Quarn Framework Team에 문의 바랍니다.",
            "지원하지 않는 기능");
        VariantInit(result);
    });
}

HRESULT TUserDataSet::SetValue(ULONG record_index, ULONG field_index, VARIANT value)
{
    return com::guard(source,
        [&] { bound_entry("SetValue")->set_value(record_index, field_index, copy_of_host_value(value)); });
}

HRESULT TUserDataSet::GetValue(ULONG record_index, ULONG field_index, VARIANT* result)
{
    return com::guard(source, [&] {
        com::require_result(result);
        const auto held = entry();
        com::Variant value;
        if (held)
            value = held->value(record_index, field_index);
        *result = value.detach();
    });
}

HRESULT TUserDataSet::AddDataSetData()
{
    return com::guard(source, [] {});
}

HRESULT TUserDataSet::get_FieldCount(LONG* value)
{
    return com::guard(source, [&] {
        com::require_result(value);
        const auto held = entry();
        *value = held ? held->field_count() : 0;
    });
}

HRESULT TUserDataSet::AddRecords(BSTR records)
{
    return com::guard(source, [&] { bound_entry("AddRecords")->add_records(com::bstr_view(records)); });
}

HRESULT TUserDataSet::AddValues(DISPPARAMS* params, VARIANT* result)
{
    // Named arguments are not counted; with no positional ones the call is reported as an unknown
    // member before any guard runs.
    const UINT positional = params->cArgs - params->cNamedArgs;
    if (positional == 0)
        return DISP_E_MEMBERNOTFOUND;
    return com::guard(source, [&] {
        std::vector<com::Variant> values;
        values.reserve(positional);
        // Automation passes arguments last-first: with three arguments, i = 0 reads rgvarg[2], so
        // the record keeps the written order.
        for (UINT i = 0; i < positional; ++i)
            values.push_back(copy_of_host_value(params->rgvarg[params->cArgs - 1 - i]));
        if (const auto held = entry())
            held->append(values);
        VariantInit(result);
    });
}

} // namespace tavlo::karvo
