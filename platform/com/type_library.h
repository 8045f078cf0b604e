#pragma once
// What a server's type library says about itself: name, LIBID, version, help
// string, and the interfaces and classes it groups. Registration writes it.

#include <string>
#include <vector>

#include "platform/com/coclass_info.h"
#include "platform/com/interface_table.h"

namespace tavlo::com {

struct TypeLibrary {
    std::string name;
    GUID libid;
    WORD major_version = 1;
    WORD minor_version = 0;
    std::string help;
    std::vector<const InterfaceTable*> interfaces;
    std::vector<const CoclassInfo*> coclasses;

    // "major.minor" in hexadecimal, as registry keys of type libraries spell it.
    std::string version_text() const;
};

} // namespace tavlo::com
