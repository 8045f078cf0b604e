#pragma once
// What registration needs of a registry: string values under backslash
// separated key paths that start with the root's name
// ("HKEY_CLASSES_ROOT\CLSID\{...}"), names compared ignoring case, the empty
// value name for a key's default value; all texts in UTF-8. The registry
// file (RegistryStore) and the system's registry on Windows implement it.
// A failed change throws ComError.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::com {

class RegistryEditor {
public:
    // The value, or nothing when the key or the value does not exist.
    virtual std::optional<std::string> value(std::string_view key, std::string_view name = {}) const = 0;
    virtual std::vector<std::string> value_names(std::string_view key) const = 0;
    // Creates the key (and the keys above it) when needed.
    virtual void set_value(std::string_view key, std::string_view name, std::string_view data) = 0;
    virtual void create_key(std::string_view key) = 0;
    // Removes the key, its values and every key below it; false when there was none.
    virtual bool delete_tree(std::string_view key) = 0;
    // Names of the keys directly below key.
    virtual std::vector<std::string> subkeys(std::string_view key) const = 0;

protected:
    ~RegistryEditor() = default;
};

} // namespace tavlo::com
