/*
 * Keeps a registry in memory as a sorted map from each key's lower-cased path to its first-written
 * spelling and its ordered list of named string values, and reads and writes it as .reg-style
 * text. open reads the file and hands the text to parse, which builds keys and values line by
 * line, and every lookup folds the key path the same way. Because the map is sorted, the keys
 * below a path form one range starting at the path plus a backslash, which key_exists, delete_tree
 * and subkeys walk. write_file puts text() into a temporary file and renames it into place, while
 * writers hold FileLock on a separate ".lock" file.
 */
#include "platform/com/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/com/com_error.h"
#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::com {

namespace {

// Empty components would make two spellings of one key.
bool valid_key_path(std::string_view path)
{
    // Rejects an empty component at either end, e.g. "\CLSID" or "CLSID\"; the doubled-backslash
    // test below catches one in the middle.
    if (path.empty() || path.front() == '\\' || path.back() == '\\')
        return false;
    if (path.find("\\\\") != std::string_view::npos)
        return false;
    // Line breaks would split the written [key] line, and brackets are kept out so a path never
    // holds the delimiters of its own section line.
    for (char c : path)
        if (c == '\n' || c == '\r' || c == '[' || c == ']')
            return false;
    return true;
}

void check_key_path(std::string_view path)
{
    if (!valid_key_path(path))
        throw ComError(E_INVALIDARG, "Invalid registry key name \"" + std::string(path) + "\"");
}

std::string quote_text(std::string_view text)
{
    std::string result = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            result += "\\\\";
            break;
        case '"':
            result += "\\\"";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        default:
            result += c;
        }
    }
    result += '"';
    return result;
}

// Lines may end in CR LF.
std::string_view trimmed(std::string_view line)
{
    return text::trim_end(text::trim_start(line, text::spaces_and_tabs), " \t\r");
}

// Reads a quoted string at the start of text; returns the rest or nothing.
std::optional<std::string_view> read_quoted(std::string_view text, std::string& out, std::string& error)
{
    if (text.empty() || text.front() != '"') {
        error = "expected a quoted string";
        return std::nullopt;
    }
    out.clear();
    // Scans from just past the opening quote and stops at the first quote no backslash escapes,
    // e.g. for "a\"b"=x it leaves a"b in out and returns =x.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return text.substr(i + 1);
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            break;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            error = std::string("unknown escape \\") + text[i];
            return std::nullopt;
        }
    }
    error = "missing closing quote";
    return std::nullopt;
}

