/*
 * Translates between the grid's alignment, summary and null-style enums and the LONG codes used on
 * the COM interfaces. The *_code functions go from enum to code and always return a code, falling
 * back to the left, top, fkNone or unchecked code. The *_of functions go back the other way and
 * return nullopt for a code they don't know. The editor_ variants replace that nullopt with Left
 * or Top.
 */
#include "gerlo/columns/tx_codes.h"

namespace tavlo::gerlo {

using grid::AlignHorz;
using grid::AlignVert;
using grid::SummaryKind;
using NullStyle = grid::CheckBoxProperties::NullStyle;

LONG align_code(AlignHorz alignment)
{
    // Every enumerator is listed and there is no default, so switch-coverage warnings can flag a
    // new one. Left, and any value outside the enum, reach the return after the switch.
    switch (alignment) {
    case AlignHorz::Right:
        return ahRight;
    case AlignHorz::Center:
        return ahCenter;
    case AlignHorz::Left:
        break;
    }
    return ahLeft;
}

LONG align_code(AlignVert alignment)
{
    switch (alignment) {
    case AlignVert::Bottom:
        return avBottom;
    case AlignVert::Center:
        return avCenter;
    case AlignVert::Top:
        break;
    }
    return avTop;
}

LONG footer_kind_code(SummaryKind kind)
{
    switch (kind) {
    case SummaryKind::Average:
        return fkAverage;
    case SummaryKind::Count:
        return fkCount;
    case SummaryKind::Max:
        return fkMax;
    case SummaryKind::Min:
        return fkMin;
    case SummaryKind::Sum:
        return fkSum;
    case SummaryKind::None:
        // None joins the fallback, so SummaryKind::None and an out-of-range kind both give fkNone.
        break;
    }
    return fkNone;
}

LONG null_style_code(NullStyle style)
{
    switch (style) {
    case NullStyle::Inactive:
        return nsInactive;
    case NullStyle::GrayedChecked:
        return nsGrayedChecked;
    case NullStyle::Unchecked:
        break;
    }
    return nsUnchecked;
}

// Only the three ah codes map back. footer_kind_of does give SummaryKind::None for fkNone, so for
// every listed code the *_of and *_code functions round-trip.
std::optional<AlignHorz> align_horz_of(LONG code)
{
    switch (code) {
    case ahLeft:
        return AlignHorz::Left;
    case ahRight:
        return AlignHorz::Right;
    case ahCenter:
        return AlignHorz::Center;
    default:
        return std::nullopt;
    }
}

std::optional<AlignVert> align_vert_of(LONG code)
{
    switch (code) {
    case avTop:
        return AlignVert::Top;
    case avBottom:
        return AlignVert::Bottom;
    case avCenter:
        return AlignVert::Center;
    default:
        return std::nullopt;
    }
}

std::optional<SummaryKind> footer_kind_of(LONG code)
{
    switch (code) {
    case fkAverage:
        return SummaryKind::Average;
    case fkCount:
        return SummaryKind::Count;
    case fkMax:
        return SummaryKind::Max;
    case fkMin:
        return SummaryKind::Min;
    case fkNone:
        return SummaryKind::None;
    case fkSum:
        return SummaryKind::Sum;
    default:
        return std::nullopt;
    }
}

std::optional<NullStyle> null_style_of(LONG code)
{
    switch (code) {
    case nsUnchecked:
        return NullStyle::Unchecked;
    case nsInactive:
        return NullStyle::Inactive;
    case nsGrayedChecked:
        return NullStyle::GrayedChecked;
    default:
        return std::nullopt;
    }
}

// For editor alignment writes, ahCenter gives Center, and a code that is none of the three
// constants gives Left instead of an error.
AlignHorz editor_align_horz_of(LONG code)
{
    return align_horz_of(code).value_or(AlignHorz::Left);
}

// Here the fallback is Top, so any unknown vertical code gives Top.
AlignVert editor_align_vert_of(LONG code)
{
    return align_vert_of(code).value_or(AlignVert::Top);
}

} // namespace tavlo::gerlo
