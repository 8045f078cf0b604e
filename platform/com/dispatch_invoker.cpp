/*
 * Carries out IDispatch calls against an interface table. invoke_member picks the member row from
 * the call flags and maps positional and named arguments onto parameter indexes. It then fills a
 * CallFrame, where each argument is read through any reference layers, converted to the declared
 * type when needed, or replaced by a default when missing. The member's thunk receives the slot
 * array, with one more slot for the result. Afterwards, converted by-reference arguments are
 * written back to the caller, and failures become EXCEPINFO built from the thread's error
 * information. ids_of_names resolves a member name and its parameter names.
 */
#include "platform/com/dispatch_invoker.h"

#include <cstring>

#include "platform/com/api.h"
#include "platform/com/guard.h"

namespace tavlo::com {

namespace {

constexpr unsigned max_params = InterfaceTable::max_params;

// Bytes a value of this type occupies in a variant (what VT_BYREF points at).
std::size_t value_size(VARTYPE base)
{
    // An array of any element type is held as a SAFEARRAY pointer.
    if (base & VT_ARRAY)
        return sizeof(SAFEARRAY*);
    switch (base) {
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
    case VT_R4:
        return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_DATE:
    case VT_CY:
        return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return sizeof(void*);
    // Zero marks a type that cannot be read with a plain byte copy; callers reject it.
    default:
        return 0;
    }
}

// Reads through VT_BYREF without copying anything the caller owns: the result
// shares the caller's strings and objects and must not be cleared.
bool shallow_value(const VARIANT& in, VARIANT& out)
{
    if (!(in.vt & VT_BYREF)) {
        // A by-value argument is copied bitwise, so any string or object in it still belongs to
        // the caller.
        out = in;
        return true;
    }
    if (!in.byref)
        return false;
    const VARTYPE base = static_cast<VARTYPE>(in.vt & ~VT_BYREF);
    if (base == VT_VARIANT) {
        const VARIANT& inner = *in.pvarVal;
        // A variant holding a reference to a variant is not a valid argument.
        if (inner.vt == (VT_BYREF | VT_VARIANT))
            return false;
        return shallow_value(inner, out);
    }
    if (base == VT_DECIMAL) {
        // A DECIMAL fills the whole variant, and its reserved field lies where vt is, so it is
        // copied over the variant and vt is set afterwards.
        std::memcpy(static_cast<void*>(&out), in.pdecVal, sizeof(DECIMAL));
        out.vt = VT_DECIMAL;
        return true;
    }
    const std::size_t size = value_size(base);
    if (size == 0)
        return false;
    // The variant is cleared first, so bytes beyond size read as zero: a by-reference VT_I2 fills
    // two bytes and the rest of llVal stays zero.
    out = VARIANT {};
    out.vt = base;
    std::memcpy(&out.llVal, in.byref, size);
    return true;
}

bool is_missing(const VARIANT& given)
{
    VARIANT value;
    // A missing optional argument arrives as VT_ERROR holding DISP_E_PARAMNOTFOUND, possibly
    // behind a reference.
    return shallow_value(given, value) && value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

// Stores a converted value (ownership included) where a by-reference argument
// of another type points.
bool store_through(VARIANT& given, VARIANT& value)
{
    const VARTYPE theirs = static_cast<VARTYPE>(given.vt & ~VT_BYREF);
    VARIANT converted;
    VariantInit(&converted);
    // The member's value is converted to the type of the caller's variable, and the converted
    // value's ownership moves into that variable.
    if (FAILED(VariantChangeType(&converted, &value, 0, theirs)))
        return false;
    switch (theirs) {
    case VT_BSTR:
        // The caller's old string is freed before the new one takes its place.
        SysFreeString(*given.pbstrVal);
        *given.pbstrVal = converted.bstrVal;
        return true;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (*given.ppunkVal)
            (*given.ppunkVal)->Release();
        *given.ppunkVal = converted.punkVal;
        return true;
    default:
        // Arrays have a size but are not copied by bytes, so they take the failure path, which
        // clears the converted copy.
        if (const std::size_t size = value_size(theirs); size && !(theirs & VT_ARRAY)) {
            std::memcpy(given.byref, &converted.llVal, size);
            return true;
        }
        VariantClear(&converted);
        return false;
    }
}

struct Argument {
    VARIANT* given; // the caller's argument, or null when missing
    UINT position; // its index in rgvarg
};

// The arguments of one call: owns the temporaries it converted into and
// clears them on the way out.
class CallFrame {
public:
    explicit CallFrame(unsigned count)
        : m_count(count)
    { }
    ~CallFrame()
    {
        // Only temporaries handed out by temp are cleared; the rest were never initialised.
        for (unsigned i = 0; i < m_count; ++i)
            if (m_owned & (1ull << i))
                VariantClear(&m_temps[i]);
    }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    VARIANT* slots() { return m_slots; }
    VARIANT& slot(unsigned i) { return m_slots[i]; }

    // A temporary for parameter i, cleared when the frame ends.
    VARIANT& temp(unsigned i)
    {
        VariantInit(&m_temps[i]);
        // Parameter i uses bit i of the 64-bit masks, so a frame can track at most 64 parameters.
        m_owned |= 1ull << i;
        return m_temps[i];
    }
    void write_back_later(unsigned i) { m_write_back |= 1ull << i; }
    bool needs_write_back(unsigned i) const { return m_write_back & (1ull << i); }
    VARIANT& temp_of(unsigned i) { return m_temps[i]; }
    bool any_write_back() const { return m_write_back != 0; }

private:
    unsigned m_count;
    std::uint64_t m_owned = 0;
    std::uint64_t m_write_back = 0;
    // Left uninitialized: only the slots of this call's parameters are written.
    VARIANT m_slots[max_params + 1];
    VARIANT m_temps[max_params];
};

HRESULT prepare_value(VARTYPE declared, const VARIANT& given, unsigned i, CallFrame& frame)
{
    VARIANT value;
    if (!shallow_value(given, value))
        return DISP_E_TYPEMISMATCH;
    // No conversion is needed when the parameter is a VARIANT or the types already match; the slot
    // then shares the caller's value.
    if (declared == VT_VARIANT || value.vt == declared) {
        frame.slot(i) = value;
        return S_OK;
    }
    VARIANT& converted = frame.temp(i);
    // The conversion goes into a frame-owned temporary, so it is cleared when the frame ends,
    // including after a failure.
    const HRESULT hr = VariantChangeType(&converted, &value, 0, declared);
    if (FAILED(hr))
        return hr;
    frame.slot(i) = converted;
    return S_OK;
}

HRESULT prepare_reference(VARTYPE declared, VARIANT& given, unsigned i, CallFrame& frame)
{
    const VARTYPE base = static_cast<VARTYPE>(declared & ~VT_BYREF);
    VARIANT& slot = frame.slot(i);
    // The caller's own storage, when it already has the type.
    if (given.vt == declared && given.byref) {
        slot = given;
        return S_OK;
    }
    // A reference to a variant that already holds the base type is narrowed to its value field, so
    // the member writes into the caller's variant in place. An example is a VT_BYREF|VT_VARIANT
    // holding VT_I4, passed for VT_BYREF|VT_I4.
    if (given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal && given.pvarVal->vt == base) {
        slot = VARIANT {};
        slot.vt = declared;
        slot.byref = &given.pvarVal->llVal;
        return S_OK;
    }
    VARIANT value;
    if (!shallow_value(given, value))
        return DISP_E_TYPEMISMATCH;
    VARIANT& converted = frame.temp(i);
    // A VARIANT parameter receives a deep copy, since the member may replace or free it; other
    // types are converted.
    const HRESULT hr = base == VT_VARIANT ? VariantCopy(&converted, &value)
                                          : VariantChangeType(&converted, &value, 0, base);
    if (FAILED(hr))
        return hr;
    slot = VARIANT {};
    slot.vt = declared;
    // A by-reference VARIANT points at the whole temporary, while other types point at its value
    // field.
    slot.byref = base == VT_VARIANT ? static_cast<void*>(&converted) : static_cast<void*>(&converted.llVal);
    // A by-value argument has nowhere to receive the member's writes.
    if (given.vt & VT_BYREF)
        frame.write_back_later(i);
    return S_OK;
}

// A missing optional parameter: its default, or the "missing" marker for a
// VARIANT without default, or the zero value of its type.
void prepare_missing(const ParamInfo& param, unsigned i, CallFrame& frame)
{
    const VARTYPE base = static_cast<VARTYPE>(param.vt & ~VT_BYREF);
    VARIANT value {};
    if (param.default_value) {
        // The table's default is shared shallowly, not copied.
        value = *param.default_value;
    } else if (base == VT_VARIANT) {
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
    } else {
        // Only vt is set, and the value bits stay zero, which gives the zero of that type.
        value.vt = base;
    }
    if (!(param.vt & VT_BYREF)) {
        // Shared with the table: in-parameters are never freed by the member.
        frame.slot(i) = value;
        return;
    }
    VARIANT& own = frame.temp(i);
    // A by-reference parameter gets its own copy, because the member may write or free through the
    // reference.
    VariantCopy(&own, &value);
    VARIANT& slot = frame.slot(i);
    slot = VARIANT {};
    slot.vt = param.vt;
    slot.byref = base == VT_VARIANT ? static_cast<void*>(&own) : static_cast<void*>(&own.llVal);
}

const MemberInfo* select_member(
    const InterfaceTable& table, const InterfaceTable::DispidEntry& entry, WORD flags, bool include_late)
{
    int row = -1;
    // Put flags are checked first, and a put-by-reference request falls back to a plain put.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        // A host that assigns an object may ask for a reference put ("Set
        // x.P = o"); a property with a plain put takes it as well.
        if ((flags & DISPATCH_PROPERTYPUTREF) && entry.putref >= 0)
            row = entry.putref;
        else if (entry.put >= 0)
            row = entry.put;
    } else if ((flags & DISPATCH_METHOD) && entry.method >= 0) {
        row = entry.method;
    } else if ((flags & DISPATCH_PROPERTYGET) && entry.get >= 0) {
        row = entry.get;
    } else if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) && entry.variadic >= 0) {
        row = entry.variadic;
    }
    if (row < 0)
        return nullptr;
    const MemberInfo& member = table.members()[static_cast<std::size_t>(row)];
    // Late-bound members stay hidden unless include_late is set.
    if (member.late_bound && !include_late)
        return nullptr;
    return &member;
}

} // namespace

