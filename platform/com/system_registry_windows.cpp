/*
 * Implements RegistryEditor over the Win32 registry. Each key path is UTF-8 text that starts with
 * a root key name. split turns it into a predefined root handle and a wide path below that root,
 * and an OpenKey holds the opened handle for a single call, closing it on scope exit. Readers
 * return nothing or empty lists when a key or value is missing. Any other failing status is thrown
 * by fail as a std::system_error.
 */
#include "platform/com/system_registry.h"

#include <windows.h>

#include <string>
#include <system_error>
#include <utility>

namespace tavlo::com {

namespace {

// Converts in two passes: the first call, with no buffer, measures the length and the second fills
// the string. The explicit size means the input needs no NUL and the output gets none. Empty text
// skips both calls.
std::wstring widen(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string narrow(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The std::system_category code keeps the raw LSTATUS, and the message quotes the key that failed.
[[noreturn]] void fail(LSTATUS status, const char* what, std::string_view key)
{
    throw std::system_error(static_cast<int>(status), std::system_category(),
        std::string(what) + " \"" + std::string(key) + "\"");
}

// "HKEY_CLASSES_ROOT\CLSID\{...}": the root key and the path below it.
std::pair<HKEY, std::wstring> split(std::string_view key)
{
    static const std::pair<std::string_view, HKEY> roots[] = {
        { "HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT },
        { "HKEY_CURRENT_USER", HKEY_CURRENT_USER },
        { "HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE },
        { "HKEY_USERS", HKEY_USERS },
    };
    // Without a backslash, substr takes the whole text as the root name and the path is empty,
    // meaning the root key itself. "hkey_classes_root\CLSID" matches too, since the comparison
    // ignores case. An unknown root name throws ERROR_INVALID_PARAMETER.
    const std::size_t slash = key.find('\\');
    const std::string_view root = key.substr(0, slash);
    for (const auto& [name, handle] : roots)
        if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.data(), static_cast<int>(name.size()),
                root.data(), static_cast<int>(root.size()))
            == CSTR_EQUAL)
            return { handle,
                slash == std::string_view::npos ? std::wstring() : widen(key.substr(slash + 1)) };
    fail(ERROR_INVALID_PARAMETER, "Not a registry root key in", key);
}

// An open key, closed when it goes.
class OpenKey {
public:
    // Opens an existing key; false when there is none.
    bool open(std::string_view key, REGSAM access)
    {
        const auto [root, path] = split(key);
        // A missing key is reported as false rather than thrown, which lets the readers answer
        // "absent".
        const LSTATUS status = RegOpenKeyExW(root, path.c_str(), 0, access, &m_key);
        if (status == ERROR_FILE_NOT_FOUND)
            return false;
        if (status != ERROR_SUCCESS)
            fail(status, "Cannot open the registry key", key);
        return true;
    }
    // Opens the key, creating it and the keys above it when needed.
    void create(std::string_view key, REGSAM access)
    {
        const auto [root, path] = split(key);
        // Missing keys along the path are created too, so set_value never needs its parent keys to
        // exist first.
        const LSTATUS status = RegCreateKeyExW(
            root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &m_key, nullptr);
        if (status != ERROR_SUCCESS)
            fail(status, "Cannot create the registry key", key);
    }
    ~OpenKey()
    {
        // Closes only a handle that open or create actually obtained.
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

// An empty name reads the key's default value.
std::optional<std::string> SystemRegistry::value(std::string_view key, std::string_view name) const
{
    OpenKey open;
    if (!open.open(key, KEY_QUERY_VALUE))
        return std::nullopt;
    const std::wstring value_name = widen(name);
    DWORD size = 0;
    // The first call, with no buffer, asks for the size in bytes including the terminator.
    // RRF_RT_REG_SZ restricts the type, so a value of another type fails with
    // ERROR_UNSUPPORTED_TYPE and reads as missing.
    LSTATUS status
        = RegGetValueW(open.get(), nullptr, value_name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND || status == ERROR_UNSUPPORTED_TYPE)
        return std::nullopt;
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot read a value of the registry key", key);
    std::wstring data(size / sizeof(wchar_t), L'\0');
    status
        = RegGetValueW(open.get(), nullptr, value_name.c_str(), RRF_RT_REG_SZ, nullptr, data.data(), &size);
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot read a value of the registry key", key);
    // size counts the terminating NUL.
    data.resize(size / sizeof(wchar_t) > 0 ? size / sizeof(wchar_t) - 1 : 0);
    // The terminator is trimmed from the count before this conversion: "abc" gives a size of 8
    // bytes, which is 4 characters, resized to 3.
    return narrow(data);
}

std::vector<std::string> SystemRegistry::value_names(std::string_view key) const
{
    OpenKey open;
    std::vector<std::string> names;
    if (!open.open(key, KEY_QUERY_VALUE))
        return names;
    // The longest name length is in characters and excludes the NUL, so the buffer gets one more.
    DWORD longest = 0;
    LSTATUS status = RegQueryInfoKeyW(open.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, &longest, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot read the registry key", key);
    std::wstring buffer(longest + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // length goes in as the buffer size and comes back as the number of characters copied,
        // without the NUL. It must be reset before each call.
        DWORD length = static_cast<DWORD>(buffer.size());
        status = RegEnumValueW(open.get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
        // Values are enumerated by index from 0 until the registry reports there are no more.
        if (status == ERROR_NO_MORE_ITEMS)
            return names;
        if (status != ERROR_SUCCESS)
            fail(status, "Cannot list the values of the registry key", key);
        names.push_back(narrow(std::wstring_view(buffer.data(), length)));
    }
}

void SystemRegistry::set_value(std::string_view key, std::string_view name, std::string_view data)
{
    OpenKey open;
    open.create(key, KEY_SET_VALUE);
    const std::wstring value_name = widen(name);
    const std::wstring text = widen(data);
    // The byte count includes the terminator: "0" is written as 4 bytes.
    const LSTATUS status = RegSetValueExW(open.get(), value_name.c_str(), 0, REG_SZ,
        reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot write a value of the registry key", key);
}

void SystemRegistry::create_key(std::string_view key)
{
    OpenKey open;
    // Creating the key is the whole effect; the handle closes at once. This is used for keys such
    // as Control, which holds no values.
    open.create(key, KEY_QUERY_VALUE);
}

bool SystemRegistry::delete_tree(std::string_view key)
{
    {
        // The probe gets its own scope, so its handle is closed before the tree is deleted. A
        // missing key returns false without error.
        OpenKey open;
        if (!open.open(key, KEY_QUERY_VALUE))
            return false;
    }
    const auto [root, path] = split(key);
    // An empty path would name a root key, which is refused even though the probe succeeded.
    if (path.empty())
        fail(ERROR_INVALID_PARAMETER, "A root key cannot be removed:", key);
    // With a key name, RegDeleteTreeW removes the key itself too.
    const LSTATUS status = RegDeleteTreeW(root, path.c_str());
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot remove the registry key", key);
    return true;
}

std::vector<std::string> SystemRegistry::subkeys(std::string_view key) const
{
    OpenKey open;
    std::vector<std::string> names;
    // Follows the same measure-then-enumerate pattern as value_names, using the longest subkey
    // name length instead.
    if (!open.open(key, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE))
        return names;
    DWORD longest = 0;
    LSTATUS status = RegQueryInfoKeyW(open.get(), nullptr, nullptr, nullptr, nullptr, &longest, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS)
        fail(status, "Cannot read the registry key", key);
    std::wstring buffer(longest + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(buffer.size());
        status = RegEnumKeyExW(open.get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return names;
        if (status != ERROR_SUCCESS)
            fail(status, "Cannot list the keys below the registry key", key);
        names.push_back(narrow(std::wstring_view(buffer.data(), length)));
    }
}

} // namespace tavlo::com
