/*
 * Orders values by a rank first (null, then every numeric kind, then text) and only within the
 * same rank by content. Two integers or Booleans, or two currencies, compare exactly on their
 * stored integers. Every other numeric pair is widened to long double, with currency divided by
 * 10,000, and compared there.
 */
#include "platform/grid/value_compare.h"

namespace tavlo::grid {

namespace {

int rank_of(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Null:
        return 0;
    case ValueKind::Text:
        return 2;
    default:
        return 1;
    }
}

long double number_of(const ValueView& v)
{
    switch (v.kind) {
    case ValueKind::Boolean:
    case ValueKind::Integer:
        return static_cast<long double>(v.integer);
    case ValueKind::Currency:
        return static_cast<long double>(v.integer) / 10000.0L;
    case ValueKind::Float:
    case ValueKind::Date:
        return v.real;
    default:
        return 0;
    }
}

template <typename T> int three_way(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int compare_values(const ValueView& a, const ValueView& b)
{
    int ra = rank_of(a.kind);
    int rb = rank_of(b.kind);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 2) {
        int c = a.text.compare(b.text);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Integer against Currency goes through long double. For example, Integer 12 against Currency
    // 125000 compares 12 with 12.5 and gives -1.
    bool exact_integers = (a.kind == ValueKind::Integer || a.kind == ValueKind::Boolean)
        && (b.kind == ValueKind::Integer || b.kind == ValueKind::Boolean);
    if (exact_integers || (a.kind == ValueKind::Currency && b.kind == ValueKind::Currency))
        return three_way(a.integer, b.integer);
    return three_way(number_of(a), number_of(b));
}

} // namespace tavlo::grid
