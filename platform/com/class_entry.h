#pragma once

#include <string>

#include "platform/com/coclass_info.h"

namespace tavlo::com {

// One class a server library offers: how its factory creates it and what
// registration writes for it.
struct ClassEntry {
    const CoclassInfo* coclass = nullptr;
    // A new object asked for riid (usually &create_instance<Class>).
    HRESULT (*create)(REFIID riid, void** object) = nullptr;
    // Empty: <type library name>.<class name>.
    std::string prog_id = {};
    // Empty: the class's help string.
    std::string description = {};
    std::string threading_model = "Apartment";
    // Registered as an ActiveX control (Control, MiscStatus, ToolboxBitmap32).
    bool control = false;
    DWORD misc_status = 0;
    // Bitmap resource number for the toolbox; 0 for none.
    int toolbox_bitmap = 0;
};

} // namespace tavlo::com