// Serializes writers of one registry file across processes.
class FileLock {
public:
    // Locks a separate ".lock" file rather than the registry file, because write_file replaces the
    // registry file by rename and a lock on the old file would not cover its replacement.
    explicit FileLock(const std::filesystem::path& file)
    {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        const std::string lock_name = file.string() + ".lock";
        m_fd = ::open(lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0)
            throw ComError(REGDB_E_WRITEREGDB,
                "Cannot lock the registry file \"" + file.string() + "\": " + std::strerror(errno));
        // Waits for any other holder; a wait cut short by a signal (EINTR) is retried, and any
        // other failure closes the descriptor here because no destructor runs for a constructor
        // that throws.
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                ::close(m_fd);
                throw ComError(REGDB_E_WRITEREGDB,
                    "Cannot lock the registry file \"" + file.string() + "\": " + std::strerror(error));
            }
        }
    }
    ~FileLock()
    {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace

// An unopenable file counts as an empty registry only when exists() reports it absent without
// error; otherwise it throws. Both successful paths set m_file so save() writes back here.
RegistryStore RegistryStore::open(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code error;
        if (!std::filesystem::exists(file, error) && !error) {
            RegistryStore empty;
            empty.m_file = file;
            return empty;
        }
        throw ComError(REGDB_E_READREGDB, "Cannot read the registry file \"" + file.string() + "\"");
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw ComError(REGDB_E_READREGDB, "Cannot read the registry file \"" + file.string() + "\"");
    RegistryStore store = parse(content.str(), file.string());
    store.m_file = file;
    return store;
}

RegistryStore RegistryStore::parse(std::string_view text, const std::string& source)
{
    RegistryStore store;
    Key* current = nullptr;
    int line_number = 0;
    auto fail = [&](const std::string& reason) {
        throw ComError(REGDB_E_READREGDB,
            "Malformed registry file \"" + source + "\", line " + std::to_string(line_number) + ": "
                + reason);
    };
    // Each pass takes one line up to '\n', or the rest when the last line has none; line_number
    // counts blank and comment lines too, so errors name the line as an editor would.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line_number;

        if (line.empty() || line.front() == ';')
            continue;
        if (!current && (line == "Windows Registry Editor Version 5.00" || line == "REGEDIT4"))
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                fail("a key line must end with ']'");
            const std::string_view path = line.substr(1, line.size() - 2);
            if (!path.empty() && path.front() == '-')
                fail("removing keys is not supported");
            if (!valid_key_path(path))
                fail("invalid key name \"" + std::string(path) + "\"");
            // A section repeated later, in any letter case, reopens the same Key, so its values
            // join or replace those read before.
            current = &store.key_for_write(path);
            continue;
        }
        if (line.front() != '@' && line.front() != '"')
            fail("expected a [key] line or a value");
        if (!current)
            fail("a value before the first key");
        std::string name;
        std::string error;
        std::string_view rest = line;
        if (rest.front() == '@') {
            rest.remove_prefix(1);
        } else {
            auto after = read_quoted(rest, name, error);
            if (!after)
                fail("value name: " + error);
            rest = *after;
        }
        rest = trimmed(rest);
        if (rest.empty() || rest.front() != '=')
            fail("expected '=' after the value name");
        rest = trimmed(rest.substr(1));
        if (rest.empty() || rest.front() != '"')
            fail("only quoted string values are supported");
        std::string data;
        auto after = read_quoted(rest, data, error);
        if (!after)
            fail("value: " + error);
        if (!trimmed(*after).empty())
            fail("unexpected text after the value");
        // A name already present, compared ignoring case, gets the new data instead of a second
        // entry: "A"="1" then "a"="2" leaves one value A with data 2.
        bool replaced = false;
        for (Value& existing : current->values) {
            if (text::same_text_ignoring_case(existing.name, name)) {
                existing.data = data;
                replaced = true;
            }
        }
        if (!replaced)
            current->values.push_back({ name, data });
    }
    return store;
}

void RegistryStore::update(
    const std::filesystem::path& file, const std::function<void(RegistryStore&)>& change)
{
    // The lock is taken before loading so no other writer can save between this read and the
    // write; if change throws, write_file is never reached and the lock is released during
    // unwinding.
    FileLock lock(file);
    RegistryStore store = open(file);
    change(store);
    store.write_file(file);
}

RegistryStore::Key& RegistryStore::key_for_write(std::string_view key)
{
    check_key_path(key);
    // The folded path is the map key while path keeps the first spelling: creating
    // HKEY_CLASSES_ROOT\Foo and later hkey_classes_root\FOO keeps HKEY_CLASSES_ROOT\Foo. Keys
    // above it get no entry of their own.
    auto [it, inserted] = m_keys.try_emplace(text::lower_ascii(key));
    if (inserted)
        it->second.path = std::string(key);
    return it->second;
}

const RegistryStore::Key* RegistryStore::find(std::string_view key) const
{
    auto it = m_keys.find(text::lower_ascii(key));
    return it == m_keys.end() ? nullptr : &it->second;
}

std::optional<std::string> RegistryStore::value(std::string_view key, std::string_view name) const
{
    if (const Key* found = find(key))
        for (const Value& value : found->values)
            if (text::same_text_ignoring_case(value.name, name))
                return value.data;
    return std::nullopt;
}

std::vector<std::string> RegistryStore::value_names(std::string_view key) const
{
    std::vector<std::string> names;
    if (const Key* found = find(key))
        for (const Value& value : found->values)
            names.push_back(value.name);
    return names;
}

void RegistryStore::set_value(std::string_view key, std::string_view name, std::string_view data)
{
    Key& target = key_for_write(key);
    for (Value& value : target.values) {
        if (text::same_text_ignoring_case(value.name, name)) {
            value.data = std::string(data);
            return;
        }
    }
    Value value { std::string(name), std::string(data) };
    // The default value is written first, as registry exports do.
    if (name.empty())
        target.values.insert(target.values.begin(), std::move(value));
    else
        target.values.push_back(std::move(value));
}

