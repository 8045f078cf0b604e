/*
 * Implements the base of every editor's settings. By default, display and parsing use plain text.
 * Setters notify the owning column only on a real change. A factory maps each EditorKind to its
 * subclass. Static helpers coerce values to numbers or date serials and compare values loosely.
 * Subclasses such as the date editor rely on number_of, date_serial_of and update(); clone()
 * relies on the copy constructor here.
 */
#include "platform/grid/edit_properties.h"

#include "platform/base/date_parse.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/combo_box_properties.h"
#include "platform/grid/currency_edit_properties.h"
#include "platform/grid/date_edit_properties.h"
#include "platform/grid/hyper_link_edit_properties.h"
#include "platform/grid/image_combo_box_properties.h"
#include "platform/grid/mask_edit_properties.h"
#include "platform/grid/radio_group_properties.h"
#include "platform/grid/text_edit_properties.h"
#include "platform/grid/value_compare.h"
#include "platform/grid/value_text.h"
#include "platform/text/ascii_case.h"

namespace tavlo::grid {

// Copies the persistent base and every setting but leaves m_on_change empty, so changing a clone
// never notifies the original's column.
EditProperties::EditProperties(const EditProperties& other)
    : base::Persistent(other)
    , m_alignment_horz(other.m_alignment_horz)
    , m_alignment_vert(other.m_alignment_vert)
    , m_read_only(other.m_read_only)
    , m_immediate_post(other.m_immediate_post)
{ }

std::string EditProperties::display_text(const Value& value) const
{
    return value.to_text();
}

Value EditProperties::parse_edit_text(std::string_view text) const
{
    // The base kind stores the typed text unchanged as a text value and never refuses it.
    return Value::from_text(std::string(text));
}

void EditProperties::set_alignment_horz(AlignHorz alignment)
{
    // Like every setter, this goes through update(), which assigns and calls changed() only when
    // the value differs, so repeating a setting stays silent.
    update(m_alignment_horz, alignment);
}

void EditProperties::set_alignment_vert(AlignVert alignment)
{
    update(m_alignment_vert, alignment);
}

void EditProperties::set_read_only(bool read_only)
{
    update(m_read_only, read_only);
}

void EditProperties::set_immediate_post(bool immediate_post)
{
    update(m_immediate_post, immediate_post);
}

std::unique_ptr<EditProperties> EditProperties::create(EditorKind kind)
{
    switch (kind) {
    case EditorKind::Text:
        return std::make_unique<TextEditProperties>();
    case EditorKind::Currency:
        return std::make_unique<CurrencyEditProperties>();
    case EditorKind::CheckBox:
        return std::make_unique<CheckBoxProperties>();
    case EditorKind::Mask:
        return std::make_unique<MaskEditProperties>();
    case EditorKind::Date:
        return std::make_unique<DateEditProperties>();
    case EditorKind::HyperLink:
        return std::make_unique<HyperLinkEditProperties>();
    case EditorKind::RadioGroup:
        return std::make_unique<RadioGroupProperties>();
    case EditorKind::ComboBox:
        return std::make_unique<ComboBoxProperties>();
    case EditorKind::ImageComboBox:
        return std::make_unique<ImageComboBoxProperties>();
    }
    // Reached only for a value outside the enumerators; it falls back to a text editor instead of
    // returning null.
    return std::make_unique<TextEditProperties>();
}

std::optional<double> EditProperties::number_of(const Value& value)
{
    switch (value.kind()) {
    case ValueKind::Null:
        return std::nullopt;
    case ValueKind::Boolean:
        return value.as_bool() ? -1.0 : 0.0;
    case ValueKind::Integer:
        return static_cast<double>(value.as_integer());
    case ValueKind::Float:
        return value.as_float();
    case ValueKind::Currency:
        // Currency is held scaled by 10000: a scaled 123450 gives 12.345.
        return static_cast<double>(value.currency_scaled()) / 10000.0;
    case ValueKind::Date:
        return value.date_serial();
    case ValueKind::Text: {
        double number = 0.0;
        // A text that does not read as a number gives nothing rather than 0, so callers can tell
        // "no number" apart from zero.
        if (parse_float_text(value.as_text(), number) == ParseStatus::Ok)
            return number;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<double> EditProperties::date_serial_of(const Value& value)
{
    switch (value.kind()) {
    case ValueKind::Date:
        return value.date_serial();
    case ValueKind::Text: {
        double serial = 0.0;
        // Texts are tried only as dates here, never as plain numbers.
        if (parse_date_text(value.as_text(), serial) == ParseStatus::Ok)
            return serial;
        return std::nullopt;
    }
    case ValueKind::Null:
    // Booleans give nothing here even though number_of maps them to -1/0.
    case ValueKind::Boolean:
        return std::nullopt;
    default:
        // Integer, float and currency values pass through number_of and are taken as serials as
        // they stand.
        return number_of(value);
    }
}

bool EditProperties::same_value(const Value& a, const Value& b)
{
    // Null matches only null; a single null side never matches, not even an empty text.
    if (a.is_null() || b.is_null())
        return a.is_null() && b.is_null();
    if (compare_values(a.view(), b.view()) == 0)
        return true;
    // This is reached when the mixed-kind order finds a difference; texts equal apart from case
    // still count as the same, so a stored "y" matches "Y".
    return text::same_text_ignoring_case(a.to_text(), b.to_text());
}

void EditProperties::changed()
{
    // With no notice set, as on a fresh clone, changes are silent.
    if (m_on_change)
        m_on_change();
}

} // namespace tavlo::grid
