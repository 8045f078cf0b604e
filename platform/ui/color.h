#pragma once

#include <cstdint>

namespace tavlo::ui {

// A colour as the system stores it: red in the low byte, then green, then
// blue (0x00BBGGRR). Values with the high byte 0xFF name a system colour by
// its index; clNone and clDefault are markers, not colours.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red_of(Color c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int green_of(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue_of(Color c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Color clSystemColor = 0xFF000000u;
inline constexpr Color clNone = 0x1FFFFFFFu;
inline constexpr Color clDefault = 0x20000000u;

inline constexpr Color clBlack = 0x000000u;
inline constexpr Color clMaroon = 0x000080u;
inline constexpr Color clGreen = 0x008000u;
inline constexpr Color clOlive = 0x008080u;
inline constexpr Color clNavy = 0x800000u;
inline constexpr Color clPurple = 0x800080u;
inline constexpr Color clTeal = 0x808000u;
inline constexpr Color clGray = 0x808080u;
inline constexpr Color clSilver = 0xC0C0C0u;
inline constexpr Color clRed = 0x0000FFu;
inline constexpr Color clLime = 0x00FF00u;
inline constexpr Color clYellow = 0x00FFFFu;
inline constexpr Color clBlue = 0xFF0000u;
inline constexpr Color clFuchsia = 0xFF00FFu;
inline constexpr Color clAqua = 0xFFFF00u;
inline constexpr Color clWhite = 0xFFFFFFu;

inline constexpr Color clScrollBar = clSystemColor | 0;
inline constexpr Color clBackground = clSystemColor | 1;
inline constexpr Color clActiveCaption = clSystemColor | 2;
inline constexpr Color clInactiveCaption = clSystemColor | 3;
inline constexpr Color clMenu = clSystemColor | 4;
inline constexpr Color clWindow = clSystemColor | 5;
inline constexpr Color clWindowFrame = clSystemColor | 6;
inline constexpr Color clMenuText = clSystemColor | 7;
inline constexpr Color clWindowText = clSystemColor | 8;
inline constexpr Color clCaptionText = clSystemColor | 9;
inline constexpr Color clActiveBorder = clSystemColor | 10;
inline constexpr Color clInactiveBorder = clSystemColor | 11;
inline constexpr Color clAppWorkSpace = clSystemColor | 12;
inline constexpr Color clHighlight = clSystemColor | 13;
inline constexpr Color clHighlightText = clSystemColor | 14;
inline constexpr Color clBtnFace = clSystemColor | 15;
inline constexpr Color clBtnShadow = clSystemColor | 16;
inline constexpr Color clGrayText = clSystemColor | 17;
inline constexpr Color clBtnText = clSystemColor | 18;
inline constexpr Color clInactiveCaptionText = clSystemColor | 19;
inline constexpr Color clBtnHighlight = clSystemColor | 20;
inline constexpr Color cl3DDkShadow = clSystemColor | 21;
inline constexpr Color cl3DLight = clSystemColor | 22;
inline constexpr Color clInfoText = clSystemColor | 23;
inline constexpr Color clInfoBk = clSystemColor | 24;
inline constexpr Color clHotLight = clSystemColor | 26;
inline constexpr Color clGradientActiveCaption = clSystemColor | 27;
inline constexpr Color clGradientInactiveCaption = clSystemColor | 28;
inline constexpr Color clMenuHighlight = clSystemColor | 29;
inline constexpr Color clMenuBar = clSystemColor | 30;

// The plain RGB value of a colour: system colours resolve through the one
// palette of the runtime library (base::colour_to_rgb), so a host reading a
// system colour gets what is painted; clNone and clDefault give white.
Color resolve_color(Color color);

} // namespace tavlo::ui
