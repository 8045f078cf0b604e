#pragma once
// The fixed identifiers of the Gerlo server. Hosts and type libraries refer
// to them, so they never change between builds.

#include "platform/com/com.h"

namespace tavlo::gerlo {

inline constexpr GUID LIBID_Gerlo
    = { 0xA8CD60AC, 0x28A8, 0x487F, { 0xB1, 0xEB, 0xAA, 0x7A, 0x63, 0x03, 0xC3, 0x50 } };
inline constexpr IID IID_ITavlo
    = { 0x0EC51787, 0xACCA, 0x42B2, { 0x8F, 0x18, 0xD7, 0xE8, 0x41, 0x82, 0x19, 0xE9 } };
inline constexpr IID DIID_ITavloEvents
    = { 0x43857606, 0x4CCD, 0x4FF0, { 0xB8, 0x27, 0x12, 0xE1, 0x2C, 0xEC, 0xAB, 0x1E } };
inline constexpr CLSID CLSID_Tavlo
    = { 0x7289F964, 0x1BC8, 0x4D13, { 0x84, 0x0D, 0x2C, 0x87, 0x23, 0x2C, 0xA6, 0x0B } };

inline constexpr const char* GERLO_TAVLO_PROG_ID = "Gerlo.Tavlo";

// Type library version.
inline constexpr int GERLO_LIBRARY_MAJOR = 1;
inline constexpr int GERLO_LIBRARY_MINOR = 0;

// OLEMISC_SIMPLEFRAME | OLEMISC_ACTSLIKELABEL.
inline constexpr DWORD TAVLO_MISC_STATUS = 0x12000;
inline constexpr int TAVLO_TOOLBOX_BITMAP = 1;

// What Version and GetVersionInfo report (file version 1.0.0.53).
inline constexpr const char* TAVLO_VERSION_TEXT = "1,0,0,53";

} // namespace tavlo::gerlo
