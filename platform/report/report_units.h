#pragma once
// Report units: every coordinate and size of the report model and of the
// prepared pages is in 1/96 inch. Paper sizes and margins are kept in
// millimetres, the way printers and the page settings speak of them.

namespace tavlo::report {

inline constexpr double units_per_mm = 3.77953;
inline constexpr double units_per_inch = 96.0;
inline constexpr double units_per_point = 96.0 / 72.0;

constexpr double mm_to_units(double mm)
{
    return mm * units_per_mm;
}
constexpr double units_to_mm(double units)
{
    return units / units_per_mm;
}
constexpr double points_to_units(double points)
{
    return points * units_per_point;
}

} // namespace tavlo::report
