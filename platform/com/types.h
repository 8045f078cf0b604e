/*
 * VARIANT pairs a type tag with a union whose live member that tag selects, and DISPPARAMS bundles
 * such VARIANTs with named-argument DISPIDs for an Invoke call. HRESULTs report outcomes through
 * the sign bit that SUCCEEDED and FAILED test. GUID equality compares field by field, and the
 * trailing static_asserts pin every offset that binary callers rely on.
 */
#pragma once
// The Windows automation ABI: scalar types, GUIDs, BSTR, VARIANT, SAFEARRAY,
// DISPPARAMS, EXCEPINFO and the status codes, declared from the documented
// 64-bit Windows layouts so that the deliverables can be rebuilt against the
// real system libraries. Sizes are pinned by static_assert below.

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using INT = std::int32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using ULONG_PTR = std::uintptr_t;
using BOOL = std::int32_t;
using FLOAT = float;
using DOUBLE = double;
using PVOID = void*;
using LPVOID = void*;
using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using LCID = DWORD;
using DISPID = LONG;
using MEMBERID = DISPID;
using HREFTYPE = DWORD;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DATE = double;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using HMODULE = void*;
using HINSTANCE = void*;

#define STDMETHODCALLTYPE
// extern "C" keeps exported functions unmangled, so they can be found by plain names such as
// CoTaskMemAlloc.
#define STDAPI extern "C" HRESULT
#define STDAPI_(type) extern "C" type

#ifndef TRUE
// Guarded so that headers which already define TRUE and FALSE keep their own definitions.
#define TRUE 1
#define FALSE 0
#endif

// Automation booleans are 16-bit, with true as all bits set (-1) rather than BOOL's 1.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// A 32-bit field, two 16-bit fields and eight bytes make 16 bytes with no padding.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Two GUIDs are equal only when all four fields match, including each of the eight trailing bytes.
inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}
// The Windows-named helpers all defer to operator==, so IID and CLSID comparisons behave the same
// way.
inline bool IsEqualGUID(REFGUID a, REFGUID b)
{
    return a == b;
}
inline bool IsEqualIID(REFIID a, REFIID b)
{
    return a == b;
}
inline bool IsEqualCLSID(REFCLSID a, REFCLSID b)
{
    return a == b;
}

