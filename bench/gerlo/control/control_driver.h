#pragma once
// Drives "Gerlo.Tavlo" the way a host does, for the control's benchmarks:
// libgerlo.so registered into a temporary system root, the control created
// by CoCreateInstance, every call through IDispatch::Invoke with dispatch
// ids from GetIDsOfNames; a record string of eight fields a banking host
// sends, and the control's form shown at a realistic size.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com.h"
#include "platform/com/com_ptr.h"
#include "platform/com/native_form_provider.h"
#include "platform/com/text_conversion.h"
#include "platform/ui/form.h"

namespace tavlo::bench {

using com::ComPtr;

inline constexpr int k_fields = 8;
inline constexpr int k_paint_width = 1280;
inline constexpr int k_paint_height = 720;

// Whole-process memory from /proc/self/status ("VmHWM", "VmRSS"), in MB.
inline double status_mb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0.0;
}

inline std::filesystem::path bin_dir()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A fresh system root for the process's registry, removed at the end.
class TempRoot {
public:
    TempRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary system root");
        m_path = pattern;
        setenv("TAVLO_SYSTEM_ROOT", m_path.c_str(), 1);
    }
    ~TempRoot()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

inline void check(HRESULT hr, const char* what)
{
    if (FAILED(hr))
        throw std::runtime_error(std::string(what) + " failed: " + std::to_string(hr));
}

// Registers libgerlo.so the way regsvr does, once per process.
inline void register_gerlo()
{
    static bool registered = false;
    if (registered)
        return;
    const std::filesystem::path library = bin_dir() / "libgerlo.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(std::string("cannot load libgerlo.so: ") + dlerror());
    auto register_server = reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllRegisterServer"));
    if (!register_server)
        throw std::runtime_error("libgerlo.so has no DllRegisterServer");
    check(register_server(), "DllRegisterServer");
    registered = true;
}

inline ComPtr<IDispatch> create_control()
{
    register_gerlo();
    CLSID clsid {};
    check(CLSIDFromProgID(u"Gerlo.Tavlo", &clsid), "CLSIDFromProgID");
    ComPtr<IDispatch> control;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, control.put_void()),
        "CoCreateInstance");
    return control;
}

inline DISPID id_of(IDispatch& object, const char16_t* name)
{
    LPOLESTR names[] = { const_cast<LPOLESTR>(name) };
    DISPID id = DISPID_UNKNOWN;
    check(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), "GetIDsOfNames");
    return id;
}

// A late-bound call with its arguments in the caller's order.
inline void call(
    IDispatch& object, const char16_t* name, std::vector<VARIANT> args = {}, VARIANT* result = nullptr)
{
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params { reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0 };
    check(object.Invoke(id_of(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result,
              nullptr, nullptr),
        "Invoke");
}

inline VARIANT text_arg(BSTR text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = text;
    return v;
}

// One record string of `records` x 8 fields, the mix a banking host sends:
// a Korean name, a Latin account holder, an amount, a date, a check value,
// a number as text, a Korean branch and a fee.
inline std::u16string record_string(int records)
{
    static const char* const names[]
        = { "김민수", "이서연", "박지훈", "최유진", "정하늘", "강도윤", "윤서아" };
    static const char* const holders[] = { "Kim", "Lee", "Park", "Choi", "J&S", "Han" };
    static const char* const branches[] = { "강남", "종로", "부산", "대구", "광주" };
    std::string text;
    text.reserve(static_cast<std::size_t>(records) * 56);
    char date[16];
    for (int r = 0; r < records; ++r) {
        if (r)
            text += '\x02';
        text += names[r % 7];
        text += '\x01';
        text += holders[r % 6];
        text += '\x01';
        // In 64 bits: r * 7919 overflows an int past 271,000 records.
        text += std::to_string((std::int64_t { r } * 7919) % 100000);
        if (r % 4 == 0)
            text += "." + std::to_string(r % 100);
        text += '\x01';
        std::snprintf(date, sizeof date, "2024-%02d-%02d", 1 + r % 12, 1 + r % 28);
        text += date;
        text += '\x01';
        text += (r % 3) ? '1' : '0';
        text += '\x01';
        text += std::to_string(r % 100);
        text += '\x01';
        text += branches[r % 5];
        text += '\x01';
        text += std::to_string(500 + r % 300);
    }
    return com::utf8_to_utf16(text);
}

// The control, set up with the eight columns of record_string().
struct Control {
    ComPtr<IDispatch> dispatch;
    ui::Form* form = nullptr;

    Control()
        : dispatch(create_control())
    {
        ComPtr<INativeFormProvider> provider;
        check(dispatch->QueryInterface(IID_INativeFormProvider, provider.put_void()), "INativeFormProvider");
        form = provider->native_form();
        // Sited and shown at a realistic size, painted once while empty.
        form->set_client_size(k_paint_width, k_paint_height);
        form->show();
        form->render();

        const char16_t* const columns[k_fields][2] = { { u"Text", u"고객명" }, { u"Text", u"예금주" },
            { u"Currency", u"금액" }, { u"Date", u"거래일" }, { u"Check", u"확인" }, { u"Text", u"번호" },
            { u"Text", u"지점" }, { u"Currency", u"수수료" } };
        for (const auto& column : columns) {
            com::Bstr type { std::u16string_view(column[0]) };
            com::Bstr caption { std::u16string_view(column[1]) };
            VARIANT result;
            VariantInit(&result);
            call(*dispatch, u"AddColumnHeader", { text_arg(type.get()), text_arg(caption.get()) }, &result);
        }
    }

    void load(BSTR records)
    {
        call(*dispatch, u"BeginUpdate");
        call(*dispatch, u"AddRecords", { text_arg(records) });
        call(*dispatch, u"EndUpdate");
    }

    int record_count()
    {
        VARIANT result;
        VariantInit(&result);
        DISPPARAMS none { nullptr, nullptr, 0, 0 };
        check(dispatch->Invoke(id_of(*dispatch, u"RecordCount"), IID_NULL, LOCALE_USER_DEFAULT,
                  DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr),
            "RecordCount");
        return result.lVal;
    }
};

inline constexpr int k_records = 1'000'000;

// The record string of `records` records, generated once per size.
inline const com::Bstr& records_bstr(int records)
{
    static int cached_records = -1;
    static com::Bstr cached;
    if (records != cached_records) {
        cached = com::Bstr(record_string(records));
        cached_records = records;
    }
    return cached;
}

inline double thread_cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace tavlo::bench
