#include "platform/base/colour.h"

#include <array>

#include "platform/base/number_format.h"

namespace tavlo::base {

namespace {

struct NamedColour {
    Colour colour;
    std::string_view name;
};

// In the classic table's order; the first entry of a colour names it.
constexpr std::array named_colours {
    NamedColour { colours::clBlack, "clBlack" },
    NamedColour { colours::clMaroon, "clMaroon" },
    NamedColour { colours::clGreen, "clGreen" },
    NamedColour { colours::clOlive, "clOlive" },
    NamedColour { colours::clNavy, "clNavy" },
    NamedColour { colours::clPurple, "clPurple" },
    NamedColour { colours::clTeal, "clTeal" },
    NamedColour { colours::clGray, "clGray" },
    NamedColour { colours::clSilver, "clSilver" },
    NamedColour { colours::clRed, "clRed" },
    NamedColour { colours::clLime, "clLime" },
    NamedColour { colours::clYellow, "clYellow" },
    NamedColour { colours::clBlue, "clBlue" },
    NamedColour { colours::clFuchsia, "clFuchsia" },
    NamedColour { colours::clAqua, "clAqua" },
    NamedColour { colours::clWhite, "clWhite" },
    NamedColour { colours::clMoneyGreen, "clMoneyGreen" },
    NamedColour { colours::clSkyBlue, "clSkyBlue" },
    NamedColour { colours::clCream, "clCream" },
    NamedColour { colours::clMedGray, "clMedGray" },
    NamedColour { colours::clActiveBorder, "clActiveBorder" },
    NamedColour { colours::clActiveCaption, "clActiveCaption" },
    NamedColour { colours::clAppWorkSpace, "clAppWorkSpace" },
    NamedColour { colours::clBackground, "clBackground" },
    NamedColour { colours::clBtnFace, "clBtnFace" },
    NamedColour { colours::clBtnHighlight, "clBtnHighlight" },
    NamedColour { colours::clBtnShadow, "clBtnShadow" },
    NamedColour { colours::clBtnText, "clBtnText" },
    NamedColour { colours::clCaptionText, "clCaptionText" },
    NamedColour { colours::clDefault, "clDefault" },
    NamedColour { colours::clGradientActiveCaption, "clGradientActiveCaption" },
    NamedColour { colours::clGradientInactiveCaption, "clGradientInactiveCaption" },
    NamedColour { colours::clGrayText, "clGrayText" },
    NamedColour { colours::clHighlight, "clHighlight" },
    NamedColour { colours::clHighlightText, "clHighlightText" },
    NamedColour { colours::clHotLight, "clHotLight" },
    NamedColour { colours::clInactiveBorder, "clInactiveBorder" },
    NamedColour { colours::clInactiveCaption, "clInactiveCaption" },
    NamedColour { colours::clInactiveCaptionText, "clInactiveCaptionText" },
    NamedColour { colours::clInfoBk, "clInfoBk" },
    NamedColour { colours::clInfoText, "clInfoText" },
    NamedColour { colours::clMenu, "clMenu" },
    NamedColour { colours::clMenuBar, "clMenuBar" },
    NamedColour { colours::clMenuHighlight, "clMenuHighlight" },
    NamedColour { colours::clMenuText, "clMenuText" },
    NamedColour { colours::clNone, "clNone" },
    NamedColour { colours::clScrollBar, "clScrollBar" },
    NamedColour { colours::cl3DDkShadow, "cl3DDkShadow" },
    NamedColour { colours::cl3DLight, "cl3DLight" },
    NamedColour { colours::clWindow, "clWindow" },
    NamedColour { colours::clWindowFrame, "clWindowFrame" },
    NamedColour { colours::clWindowText, "clWindowText" },
    // Names that read but are never written.
    NamedColour { colours::clLtGray, "clLtGray" },
    NamedColour { colours::clDkGray, "clDkGray" },
};

// The system colours by role: the palette the user-interface kit paints with
// (Office 2003 faces over the classic scheme), so that a value a host reads
// is the colour it sees on screen.
constexpr std::array<Colour, 31> system_scheme {
    rgb_colour(212, 208, 200), // scroll bar
    rgb_colour(58, 110, 165), // background
    rgb_colour(0, 84, 227), // active caption
    rgb_colour(122, 150, 223), // inactive caption
    rgb_colour(252, 252, 249), // menu
    rgb_colour(255, 255, 255), // window
    rgb_colour(0, 0, 0), // window frame
    rgb_colour(0, 0, 0), // menu text
    rgb_colour(0, 0, 0), // window text
    rgb_colour(255, 255, 255), // caption text
    rgb_colour(212, 208, 200), // active border
    rgb_colour(212, 208, 200), // inactive border
    rgb_colour(128, 128, 128), // application work space
    rgb_colour(49, 106, 197), // highlight
    rgb_colour(255, 255, 255), // highlight text
    rgb_colour(236, 233, 216), // button face
    rgb_colour(172, 168, 153), // button shadow
    rgb_colour(172, 168, 153), // grey text
    rgb_colour(0, 0, 0), // button text
    rgb_colour(216, 228, 248), // inactive caption text
    rgb_colour(255, 255, 255), // button highlight
    rgb_colour(113, 111, 100), // 3D dark shadow
    rgb_colour(241, 239, 226), // 3D light
    rgb_colour(0, 0, 0), // info text
    rgb_colour(255, 255, 225), // info background
    rgb_colour(181, 181, 181), // unused role
    rgb_colour(0, 0, 128), // hot light
    rgb_colour(61, 149, 255), // gradient active caption
    rgb_colour(157, 185, 235), // gradient inactive caption
    rgb_colour(49, 106, 197), // menu highlight
    rgb_colour(236, 233, 216), // menu bar
};

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool is_system_colour(Colour colour)
{
    return (static_cast<std::uint32_t>(colour) & 0xFF000000u) == 0xFF000000u;
}

std::optional<Colour> colour_from_name(std::string_view name)
{
    for (const NamedColour& entry : named_colours)
        if (equal_ignoring_case(entry.name, name))
            return entry.colour;
    return std::nullopt;
}

std::optional<std::string> colour_to_name(Colour colour)
{
    for (const NamedColour& entry : named_colours)
        if (entry.colour == colour)
            return std::string(entry.name);
    return std::nullopt;
}

std::string colour_to_string(Colour colour)
{
    if (auto name = colour_to_name(colour))
        return *name;
    return "$" + int_to_hex(static_cast<std::uint32_t>(colour), 8);
}

std::optional<Colour> string_to_colour(std::string_view text)
{
    if (const auto named = colour_from_name(text))
        return named;
    return try_str_to_int(text);
}

Colour colour_to_rgb(Colour colour)
{
    if (!is_system_colour(colour))
        return colour;
    const std::uint32_t role = static_cast<std::uint32_t>(colour) & 0xFFu;
    return role < system_scheme.size() ? system_scheme[role] : rgb_colour(0, 0, 0);
}

} // namespace tavlo::base
