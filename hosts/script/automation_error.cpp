/*
 * Turns a failed automation call into an exception that keeps the status code and carries either
 * the caller's message or, when that is empty, a fixed sentence chosen by code. standard_text is
 * also called on its own wherever the stock wording is wanted for a known code.
 */
#include "hosts/script/automation_error.h"

#include <cstdio>

namespace tavlo::script {

// An empty message falls back to the stock text, so AutomationError(E_FAIL, "") reads "Unspecified
// error".
AutomationError::AutomationError(HRESULT code, const std::string& message)
    : std::runtime_error(message.empty() ? standard_text(code) : message)
    , m_code(code)
{ }

std::string AutomationError::standard_text(HRESULT code)
{
    switch (code) {
    // Both codes mean the object does not know the name or member, so they share one sentence.
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND:
        return "Object doesn't support this property or method";
    case DISP_E_TYPEMISMATCH:
        return "Type mismatch";
    case DISP_E_BADPARAMCOUNT:
        return "Wrong number of arguments or invalid property assignment";
    case DISP_E_PARAMNOTOPTIONAL:
        return "Argument not optional";
    case DISP_E_PARAMNOTFOUND:
        return "Parameter not found";
    case DISP_E_OVERFLOW:
        return "Overflow";
    case DISP_E_BADINDEX:
        return "Subscript out of range";
    case DISP_E_NONAMEDARGS:
        return "Object doesn't support named arguments";
    case DISP_E_BADVARTYPE:
        return "Variable uses an automation type not supported by the script host";
    case DISP_E_EXCEPTION:
        return "Exception occurred";
    case E_NOTIMPL:
        return "Not implemented";
    case E_INVALIDARG:
        return "Invalid procedure call or argument";
    case E_OUTOFMEMORY:
        return "Out of memory";
    case E_NOINTERFACE:
        return "No such interface supported";
    case E_ACCESSDENIED:
        return "Permission denied";
    case E_POINTER:
        return "Invalid pointer";
    case E_UNEXPECTED:
        return "Unexpected failure";
    case E_FAIL:
        return "Unspecified error";
    case CO_E_CLASSSTRING:
        return "Invalid class string";
    case REGDB_E_CLASSNOTREG:
        return "Class not registered";
    case CLASS_E_CLASSNOTAVAILABLE:
        return "The server library does not provide the class";
    case CO_E_DLLNOTFOUND:
        return "The server library cannot be found";
    case CO_E_ERRORINDLL:
        return "The server library cannot be loaded";
    case CO_E_NOTINITIALIZED:
        return "The automation runtime is not initialized";
    case CONNECT_E_NOCONNECTION:
        return "The object has no connection point for its events";
    case CONNECT_E_CANNOTCONNECT:
        return "The object refused the event connection";
    default:
        break;
    }
    // Codes with no sentence print as hex; the cast to unsigned keeps a negative HRESULT as its
    // eight-digit bit pattern rather than a signed decimal, so 0x1234 becomes "Automation error
    // 0x00001234".
    char text[64];
    std::snprintf(text, sizeof text, "Automation error 0x%08X", static_cast<unsigned>(code));
    return text;
}

} // namespace tavlo::script