HRESULT exception_from_error_info(HRESULT hr, EXCEPINFO* excep)
{
    // hr passes through unchanged when there is no EXCEPINFO, the call succeeded, or the thread
    // has no error information.
    if (!excep || SUCCEEDED(hr))
        return hr;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return hr;
    std::memset(static_cast<void*>(excep), 0, sizeof(EXCEPINFO));
    info->GetSource(&excep->bstrSource);
    info->GetDescription(&excep->bstrDescription);
    info->GetHelpFile(&excep->bstrHelpFile);
    info->GetHelpContext(&excep->dwHelpContext);
    // The member's failure code goes in scode, and the call returns DISP_E_EXCEPTION, so the
    // caller reads the details from excep.
    excep->scode = hr;
    info->Release();
    return DISP_E_EXCEPTION;
}

HRESULT invoke_member(const InterfaceTable& table, IDispatch* self, DISPID id, REFIID riid, WORD flags,
    DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* arg_err, bool include_late)
{
    // The reserved interface argument must be IID_NULL.
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    const InterfaceTable::DispidEntry* entry = table.entry(id);
    if (!entry)
        return DISP_E_MEMBERNOTFOUND;
    const MemberInfo* member = select_member(table, *entry, flags, include_late);
    if (!member)
        return DISP_E_MEMBERNOTFOUND;

    // A null params is treated as a call with no arguments.
    DISPPARAMS none { nullptr, nullptr, 0, 0 };
    if (!params)
        params = &none;
    // Named arguments are part of cArgs, so they can never outnumber it.
    if ((params->cArgs && !params->rgvarg) || params->cNamedArgs > params->cArgs
        || (params->cNamedArgs && !params->rgdispidNamedArgs))
        return E_INVALIDARG;

    if (member->kind == MemberKind::Variadic) {
        VARIANT ignored;
        VARIANT* target = result ? result : &ignored;
        VariantInit(target);
        // Error information is cleared before the call, so only errors the member raises reach
        // exception_from_error_info.
        clear_error();
        const HRESULT hr = member->variadic(self, params, target);
        // The result is discarded when the caller gave nowhere to put it or the call failed.
        if (!result || FAILED(hr))
            VariantClear(target);
        return exception_from_error_info(hr, excep);
    }

    const unsigned count = static_cast<unsigned>(member->params.size());
    const UINT positional = params->cArgs - params->cNamedArgs;
    // Named arguments count toward the required number. For example, a member with 3 parameters, 2
    // of them required, fails with cArgs 1 or with 4 positional arguments.
    if (positional > count || params->cArgs < member->required)
        return DISP_E_BADPARAMCOUNT;

    Argument arguments[max_params];
    for (unsigned i = 0; i < count; ++i)
        arguments[i] = { nullptr, 0 };
    // Positional arguments come last-first.
    for (UINT i = 0; i < positional; ++i) {
        // rgvarg holds the arguments in reverse order: with cArgs 3 and none named, the first
        // parameter is rgvarg[2] and the second is rgvarg[1].
        const UINT position = params->cArgs - 1 - i;
        arguments[i] = { &params->rgvarg[position], position };
    }
    const bool is_put = member->kind == MemberKind::PropertyPut || member->kind == MemberKind::PropertyPutRef;
    for (UINT k = 0; k < params->cNamedArgs; ++k) {
        DISPID named = params->rgdispidNamedArgs[k];
        // A property put passes its value as the named argument DISPID_PROPERTYPUT, which maps to
        // the last parameter.
        if (named == DISPID_PROPERTYPUT && is_put)
            named = static_cast<DISPID>(count - 1);
        // A named DISPID is a parameter index, and one that is out of range or already filled is
        // rejected. arg_err gets k, which is also its rgvarg index because named arguments come
        // first.
        if (named < 0 || static_cast<unsigned>(named) >= count || arguments[named].given) {
            if (arg_err)
                *arg_err = k;
            return DISP_E_PARAMNOTFOUND;
        }
        arguments[named] = { &params->rgvarg[k], k };
    }

    CallFrame frame(count);
    for (unsigned i = 0; i < count; ++i) {
        const ParamInfo& param = member->params[i];
        Argument& argument = arguments[i];
        // An explicit missing marker counts the same as an absent argument.
        if (!argument.given || is_missing(*argument.given)) {
            if (!param.optional) {
                // arg_err is set only when an argument was actually passed.
                if (arg_err && argument.given)
                    *arg_err = argument.position;
                return DISP_E_PARAMNOTOPTIONAL;
            }
            prepare_missing(param, i, frame);
            continue;
        }
        const HRESULT hr = (param.vt & VT_BYREF) ? prepare_reference(param.vt, *argument.given, i, frame)
                                                 : prepare_value(param.vt, *argument.given, i, frame);
        if (FAILED(hr)) {
            if (arg_err)
                *arg_err = argument.position;
            // Any preparation failure is reported as a type mismatch. Temporaries made so far are
            // cleared when the frame is destroyed.
            return DISP_E_TYPEMISMATCH;
        }
    }

    VARIANT returned;
    VariantInit(&returned);
    if (member->result_vt != VT_EMPTY) {
        // The result uses the slot after the last parameter, as a reference to returned.
        VARIANT& slot = frame.slot(count);
        slot = VARIANT {};
        slot.vt = static_cast<VARTYPE>(VT_BYREF | member->result_vt);
        if (member->result_vt == VT_VARIANT) {
            slot.pvarVal = &returned;
        } else {
            // returned is tagged with result_vt beforehand, so once the thunk writes the value
            // field it reads as a typed value.
            returned.vt = member->result_vt;
            slot.byref = &returned.llVal;
        }
    }

    clear_error();
    const HRESULT hr = member->thunk(self, frame.slots());
    if (FAILED(hr)) {
        // On failure the result is cleared, and by-reference arguments are not written back.
        VariantClear(&returned);
        return exception_from_error_info(hr, excep);
    }
    if (frame.any_write_back()) {
        for (unsigned i = 0; i < count; ++i) {
            if (!frame.needs_write_back(i))
                continue;
            VARIANT& given = *arguments[i].given;
            VARIANT& value = frame.temp_of(i);
            // The caller's variant takes the temporary bitwise, and the temporary is then reset,
            // so the frame's cleanup does not free what the caller now owns.
            if (given.vt == (VT_BYREF | VT_VARIANT)) {
                VariantClear(given.pvarVal);
                *given.pvarVal = value;
                VariantInit(&value);
            } else if (!store_through(given, value)) {
                // The member's value does not fit the caller's variable: say so
                // rather than drop it.
                VariantClear(&returned);
                if (arg_err)
                    *arg_err = arguments[i].position;
                return DISP_E_TYPEMISMATCH;
            }
        }
    }
    // Ownership of the returned value moves to the caller.
    if (result)
        *result = returned;
    else
        VariantClear(&returned);
    return hr;
}

HRESULT ids_of_names(
    const InterfaceTable& table, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids, bool include_late)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    // A request for no names succeeds without touching either array.
    if (count == 0)
        return S_OK;
    if (!names || !ids)
        return E_INVALIDARG;
    // The first name is the member, and the others are parameter names of that member.
    const DISPID id = table.find_name(names[0], include_late);
    ids[0] = id;
    if (id == DISPID_UNKNOWN) {
        for (UINT i = 1; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT hr = S_OK;
    for (UINT i = 1; i < count; ++i) {
        const int position = table.find_param(id, names[i]);
        // A parameter's position is its DISPID, matching how invoke_member indexes named
        // arguments.
        ids[i] = position;
        if (position < 0) {
            ids[i] = DISPID_UNKNOWN;
            // An unknown parameter name is marked DISPID_UNKNOWN while the rest are still
            // resolved, and the call then reports DISP_E_UNKNOWNNAME.
            hr = DISP_E_UNKNOWNNAME;
        }
    }
    return hr;
}

} // namespace tavlo::com
