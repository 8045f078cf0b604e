/*
 * Maps automation objects to the UI-kit forms that show them. Objects are keyed by their IUnknown
 * identity, so any interface of an object finds the same form. form_of asks the object itself
 * through INativeFormProvider first, and uses the registry only when that yields nothing.
 */
#include "hosts/script/native_windows.h"

#include <unordered_map>

#include "platform/com/com_ptr.h"
#include "platform/com/native_form_provider.h"

namespace tavlo::script {

namespace {

// User-interface thread only, like every window.
std::unordered_map<IUnknown*, ui::Form*>& windows()
{
    // A function-local static; it holds raw pointers, owning neither the objects nor the forms.
    static std::unordered_map<IUnknown*, ui::Form*> map;
    return map;
}

// The object's identity: its IUnknown, as every interface of it answers.
com::ComPtr<IUnknown> identity(IUnknown* object)
{
    com::ComPtr<IUnknown> unknown;
    // The pointer is used only as a key: the reference taken here is released when `unknown` goes
    // out of scope in the caller.
    if (object == nullptr || FAILED(object->QueryInterface(IID_IUnknown, unknown.put_void())))
        return {};
    return unknown;
}

} // namespace

void NativeWindows::register_window(IUnknown* object, ui::Form& form)
{
    if (const auto key = identity(object))
        windows()[key.get()] = &form;
}

void NativeWindows::unregister_window(IUnknown* object)
{
    if (const auto key = identity(object))
        windows().erase(key.get());
}

ui::Form* NativeWindows::form_of(IUnknown* object)
{
    const auto key = identity(object);
    if (!key)
        return nullptr;
    com::ComPtr<INativeFormProvider> provider;
    // A provider that answers with a null form falls through to the registry.
    if (SUCCEEDED(key->QueryInterface(IID_INativeFormProvider, provider.put_void())) && provider)
        if (ui::Form* form = provider->native_form())
            return form;
    const auto found = windows().find(key.get());
    return found == windows().end() ? nullptr : found->second;
}

} // namespace tavlo::script
