#pragma once
// The system's registry on Windows (Windows builds only), below the root keys
// HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_USERS.
// Values are written as REG_SZ; a value of another type reads as missing.
// A failing call throws std::system_error carrying the system's error code.
// Each call opens and closes its keys: registration writes a few dozen
// values once, so nothing is cached.

#include "platform/com/registry_editor.h"

namespace tavlo::com {

class SystemRegistry final : public RegistryEditor {
public:
    std::optional<std::string> value(std::string_view key, std::string_view name = {}) const override;
    std::vector<std::string> value_names(std::string_view key) const override;
    void set_value(std::string_view key, std::string_view name, std::string_view data) override;
    void create_key(std::string_view key) override;
    bool delete_tree(std::string_view key) override;
    std::vector<std::string> subkeys(std::string_view key) const override;
};

} // namespace tavlo::com
