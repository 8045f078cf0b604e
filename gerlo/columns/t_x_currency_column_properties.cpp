/*
 * Implements the currency column-properties members by handing each to a MemberAccess over
 * CurrencyEditProperties, with the flags shared by text editors going through editor_members by
 * member pointer of TextEditProperties. The one conversion of its own is MinValue: the editor
 * holds a double and the interface a CY, so reads scale by 10,000 and round, throwing when the
 * result does not fit, and writes divide by 10,000.
 */
#include "gerlo/columns/t_x_currency_column_properties.h"

#include <cmath>

#include "gerlo/columns/editor_members.h"
#include "platform/com/bstr.h"

namespace tavlo::gerlo {

using grid::CurrencyEditProperties;
using grid::TextEditProperties;
using namespace editor_members;

namespace {

// The editor keeps its minimum as a floating-point number; the boundary
// speaks currency, 64-bit integers scaled by 10,000, rounded half to even.
CY currency_of(double value)
{
    // Example: a minimum of 12.34567 scales to 123456.7 and rounds to 123457, which a host reads
    // as 12.3457.
    const double scaled = std::nearbyint(value * 10000.0);
    // 2^63: the first scaled value a currency cannot hold.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too;
    // -2^63 itself fits, hence the closed lower and open upper bound.
    if (!(scaled >= -limit && scaled < limit))
        throw com::ComError(DISP_E_OVERFLOW, "MinValue is outside the range of a currency");
    CY result;
    // The range check above keeps this conversion within LONGLONG.
    result.int64 = static_cast<LONGLONG>(scaled);
    return result;
}

} // namespace

TXCurrencyColumnProperties::TXCurrencyColumnProperties()
    : m_editor("Gerlo.XCurrencyColumnProperties")
{ }

HRESULT TXCurrencyColumnProperties::get_AlignHorz(LONG* value)
{
    return get_align_horz(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::put_AlignHorz(LONG value)
{
    return put_align_horz(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::get_AlignVert(LONG* value)
{
    return get_align_vert(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::put_AlignVert(LONG value)
{
    return put_align_vert(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::get_DecimalPlaces(LONG* value)
{
    return m_editor.read(
        value, LONG { 0 }, [](const CurrencyEditProperties& p) { return p.decimal_places(); });
}

HRESULT TXCurrencyColumnProperties::put_DecimalPlaces(LONG value)
{
    return m_editor.write([&](CurrencyEditProperties& p) { p.set_decimal_places(value); });
}

HRESULT TXCurrencyColumnProperties::get_DisplayFormat(BSTR* value)
{
    return m_editor.read_text(value, [](const CurrencyEditProperties& p) { return p.display_format(); });
}

HRESULT TXCurrencyColumnProperties::put_DisplayFormat(BSTR value)
{
    return m_editor.write([&](CurrencyEditProperties& p) { p.set_display_format(com::bstr_to_utf8(value)); });
}

HRESULT TXCurrencyColumnProperties::get_HideSelection(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::hide_selection, value);
}

HRESULT TXCurrencyColumnProperties::put_HideSelection(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_hide_selection, value);
}

HRESULT TXCurrencyColumnProperties::get_MinValue(CY* value)
{
    // A stored minimum outside the currency range makes this read fail with the DISP_E_OVERFLOW
    // error that currency_of throws, instead of returning a value.
    return m_editor.read(
        value, CY {}, [](const CurrencyEditProperties& p) { return currency_of(p.min_value()); });
}

HRESULT TXCurrencyColumnProperties::put_MinValue(CY value)
{
    // The reverse scaling: a CY whose int64 is 123457 stores 12.3457 as the minimum; a double
    // covers every int64 magnitude, so no range check is needed here.
    return m_editor.write(
        [&](CurrencyEditProperties& p) { p.set_min_value(static_cast<double>(value.int64) / 10000.0); });
}

HRESULT TXCurrencyColumnProperties::get_MaxLength(LONG* value)
{
    return get_max_length(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::put_MaxLength(LONG value)
{
    return put_max_length(m_editor, value);
}

HRESULT TXCurrencyColumnProperties::get_UseDisplayFormatWhenEditing(VARIANT_BOOL* value)
{
    return m_editor.read_bool(
        value, [](const CurrencyEditProperties& p) { return p.use_display_format_when_editing(); });
}

HRESULT TXCurrencyColumnProperties::put_UseDisplayFormatWhenEditing(VARIANT_BOOL value)
{
    // Any nonzero VARIANT_BOOL turns the option on.
    return m_editor.write(
        [&](CurrencyEditProperties& p) { p.set_use_display_format_when_editing(value != 0); });
}

HRESULT TXCurrencyColumnProperties::get_UseLeftAlignmentOnEditing(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::use_left_alignment_on_editing, value);
}

HRESULT TXCurrencyColumnProperties::put_UseLeftAlignmentOnEditing(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_use_left_alignment_on_editing, value);
}

HRESULT TXCurrencyColumnProperties::get_UseThousandSeparator(VARIANT_BOOL* value)
{
    return m_editor.read_bool(
        value, [](const CurrencyEditProperties& p) { return p.use_thousand_separator(); });
}

HRESULT TXCurrencyColumnProperties::put_UseThousandSeparator(VARIANT_BOOL value)
{
    return m_editor.write([&](CurrencyEditProperties& p) { p.set_use_thousand_separator(value != 0); });
}

HRESULT TXCurrencyColumnProperties::get_ValidateOnEnter(VARIANT_BOOL* value)
{
    return get_flag(m_editor, &TextEditProperties::validate_on_enter, value);
}

HRESULT TXCurrencyColumnProperties::put_ValidateOnEnter(VARIANT_BOOL value)
{
    return put_flag(m_editor, &TextEditProperties::set_validate_on_enter, value);
}

HRESULT TXCurrencyColumnProperties::GetName()
{
    // GetName takes no arguments and touches no setting; inert_write runs an empty body in the
    // guard and succeeds whether or not the object is bound.
    return m_editor.inert_write();
}

} // namespace tavlo::gerlo
