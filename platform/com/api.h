/*
 * Declares the string, variant, safe-array, error-information and object-creation entry points,
 * along with the VarCmp result codes and flag and the function-pointer types of a server library's
 * exports. Allocation and release come in pairs: Sys strings go back through SysFreeString,
 * variants through VariantClear, arrays through SafeArrayDestroy and task memory through
 * CoTaskMemFree.
 */
#pragma once
// The runtime functions of the automation ABI, under their usual names and
// signatures. On Windows these come from the system; here platform/com
// implements them.

#include "platform/com/interfaces.h"

// Strings.
STDAPI_(BSTR) SysAllocString(const OLECHAR* text);
// length counts OLECHAR characters; the ByteLen variants count bytes instead.
STDAPI_(BSTR) SysAllocStringLen(const OLECHAR* text, UINT length);
STDAPI_(BSTR) SysAllocStringByteLen(const char* bytes, UINT length);
// The re-allocation calls free the string at *target and store the new one there, returning
// nonzero on success.
STDAPI_(INT) SysReAllocString(BSTR* target, const OLECHAR* text);
STDAPI_(INT) SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
STDAPI_(void) SysFreeString(BSTR text);
STDAPI_(UINT) SysStringLen(BSTR text);
STDAPI_(UINT) SysStringByteLen(BSTR text);

// Variants.
STDAPI_(void) VariantInit(VARIANTARG* v);
STDAPI VariantClear(VARIANTARG* v);
STDAPI VariantCopy(VARIANTARG* dest, const VARIANTARG* source);
STDAPI VariantCopyInd(VARIANT* dest, const VARIANTARG* source);
STDAPI VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt);
STDAPI VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* source, LCID lcid, USHORT flags, VARTYPE vt);

// Results of VarCmp.
constexpr HRESULT VARCMP_LT = 0;
constexpr HRESULT VARCMP_EQ = 1;
constexpr HRESULT VARCMP_GT = 2;
constexpr HRESULT VARCMP_NULL = 3;
// VarCmp flag: compare text ignoring case.
constexpr ULONG NORM_IGNORECASE = 0x1;
// Returns one of the VARCMP values, and VARCMP_NULL when either side is Null.
STDAPI VarCmp(VARIANT* left, VARIANT* right, LCID lcid, ULONG flags);

// Safe arrays.
STDAPI_(SAFEARRAY*) SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds);
STDAPI_(SAFEARRAY*) SafeArrayCreateVector(VARTYPE vt, LONG lower_bound, ULONG count);
STDAPI SafeArrayDestroy(SAFEARRAY* array);
STDAPI SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
STDAPI_(UINT) SafeArrayGetDim(SAFEARRAY* array);
STDAPI_(UINT) SafeArrayGetElemsize(SAFEARRAY* array);
STDAPI SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt);
STDAPI SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound);
STDAPI SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound);
// Lock and Unlock calls must balance, and a locked array cannot be destroyed.
STDAPI SafeArrayLock(SAFEARRAY* array);
STDAPI SafeArrayUnlock(SAFEARRAY* array);
// Locks the array while handing out its data pointer, so each call needs a matching
// SafeArrayUnaccessData.
STDAPI SafeArrayAccessData(SAFEARRAY* array, void** data);
STDAPI SafeArrayUnaccessData(SAFEARRAY* array);
STDAPI SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value);
STDAPI SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value);
STDAPI SafeArrayRedim(SAFEARRAY* array, SAFEARRAYBOUND* bound);
STDAPI SafeArrayPtrOfIndex(SAFEARRAY* array, LONG* indices, void** element);

// Error information (per thread).
STDAPI SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Hands the calling thread's error object to the caller and clears it, so a second call finds
// none.
STDAPI GetErrorInfo(ULONG reserved, IErrorInfo** info);
STDAPI CreateErrorInfo(ICreateErrorInfo** info);

// Library start-up, GUIDs and object creation.
STDAPI CoInitialize(LPVOID reserved);
STDAPI CoInitializeEx(LPVOID reserved, DWORD flags);
STDAPI_(void) CoUninitialize();
STDAPI CLSIDFromProgID(LPCOLESTR progid, CLSID* clsid);
// The returned text comes from CoTaskMemAlloc, and the caller frees it with CoTaskMemFree.
STDAPI ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progid);
STDAPI CLSIDFromString(LPCOLESTR text, CLSID* clsid);
STDAPI IIDFromString(LPCOLESTR text, IID* iid);
STDAPI_(INT) StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT size);
STDAPI CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID server_info, REFIID riid, LPVOID* object);
STDAPI CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, LPVOID* object);
STDAPI_(LPVOID) CoTaskMemAlloc(std::size_t size);
STDAPI_(void) CoTaskMemFree(LPVOID memory);

// The entry points every server library exports.
using DllGetClassObjectFunc = HRESULT (*)(REFCLSID clsid, REFIID riid, LPVOID* object);
using DllCanUnloadNowFunc = HRESULT (*)();
using DllRegisterServerFunc = HRESULT (*)();
using DllUnregisterServerFunc = HRESULT (*)();
