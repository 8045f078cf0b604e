#pragma once
// The dual interface of "Tavlo.ScriptEvents": WScript.ConnectObject and
// WScript.DisconnectObject for a script host that lacks them (Wine's answers
// both with E_NOTIMPL).

#include "platform/com/com.h"

inline constexpr GUID LIBID_TavloScriptEvents
    = { 0xA57AC619, 0x7A7B, 0x44A7, { 0x8C, 0xC3, 0x15, 0x02, 0xC9, 0x0E, 0x39, 0xFA } };
inline constexpr IID IID_IScriptEvents
    = { 0x8A55BB2B, 0x64B8, 0x418D, { 0xA7, 0xED, 0xB0, 0xD4, 0xEB, 0x2F, 0x03, 0x76 } };
inline constexpr CLSID CLSID_ScriptEvents
    = { 0x9151E98D, 0x1467, 0x465B, { 0xAF, 0x67, 0x32, 0xB0, 0x87, 0x35, 0xE6, 0x55 } };

struct IScriptEvents : IDispatch {
    // Each event E of AObject's default event interface calls the function
    // APrefix + E of AScript (the script's global object), when it has one.
    virtual HRESULT STDMETHODCALLTYPE ConnectObject(IDispatch* object, BSTR prefix, IDispatch* script) = 0;
    // Drops every connection made for AObject.
    virtual HRESULT STDMETHODCALLTYPE DisconnectObject(IDispatch* object) = 0;

protected:
    ~IScriptEvents() = default;
};
