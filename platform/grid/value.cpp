/*
 * Stores a tagged cell value as a kind plus three slots: an integer, a real and a text. Each kind
 * uses one slot. Boolean, Integer and Currency keep the integer, Float and Date keep the real, and
 * Text keeps the string. The factories build through ValueView, so the kind and the slot set
 * always match. The accessors assert the kind, and view() and to_text() hand the slots to the
 * shared text and comparison code.
 */
#include "platform/grid/value.h"

#include <cassert>
#include <utility>

#include "platform/grid/value_text.h"

namespace tavlo::grid {

Value::Value(ValueView view)
    : m_kind(view.kind)
    , m_integer(view.integer)
    , m_real(view.real)
    , m_text(view.text)
{ }

Value Value::from_bool(bool b)
{
    return Value(ValueView::boolean(b));
}

Value Value::from_integer(std::int64_t i)
{
    return Value(ValueView::whole(i));
}

Value Value::from_float(double d)
{
    return Value(ValueView::floating(d));
}

Value Value::from_currency(std::int64_t scaled)
{
    return Value(ValueView::currency(scaled));
}

Value Value::from_date(double serial)
{
    return Value(ValueView::date(serial));
}

Value Value::from_text(std::string text)
{
    // Built directly rather than through a ValueView so the caller's string is moved in, not
    // copied.
    Value v;
    v.m_kind = ValueKind::Text;
    v.m_text = std::move(text);
    return v;
}

bool Value::as_bool() const
{
    assert(m_kind == ValueKind::Boolean);
    // Any nonzero stored integer reads as true.
    return m_integer != 0;
}

std::int64_t Value::as_integer() const
{
    assert(m_kind == ValueKind::Integer);
    return m_integer;
}

double Value::as_float() const
{
    assert(m_kind == ValueKind::Float);
    return m_real;
}

std::int64_t Value::currency_scaled() const
{
    assert(m_kind == ValueKind::Currency);
    return m_integer;
}

double Value::date_serial() const
{
    assert(m_kind == ValueKind::Date);
    return m_real;
}

const std::string& Value::as_text() const
{
    assert(m_kind == ValueKind::Text);
    return m_text;
}

ValueView Value::view() const
{
    return { m_kind, m_integer, m_real, m_text };
}

std::string Value::to_text() const
{
    std::string out;
    append_value_text(view(), out);
    return out;
}

bool Value::operator==(const Value& other) const
{
    if (m_kind != other.m_kind)
        return false;
    // Only the slot the kind uses is compared, so unused slots may differ. Float and Date compare
    // with ==, which makes a NaN unequal to itself and 0.0 equal to -0.0.
    switch (m_kind) {
    case ValueKind::Null:
        return true;
    case ValueKind::Boolean:
    case ValueKind::Integer:
    case ValueKind::Currency:
        return m_integer == other.m_integer;
    case ValueKind::Float:
    case ValueKind::Date:
        return m_real == other.m_real;
    case ValueKind::Text:
        return m_text == other.m_text;
    }
    return false;
}

} // namespace tavlo::grid
