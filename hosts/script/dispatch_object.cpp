/*
 * Wraps one IDispatch for the script host. find turns a name into a dispatch id with one
 * GetIDsOfNames per name, and kind classifies an id from type information read on first use.
 * invoke and put share one Invoke path that reverses the arguments and clears stale error info. On
 * failure that path builds an AutomationError from the exception information, the thread's error
 * info or the stock text for the code. After release, uncached lookups and every call throw
 * E_UNEXPECTED.
 */
#include "hosts/script/dispatch_object.h"

#include <algorithm>

#include "hosts/script/automation_error.h"
#include "platform/com/bstr.h"
#include "platform/com/text_conversion.h"

namespace tavlo::script {

namespace {

// The arguments as DISPPARAMS wants them (last argument first). The callee
// may coerce by-value arguments in place, so whatever the array holds after
// the call is what gets cleared.
class ArgumentArray {
public:
    // Script order (a, b, c) lands as [c, b, a]; each item is detached from its Variant, so this
    // array alone clears it.
    explicit ArgumentArray(std::vector<com::Variant>& arguments)
    {
        m_items.resize(arguments.size());
        for (std::size_t i = 0; i < arguments.size(); ++i)
            m_items[arguments.size() - 1 - i] = arguments[i].detach();
    }
    ~ArgumentArray()
    {
        for (VARIANT& item : m_items)
            VariantClear(&item);
    }
    ArgumentArray(const ArgumentArray&) = delete;
    ArgumentArray& operator=(const ArgumentArray&) = delete;

    VARIANT* data() { return m_items.empty() ? nullptr : m_items.data(); }
    UINT size() const { return static_cast<UINT>(m_items.size()); }

private:
    std::vector<VARIANT> m_items;
};

class ExceptionInfo {
public:
    // Zero-filled so the three strings and the deferred fill-in pointer start null; the destructor
    // then frees only what Invoke filled in, and SysFreeString ignores null.
    ExceptionInfo() { std::fill_n(reinterpret_cast<char*>(&m_info), sizeof m_info, 0); }
    ~ExceptionInfo()
    {
        SysFreeString(m_info.bstrSource);
        SysFreeString(m_info.bstrDescription);
        SysFreeString(m_info.bstrHelpFile);
    }
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;

    EXCEPINFO* get() { return &m_info; }

private:
    EXCEPINFO m_info;
};

std::string error_info_description()
{
    com::ComPtr<IErrorInfo> info;
    // GetErrorInfo answers S_FALSE when no error object is set, so anything but S_OK means there
    // is no description.
    if (GetErrorInfo(0, info.put()) != S_OK || !info)
        return {};
    com::Bstr description;
    if (FAILED(info->GetDescription(description.put())))
        return {};
    return description.to_utf8();
}

bool names_an_argument(HRESULT code)
{
    // For these codes the argument-error index from Invoke is used to name the offending argument.
    return code == DISP_E_TYPEMISMATCH || code == DISP_E_PARAMNOTFOUND || code == DISP_E_OVERFLOW;
}

} // namespace

DispatchObject::DispatchObject(com::ComPtr<IDispatch> object)
    : m_object(std::move(object))
{ }

void DispatchObject::release()
{
    m_object.reset();
    m_ids.clear();
    m_members.clear();
}

std::optional<DISPID> DispatchObject::find(const std::u16string& name)
{
    // Rejected names are cached as nullopt too, so the object is asked about each name only once.
    if (const auto found = m_ids.find(name); found != m_ids.end())
        return found->second;
    if (!m_object)
        throw AutomationError(E_UNEXPECTED, "The automation object has already been released");
    std::u16string buffer = name;
    LPOLESTR names[] = { buffer.data() };
    DISPID id = DISPID_UNKNOWN;
    std::optional<DISPID> result;
    if (SUCCEEDED(m_object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        result = id;
    m_ids.emplace(name, result);
    return result;
}

void DispatchObject::load_type_info()
{
    // Marked as loaded before any step can fail, so an object without usable type information is
    // not asked again and every id reads as Untyped.
    m_type_info_loaded = true;
    UINT count = 0;
    if (!m_object || FAILED(m_object->GetTypeInfoCount(&count)) || count == 0)
        return;
    com::ComPtr<ITypeInfo> info;
    if (FAILED(m_object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.put())) || !info)
        return;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr)) || attr == nullptr)
        return;
    const WORD functions = attr->cFuncs;
    info->ReleaseTypeAttr(attr);
    for (UINT i = 0; i < functions; ++i) {
        FUNCDESC* desc = nullptr;
        if (FAILED(info->GetFuncDesc(i, &desc)) || desc == nullptr)
            continue;
        // A property's get and put descriptions share one memid, so they merge into one entry.
        MemberInfo& member = m_members[desc->memid];
        if (desc->invkind == INVOKE_FUNC) {
            member.method = true;
        } else if (desc->invkind == INVOKE_PROPERTYGET) {
            member.get = true;
            // The return slot and the locale are not the caller's to pass.
            int required = 0;
            // Parameters from the first optional position on, and those flagged return value,
            // locale, optional or defaulted, are not counted. A get taking (index, retval) counts
            // 1 and reads as IndexedProperty; one with only a retval counts 0 and reads as
            // Property.
            const int first_optional
                = desc->cParamsOpt > 0 ? desc->cParams - desc->cParamsOpt : desc->cParams;
            for (int p = 0; p < desc->cParams; ++p) {
                const USHORT flags
                    = desc->lprgelemdescParam ? desc->lprgelemdescParam[p].paramdesc.wParamFlags : 0;
                if (flags & (PARAMFLAG_FRETVAL | PARAMFLAG_FLCID | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT))
                    continue;
                if (p >= first_optional)
                    continue;
                ++required;
            }
            member.required_get_parameters = required;
        }
        info->ReleaseFuncDesc(desc);
    }
}

