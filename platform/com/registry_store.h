#pragma once
// The registry file: keys and string values kept in a text file in the manner
// of a .reg export, e.g.
//
//     [HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32]
//     @="/opt/tavlo/lib/libgerlo.so"
//     "ThreadingModel"="Apartment"
//
// Key paths are backslash-separated and compare ignoring ASCII case, as do
// value names; the empty value name is the key's default value ("@"). A key
// exists when it was created or set, or when a key below it exists.
//
// Values inside quotes escape a backslash and a quote with a backslash, and a
// line break as \n or \r. Lines starting with ';' are comments.
//
// Saving writes a temporary file and renames it over the old one, under an
// advisory lock on "<file>.lock" that every writer takes, so readers never see
// half a file and concurrent writers never interleave. Use update() for
// read-modify-write, which holds the lock across the whole change.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/registry_editor.h"

namespace tavlo::com {

class RegistryStore final : public RegistryEditor {
public:
    // An empty registry not tied to a file.
    RegistryStore() = default;

    // Loads a registry file; a missing file is an empty registry. A malformed
    // or unreadable file throws ComError(REGDB_E_READREGDB) naming the file and
    // the line.
    static RegistryStore open(const std::filesystem::path& file);

    // Parses registry text; source names the text in error messages.
    static RegistryStore parse(std::string_view text, const std::string& source);

    // Locks the file against other writers, loads it, applies change and saves
    // it. When change throws, the file stays as it was.
    static void update(const std::filesystem::path& file, const std::function<void(RegistryStore&)>& change);

    // The value, or nothing when the key or the value does not exist.
    std::optional<std::string> value(std::string_view key, std::string_view name = {}) const override;
    std::vector<std::string> value_names(std::string_view key) const override;
    // Creates the key when needed. Throws ComError(E_INVALIDARG) for a bad key path.
    void set_value(std::string_view key, std::string_view name, std::string_view data) override;
    bool delete_value(std::string_view key, std::string_view name);

    void create_key(std::string_view key) override;
    bool key_exists(std::string_view key) const;
    // Removes the key, its values and every key below it; false when there was none.
    bool delete_tree(std::string_view key) override;
    // Names of the keys directly below key, as written, in a stable order.
    std::vector<std::string> subkeys(std::string_view key) const override;

    // The file's text for this registry.
    std::string text() const;

    // Saves to the file it was opened from (atomic, locked).
    void save() const;
    const std::filesystem::path& file() const { return m_file; }

private:
    struct Value {
        std::string name;
        std::string data;
    };
    struct Key {
        std::string path;
        std::vector<Value> values;
    };

    Key& key_for_write(std::string_view key);
    const Key* find(std::string_view key) const;
    void write_file(const std::filesystem::path& file) const;

    std::filesystem::path m_file;
    // By case-folded path, so that a key's subtree is one contiguous range.
    std::map<std::string, Key> m_keys;
};

} // namespace tavlo::com
