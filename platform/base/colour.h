#pragma once
// Colours as the system stores them: a 32-bit integer with red in the low
// byte, then green, then blue. A system colour has the high byte 0xFF and the
// number of the system's colour role in the low byte (clBtnFace is
// 0xFF00000F, a negative number); it becomes an actual colour only through
// colour_to_rgb. This is the one colour type of every layer: the value a host
// passes as a LONG is the value the kit paints and the report stores.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo::base {

using Colour = std::int32_t;

constexpr Colour rgb_colour(int red, int green, int blue)
{
    return static_cast<Colour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr int red_of(Colour colour)
{
    return colour & 0xFF;
}
constexpr int green_of(Colour colour)
{
    return (colour >> 8) & 0xFF;
}
constexpr int blue_of(Colour colour)
{
    return (colour >> 16) & 0xFF;
}
constexpr Colour system_colour(int role)
{
    return static_cast<Colour>(0xFF000000u | static_cast<unsigned>(role));
}

// The classic colour constants under their own names.
namespace colours {
inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x808000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clLtGray = clSilver;
inline constexpr Colour clDkGray = clGray;
inline constexpr Colour clMoneyGreen = 0xC0DCC0;
inline constexpr Colour clSkyBlue = 0xF0CAA6;
inline constexpr Colour clCream = 0xF0FBFF;
inline constexpr Colour clMedGray = 0xA4A0A0;
inline constexpr Colour clScrollBar = system_colour(0);
inline constexpr Colour clBackground = system_colour(1);
inline constexpr Colour clActiveCaption = system_colour(2);
inline constexpr Colour clInactiveCaption = system_colour(3);
inline constexpr Colour clMenu = system_colour(4);
inline constexpr Colour clWindow = system_colour(5);
inline constexpr Colour clWindowFrame = system_colour(6);
inline constexpr Colour clMenuText = system_colour(7);
inline constexpr Colour clWindowText = system_colour(8);
inline constexpr Colour clCaptionText = system_colour(9);
inline constexpr Colour clActiveBorder = system_colour(10);
inline constexpr Colour clInactiveBorder = system_colour(11);
inline constexpr Colour clAppWorkSpace = system_colour(12);
inline constexpr Colour clHighlight = system_colour(13);
inline constexpr Colour clHighlightText = system_colour(14);
inline constexpr Colour clBtnFace = system_colour(15);
inline constexpr Colour clBtnShadow = system_colour(16);
inline constexpr Colour clGrayText = system_colour(17);
inline constexpr Colour clBtnText = system_colour(18);
inline constexpr Colour clInactiveCaptionText = system_colour(19);
inline constexpr Colour clBtnHighlight = system_colour(20);
inline constexpr Colour cl3DDkShadow = system_colour(21);
inline constexpr Colour cl3DLight = system_colour(22);
inline constexpr Colour clInfoText = system_colour(23);
inline constexpr Colour clInfoBk = system_colour(24);
inline constexpr Colour clHotLight = system_colour(26);
inline constexpr Colour clGradientActiveCaption = system_colour(27);
inline constexpr Colour clGradientInactiveCaption = system_colour(28);
inline constexpr Colour clMenuHighlight = system_colour(29);
inline constexpr Colour clMenuBar = system_colour(30);
inline constexpr Colour clNone = 0x1FFFFFFF;
inline constexpr Colour clDefault = 0x20000000;
} // namespace colours

bool is_system_colour(Colour colour);

// "clRed" -> 0x0000FF, matched ignoring case; empty for other names.
std::optional<Colour> colour_from_name(std::string_view name);
// The constant's name ("clRed"); empty when the colour has none.
std::optional<std::string> colour_to_name(Colour colour);
// The name, or "$00BBGGRR" when the colour has none.
std::string colour_to_string(Colour colour);
// A name or a number ("$0000FF", "255"); empty for anything else.
std::optional<Colour> string_to_colour(std::string_view text);

// The actual colour: a system colour becomes the colour the user-interface
// kit paints it with (clBtnFace 236,233,216; clWindow white; clHighlight
// 49,106,197 ...); any other value is returned unchanged.
Colour colour_to_rgb(Colour colour);

} // namespace tavlo::base
