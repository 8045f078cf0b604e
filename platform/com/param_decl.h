#pragma once
// How a table writer describes one parameter of a member:
//
//     arg("ARecordIndex")            required, type taken from the C++ member
//     arg("Key", VT_I2)              required, type given (16-bit integers must say
//                                    VT_I2 or VT_BOOL; VT_DATE for a double date)
//     flag("AVisible")               required Boolean
//     opt("AWidth", 0)               optional with a default (int, unsigned, bool,
//     opt("ACaption", u"left")       double, UTF-16 or UTF-8 text)
//     opt("AColor")                  optional without default: a VARIANT parameter
//                                    receives VT_ERROR / DISP_E_PARAMNOTFOUND, any
//                                    other type its zero value

#include <memory>
#include <string>

#include "platform/com/types.h"

namespace tavlo::com {

struct ParamDecl {
    std::string name;
    // 0: the type of the bound C++ parameter.
    VARTYPE vt = 0;
    bool optional = false;
    // As written; the table coerces it to the parameter's type once.
    std::shared_ptr<const VARIANT> default_value;
};

ParamDecl arg(const char* name, VARTYPE vt = 0);
ParamDecl flag(const char* name);
ParamDecl opt(const char* name);
ParamDecl opt(const char* name, int value, VARTYPE vt = 0);
ParamDecl opt(const char* name, unsigned value, VARTYPE vt = 0);
ParamDecl opt(const char* name, bool value, VARTYPE vt = 0);
ParamDecl opt(const char* name, double value, VARTYPE vt = 0);
ParamDecl opt(const char* name, const char16_t* value, VARTYPE vt = 0);
ParamDecl opt(const char* name, const char* value, VARTYPE vt = 0);
// opt("x", VT_BOOL) would read as a default of 11: say flag() or arg(name, vt).
ParamDecl opt(const char* name, VARENUM vt) = delete;

// A variant the table owns for the life of the process (cleared when the last
// holder lets go).
std::shared_ptr<const VARIANT> shared_variant(const VARIANT& value);

} // namespace tavlo::com