bool RegistryStore::delete_value(std::string_view key, std::string_view name)
{
    // Removing the last value leaves the key itself, which is still saved as an empty section.
    auto it = m_keys.find(text::lower_ascii(key));
    if (it == m_keys.end())
        return false;
    auto& values = it->second.values;
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (text::same_text_ignoring_case(value->name, name)) {
            values.erase(value);
            return true;
        }
    }
    return false;
}

void RegistryStore::create_key(std::string_view key)
{
    key_for_write(key);
}

bool RegistryStore::key_exists(std::string_view key) const
{
    const std::string folded_key = text::lower_ascii(key);
    if (m_keys.count(folded_key))
        return true;
    const std::string prefix = folded_key + '\\';
    auto below = m_keys.lower_bound(prefix);
    return below != m_keys.end() && below->first.compare(0, prefix.size(), prefix) == 0;
}

bool RegistryStore::delete_tree(std::string_view key)
{
    const std::string folded_key = text::lower_ascii(key);
    bool removed = m_keys.erase(folded_key) > 0;
    const std::string prefix = folded_key + '\\';
    auto it = m_keys.lower_bound(prefix);
    while (it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0) {
        it = m_keys.erase(it);
        removed = true;
    }
    return removed;
}

// Walks the entries below key in sorted order and takes the first component after the prefix,
// skipping it when it repeats the previous entry's, e.g. a\b, a\b\c and a\d below a give b and d.
// ASCII folding keeps lengths, so offsets in the folded path cut the same component from the
// stored spelling.
std::vector<std::string> RegistryStore::subkeys(std::string_view key) const
{
    const std::string prefix = text::lower_ascii(key) + '\\';
    std::vector<std::string> names;
    std::string last_folded;
    for (auto it = m_keys.lower_bound(prefix);
         it != m_keys.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        const std::size_t end = it->first.find('\\', prefix.size());
        const std::size_t length = (end == std::string::npos ? it->first.size() : end) - prefix.size();
        std::string child_folded = it->first.substr(prefix.size(), length);
        if (!names.empty() && child_folded == last_folded)
            continue;
        names.push_back(it->second.path.substr(prefix.size(), length));
        last_folded = std::move(child_folded);
    }
    return names;
}

std::string RegistryStore::text() const
{
    // Sections come out in folded-path order, each after a blank line, with values in stored order
    // and the default value written as @.
    std::string out = "Windows Registry Editor Version 5.00\n";
    for (const auto& [folded_path, key] : m_keys) {
        out += "\n[" + key.path + "]\n";
        for (const Value& value : key.values) {
            out += value.name.empty() ? std::string("@") : quote_text(value.name);
            out += '=';
            out += quote_text(value.data);
            out += '\n';
        }
    }
    return out;
}

void RegistryStore::save() const
{
    if (m_file.empty())
        throw ComError(E_UNEXPECTED, "This registry was not opened from a file");
    FileLock lock(m_file);
    write_file(m_file);
}

void RegistryStore::write_file(const std::filesystem::path& file) const
{
    auto fail = [&](const std::string& what, int error) {
        throw ComError(REGDB_E_WRITEREGDB,
            "Cannot write the registry file \"" + file.string() + "\": " + what + ": "
                + std::strerror(error));
    };
    // The temporary file sits beside the target so rename stays within one file system and swaps
    // the file in one step: readers see either the old text or the new, never a part.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail("creating a temporary file", errno);
    const std::string content = text();
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop resumes from written; EINTR retries the
    // same chunk.
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            fail("writing", error);
        }
        written += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    // The fchmod above widens mkstemp's owner-only permissions to the usual ones; fsync makes the
    // content durable before the rename publishes it, and its errno is kept because close may
    // overwrite it.
    const bool synced = ::fsync(fd) == 0;
    const int sync_error = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const int error = synced ? errno : sync_error;
        ::unlink(temporary.c_str());
        fail("flushing", error);
    }
    // If the rename fails, the old file is untouched and only the temporary one is removed.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("replacing", error);
    }
}

} // namespace tavlo::com
