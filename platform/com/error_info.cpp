// Error information: the object a failing member fills in, and the per-thread
// slot that carries it from the failing call to its caller.

#include <atomic>
#include <new>
#include <string>

#include "platform/com/api.h"

namespace {

// One object serves both interfaces with one reference count. QueryInterface answers IUnknown with
// the IErrorInfo base, so every query for IUnknown yields the same pointer.
class ErrorInfo final : public IErrorInfo, public ICreateErrorInfo {
public:
    // IUnknown, reached through either base.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IErrorInfo) {
            *object = static_cast<IErrorInfo*>(this);
        } else if (riid == IID_ICreateErrorInfo) {
            *object = static_cast<ICreateErrorInfo*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The reference added here is the caller's; a failed query adds none and leaves *object
        // null.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The decremented value comes from the atomic decrement itself, so two threads releasing
        // together cannot both see zero, and the object deletes itself once.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        // left is returned rather than m_references because the object may already be deleted at
        // this point.
        return left;
    }

    // IErrorInfo
    HRESULT STDMETHODCALLTYPE GetGUID(GUID* guid) override
    {
        if (!guid)
            return E_INVALIDARG;
        *guid = m_guid;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSource(BSTR* source) override { return hand_out(m_source, source); }
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR* description) override
    {
        return hand_out(m_description, description);
    }
    HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* help_file) override
    {
        return hand_out(m_help_file, help_file);
    }
    HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* help_context) override
    {
        if (!help_context)
            return E_INVALIDARG;
        *help_context = m_help_context;
        return S_OK;
    }

    // ICreateErrorInfo
    HRESULT STDMETHODCALLTYPE SetGUID(REFGUID guid) override
    {
        m_guid = guid;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR source) override { return store(source, m_source); }
    HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR description) override
    {
        return store(description, m_description);
    }
    HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR help_file) override
    {
        return store(help_file, m_help_file);
    }
    HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD help_context) override
    {
        m_help_context = help_context;
        return S_OK;
    }

private:
    // Callers rarely check for a null string, so every text comes back allocated.
    static HRESULT hand_out(const std::u16string& text, BSTR* out)
    {
        if (!out)
            return E_INVALIDARG;
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        // A null result only means allocation failed; the caller owns the BSTR it receives and
        // frees it with SysFreeString.
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    static HRESULT store(LPCOLESTR text, std::u16string& field)
    {
        try {
            // A null text stores an empty string, so a later Get hands back an empty BSTR rather
            // than failing.
            field = text ? std::u16string(text) : std::u16string();
        } catch (...) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    // Starts at one: the creator's reference, which CreateErrorInfo passes to its caller without
    // an extra AddRef.
    std::atomic<ULONG> m_references { 1 };
    GUID m_guid {};
    std::u16string m_source;
    std::u16string m_description;
    std::u16string m_help_file;
    DWORD m_help_context = 0;
};

// The thread's pending error; released if the thread ends without anyone asking.
struct ErrorSlot {
    IErrorInfo* info = nullptr;
    ~ErrorSlot()
    {
        if (info)
            info->Release();
    }
};

// thread_local gives each thread its own pending error, so an error set on one thread is never
// returned by GetErrorInfo on another.
thread_local ErrorSlot t_error;

} // namespace

STDAPI CreateErrorInfo(ICreateErrorInfo** info)
{
    if (!info)
        return E_INVALIDARG;
    *info = nullptr;
    // nothrow new turns a failed allocation into E_OUTOFMEMORY instead of an exception crossing
    // the API boundary.
    ErrorInfo* object = new (std::nothrow) ErrorInfo;
    if (!object)
        return E_OUTOFMEMORY;
    *info = object;
    return S_OK;
}

STDAPI SetErrorInfo(ULONG reserved, IErrorInfo* info)
{
    if (reserved != 0)
        return E_INVALIDARG;
    // AddRef comes before the previous object is released, so setting the object already in the
    // slot never drops its count to zero in between.
    if (info)
        info->AddRef();
    IErrorInfo* previous = t_error.info;
    t_error.info = info;
    // Released last: the old object's destructor may itself report an error.
    if (previous)
        previous->Release();
    return S_OK;
}

STDAPI GetErrorInfo(ULONG reserved, IErrorInfo** info)
{
    if (!info)
        return E_INVALIDARG;
    *info = nullptr;
    if (reserved != 0)
        return E_INVALIDARG;
    // Nothing pending gives S_FALSE with *info left null, which is not a failure code.
    if (!t_error.info)
        return S_FALSE;
    // The caller takes over the slot's reference.
    *info = t_error.info;
    // Emptying the slot makes the error readable once; a second call returns S_FALSE.
    t_error.info = nullptr;
    return S_OK;
}