MemberKind DispatchObject::kind(DISPID id)
{
    if (!m_type_info_loaded)
        load_type_info();
    const auto found = m_members.find(id);
    if (found == m_members.end())
        return MemberKind::Untyped;
    const MemberInfo& member = found->second;
    // Method wins when a memid has both a function description and a get description.
    if (member.method)
        return MemberKind::Method;
    if (member.get && member.required_get_parameters > 0)
        return MemberKind::IndexedProperty;
    // A write-only property reads as an error, as a script host reports it.
    return MemberKind::Property;
}

com::Variant DispatchObject::invoke(
    DISPID id, WORD flags, std::vector<com::Variant> arguments, const std::u16string& name)
{
    return call(id, flags, arguments, false, name);
}

void DispatchObject::put(DISPID id, com::Variant value, const std::u16string& name)
{
    const bool object_value = value.type() == VT_DISPATCH;
    std::vector<com::Variant> arguments;
    // Pushed as a copy so value is still whole for the put-by-reference retry; the first call
    // detaches the arguments, which is why they are rebuilt.
    arguments.push_back(value);
    try {
        call(id, DISPATCH_PROPERTYPUT, arguments, true, name);
    } catch (const AutomationError& error) {
        // A property that holds an object may take it only by reference.
        if (!object_value || error.code() != DISP_E_MEMBERNOTFOUND)
            throw;
        arguments.clear();
        arguments.push_back(std::move(value));
        call(id, DISPATCH_PROPERTYPUTREF, arguments, true, name);
    }
}

com::Variant DispatchObject::call(
    DISPID id, WORD flags, std::vector<com::Variant>& arguments, bool named_put, const std::u16string& name)
{
    // A local reference keeps the object alive even if an event handler run
    // inside the call drops the script's last reference.
    const com::ComPtr<IDispatch> object = m_object;
    if (!object)
        throw AutomationError(E_UNEXPECTED, "The automation object has already been released");

    ArgumentArray items(arguments);
    DISPID put_id = DISPID_PROPERTYPUT;
    // A property put passes its value as the single named argument DISPID_PROPERTYPUT and asks for
    // no result.
    DISPPARAMS params { items.data(), named_put ? &put_id : nullptr, items.size(), named_put ? 1u : 0u };
    com::Variant result;
    ExceptionInfo exception;
    UINT argument_error = 0;
    // Clearing the thread's error info first keeps a description left by an earlier call from
    // being reported for this one.
    SetErrorInfo(0, nullptr);
    const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
        named_put ? nullptr : result.put(), exception.get(), &argument_error);
    if (SUCCEEDED(hr))
        return result;

    HRESULT number = hr;
    std::string message;
    if (hr == DISP_E_EXCEPTION) {
        EXCEPINFO* info = exception.get();
        // The callback completes a description the object chose to fill in later, before it is
        // read.
        if (info->pfnDeferredFillIn)
            info->pfnDeferredFillIn(info);
        message = com::bstr_to_utf8(info->bstrDescription);
        // scode is preferred; otherwise wCode is OR-ed into a fixed high part, so wCode 5 gives
        // 0x800A0005.
        if (info->scode != 0)
            number = info->scode;
        else if (info->wCode != 0)
            number = static_cast<HRESULT>(0x800A0000u | info->wCode);
    } else {
        message = error_info_description();
    }
    if (message.empty()) {
        message = AutomationError::standard_text(number);
        // argument_error counts positions in the reversed array, so with three arguments an index
        // of 0 names the last one as "argument 3 of Name"; the index is used only when it is below
        // the count.
        if (names_an_argument(hr) && argument_error < items.size())
            message += " (argument " + std::to_string(items.size() - argument_error) + " of "
                + com::utf16_to_utf8(name) + ")";
    }
    throw AutomationError(number, message);
}

} // namespace tavlo::script