// Status codes.
#define TAVLO_HR(x) static_cast<HRESULT>(static_cast<std::uint32_t>(x))
// TAVLO_HR goes through uint32_t so that codes written as hex above 0x7FFFFFFF become negative
// int32 values; e.g. 0x80004001 is -2147467263, which FAILED reports as failure.
constexpr HRESULT S_OK = 0;
// S_FALSE is a success code: SUCCEEDED(S_FALSE) is true.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = TAVLO_HR(0x80004001);
constexpr HRESULT E_NOINTERFACE = TAVLO_HR(0x80004002);
constexpr HRESULT E_POINTER = TAVLO_HR(0x80004003);
constexpr HRESULT E_ABORT = TAVLO_HR(0x80004004);
constexpr HRESULT E_FAIL = TAVLO_HR(0x80004005);
constexpr HRESULT E_UNEXPECTED = TAVLO_HR(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = TAVLO_HR(0x80070005);
constexpr HRESULT E_HANDLE = TAVLO_HR(0x80070006);
constexpr HRESULT E_OUTOFMEMORY = TAVLO_HR(0x8007000E);
constexpr HRESULT E_INVALIDARG = TAVLO_HR(0x80070057);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = TAVLO_HR(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = TAVLO_HR(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = TAVLO_HR(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = TAVLO_HR(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = TAVLO_HR(0x80020006);
constexpr HRESULT DISP_E_NONAMEDARGS = TAVLO_HR(0x80020007);
constexpr HRESULT DISP_E_BADVARTYPE = TAVLO_HR(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = TAVLO_HR(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = TAVLO_HR(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = TAVLO_HR(0x8002000B);
constexpr HRESULT DISP_E_UNKNOWNLCID = TAVLO_HR(0x8002000C);
constexpr HRESULT DISP_E_ARRAYISLOCKED = TAVLO_HR(0x8002000D);
constexpr HRESULT DISP_E_BADPARAMCOUNT = TAVLO_HR(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = TAVLO_HR(0x8002000F);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = TAVLO_HR(0x8002802B);
constexpr HRESULT TYPE_E_LIBNOTREGISTERED = TAVLO_HR(0x8002801D);
constexpr HRESULT CLASS_E_NOAGGREGATION = TAVLO_HR(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = TAVLO_HR(0x80040111);
constexpr HRESULT REGDB_E_READREGDB = TAVLO_HR(0x80040150);
constexpr HRESULT REGDB_E_WRITEREGDB = TAVLO_HR(0x80040151);
constexpr HRESULT REGDB_E_CLASSNOTREG = TAVLO_HR(0x80040154);
constexpr HRESULT CO_E_CLASSSTRING = TAVLO_HR(0x800401F3);
constexpr HRESULT CO_E_DLLNOTFOUND = TAVLO_HR(0x800401F8);
constexpr HRESULT CO_E_ERRORINDLL = TAVLO_HR(0x800401F9);
constexpr HRESULT CO_E_NOTINITIALIZED = TAVLO_HR(0x800401F0);
constexpr HRESULT CONNECT_E_NOCONNECTION = TAVLO_HR(0x80040200);
constexpr HRESULT CONNECT_E_ADVISELIMIT = TAVLO_HR(0x80040201);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = TAVLO_HR(0x80040202);
// These share their numeric values with CONNECT_E_NOCONNECTION and CONNECT_E_ADVISELIMIT, so a
// code's meaning depends on which call returned it.
constexpr HRESULT SELFREG_E_TYPELIB = TAVLO_HR(0x80040200);
constexpr HRESULT SELFREG_E_CLASS = TAVLO_HR(0x80040201);
constexpr HRESULT RPC_E_CHANGED_MODE = TAVLO_HR(0x80010106);

// Only the sign bit matters: any non-negative value, S_FALSE included, counts as success.
inline bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
inline bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// Currency: a 64-bit integer scaled by 10,000.
union CY {
    // On little-endian targets Lo holds the low 32 bits of int64; a currency of 1.5 is int64
    // 15000.
    struct {
        ULONG Lo;
        LONG Hi;
    };
    LONGLONG int64;
};

// Hi32 and Lo64 together hold the 96-bit magnitude, and scale is the power of ten it is divided
// by. wReserved sits where a VARIANT keeps vt.
struct DECIMAL {
    USHORT wReserved;
    BYTE scale;
    BYTE sign;
    ULONG Hi32;
    ULONGLONG Lo64;
};

// Variant types.
enum VARENUM : VARTYPE {
    // Values below 0x1000 are base types. VT_ARRAY and VT_BYREF are flags OR-ed onto a base type,
    // and VT_TYPEMASK recovers the base; e.g. VT_I2 | VT_BYREF is 0x4002, which masks back to 2.
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_PTR = 26,
    VT_SAFEARRAY = 27,
    VT_CARRAY = 28,
    VT_USERDEFINED = 29,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_RECORD = 36,
    // The flag bits sit above VT_TYPEMASK's twelve bits, so they never collide with a base type.
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_RESERVED = 0x8000,
    VT_TYPEMASK = 0x0fff,
};

// Declared only, so VARIANT can hold pointers to these before the interfaces themselves are
// defined.
struct IUnknown;
struct IDispatch;
struct IRecordInfo;

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

// rgsabound is declared with one element; an array with more dimensions is allocated with room for
// cDims bounds.
struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    PVOID pvData;
    SAFEARRAYBOUND rgsabound[1];
};
using LPSAFEARRAY = SAFEARRAY*;

// Bits for SAFEARRAY::fFeatures, combined with |.
constexpr USHORT FADF_AUTO = 0x0001;
constexpr USHORT FADF_STATIC = 0x0002;
constexpr USHORT FADF_EMBEDDED = 0x0004;
constexpr USHORT FADF_FIXEDSIZE = 0x0010;
constexpr USHORT FADF_RECORD = 0x0020;
constexpr USHORT FADF_HAVEIID = 0x0040;
constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
constexpr USHORT FADF_BSTR = 0x0100;
constexpr USHORT FADF_UNKNOWN = 0x0200;
constexpr USHORT FADF_DISPATCH = 0x0400;
constexpr USHORT FADF_VARIANT = 0x0800;

struct VARIANT;
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
// vt says which union member is live, so readers check it before touching any member. The outer
// anonymous union lets decVal overlay the header and the first eight value bytes.
struct VARIANT {
    union {
        struct {
            // When vt carries VT_BYREF, the p-prefixed member points at storage of the base type
            // instead of holding the value.
            VARTYPE vt;
            WORD wReserved1;
            WORD wReserved2;
            WORD wReserved3;
            union {
                LONGLONG llVal;
                LONG lVal;
                BYTE bVal;
                SHORT iVal;
                FLOAT fltVal;
                DOUBLE dblVal;
                VARIANT_BOOL boolVal;
                SCODE scode;
                CY cyVal;
                DATE date;
                BSTR bstrVal;
                IUnknown* punkVal;
                IDispatch* pdispVal;
                SAFEARRAY* parray;
                BYTE* pbVal;
                SHORT* piVal;
                LONG* plVal;
                LONGLONG* pllVal;
                FLOAT* pfltVal;
                DOUBLE* pdblVal;
                VARIANT_BOOL* pboolVal;
                SCODE* pscode;
                CY* pcyVal;
                DATE* pdate;
                BSTR* pbstrVal;
                IUnknown** ppunkVal;
                IDispatch** ppdispVal;
                SAFEARRAY** pparray;
                VARIANT* pvarVal;
                PVOID byref;
                CHAR cVal;
                USHORT uiVal;
                ULONG ulVal;
                ULONGLONG ullVal;
                INT intVal;
                UINT uintVal;
                DECIMAL* pdecVal;
                CHAR* pcVal;
                USHORT* puiVal;
                ULONG* pulVal;
                ULONGLONG* pullVal;
                INT* pintVal;
                UINT* puintVal;
                // The record pair needs two pointers, which makes the inner union 16 bytes and the
                // whole VARIANT 24.
                struct {
                    PVOID pvRecord;
                    IRecordInfo* pRecInfo;
                };
            };
        };
        // Assigning decVal as a whole overwrites vt, so vt must be set to VT_DECIMAL afterwards.
        DECIMAL decVal;
    };
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// DISPID_UNKNOWN marks an unresolved name; DISPID_PROPERTYPUT tags the value argument of a
// property put in rgdispidNamedArgs.
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_NEWENUM = -4;

// Invoke flags are bits, so a caller may pass METHOD | PROPERTYGET together when it cannot tell
// which kind a member is.
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

// rgvarg holds cArgs arguments in reverse order, last argument first; the first cNamedArgs of them
// pair with rgdispidNamedArgs.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// Invoke fills this when it returns DISP_E_EXCEPTION: wCode or scode carries the error, and
// pfnDeferredFillIn, when set, fills the rest on demand.
struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    PVOID pvReserved;
    HRESULT(STDMETHODCALLTYPE* pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

// VariantChangeType flags.
constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
constexpr USHORT VARIANT_ALPHABOOL = 0x02;
constexpr USHORT VARIANT_NOUSEROVERRIDE = 0x04;
constexpr USHORT VARIANT_LOCALBOOL = 0x10;

// Class contexts and threading.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
// 0x17 is INPROC_SERVER, INPROC_HANDLER and LOCAL_SERVER plus the 0x10 bit.
constexpr DWORD CLSCTX_ALL = 0x17;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
// Multithreaded is the zero value, so a caller gets it by passing no apartment flag.
constexpr DWORD COINIT_MULTITHREADED = 0x0;

// Object safety options.
constexpr DWORD INTERFACESAFE_FOR_UNTRUSTED_CALLER = 0x1;
constexpr DWORD INTERFACESAFE_FOR_UNTRUSTED_DATA = 0x2;

// Any drift from the Windows layout stops the build here, instead of corrupting data passed across
// the boundary.
static_assert(sizeof(GUID) == 16);
static_assert(sizeof(CY) == 8);
static_assert(sizeof(DECIMAL) == 16);
// The 24 bytes are an 8-byte header (vt and three reserved words) plus a 16-byte union.
static_assert(sizeof(VARIANT) == 24, "VARIANT must match the 64-bit Windows layout");
static_assert(offsetof(VARIANT, llVal) == 8);
static_assert(sizeof(SAFEARRAY) == 32);
static_assert(sizeof(DISPPARAMS) == 24);
static_assert(sizeof(EXCEPINFO) == 64);
// Field positions other code reads by offset: DECIMAL overlays the whole
// VARIANT with its reserved word on vt; the record pair ends the union.
static_assert(offsetof(DECIMAL, scale) == 2 && offsetof(DECIMAL, sign) == 3);
static_assert(offsetof(DECIMAL, Hi32) == 4 && offsetof(DECIMAL, Lo64) == 8);
static_assert(offsetof(VARIANT, decVal) == 0 && offsetof(VARIANT, pRecInfo) == 16);
static_assert(offsetof(SAFEARRAY, cLocks) == 8 && offsetof(SAFEARRAY, pvData) == 16);
// rgsabound at offset 24 with 8-byte bounds means an N-dimensional array header takes 24 + 8*N
// bytes.
static_assert(offsetof(SAFEARRAY, rgsabound) == 24 && sizeof(SAFEARRAYBOUND) == 8);
static_assert(offsetof(DISPPARAMS, cArgs) == 16 && offsetof(DISPPARAMS, cNamedArgs) == 20);
static_assert(offsetof(EXCEPINFO, bstrSource) == 8 && offsetof(EXCEPINFO, dwHelpContext) == 32);
static_assert(offsetof(EXCEPINFO, pfnDeferredFillIn) == 48 && offsetof(EXCEPINFO, scode) == 56);
