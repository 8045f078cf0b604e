#pragma once
// A creatable class as the type library describes it: name, CLSID, help
// string, the interfaces it implements (the default one first) and the event
// interfaces it raises (IMPLTYPEFLAG_FSOURCE), and its type flags.

#include <mutex>
#include <string>
#include <vector>

#include "platform/com/implemented_interface.h"
#include "platform/com/interface_table.h"

namespace tavlo::com {

class CoclassInfo {
public:
    // The usual shape: one default interface, optionally one default source.
    CoclassInfo(std::string name, const CLSID& clsid, std::string help,
        const InterfaceTable& default_interface, const InterfaceTable* default_source = nullptr,
        WORD type_flags = TYPEFLAG_FCANCREATE);
    CoclassInfo(std::string name, const CLSID& clsid, std::string help,
        std::vector<ImplementedInterface> interfaces, WORD type_flags = TYPEFLAG_FCANCREATE);
    ~CoclassInfo();
    CoclassInfo(const CoclassInfo&) = delete;
    CoclassInfo& operator=(const CoclassInfo&) = delete;

    const std::string& name() const { return m_name; }
    const std::u16string& wide_name() const { return m_wide_name; }
    const CLSID& clsid() const { return m_clsid; }
    const std::string& help() const { return m_help; }
    const std::vector<ImplementedInterface>& interfaces() const { return m_interfaces; }
    WORD type_flags() const { return m_type_flags; }

    const InterfaceTable* default_interface() const;
    const InterfaceTable* default_source() const;

    // The class's type information (TKIND_COCLASS), a new reference.
    ITypeInfo* type_info() const;

private:
    std::string m_name;
    std::u16string m_wide_name;
    CLSID m_clsid;
    std::string m_help;
    std::vector<ImplementedInterface> m_interfaces;
    WORD m_type_flags;
    mutable std::once_flag m_once;
    mutable ITypeInfo* m_type_info = nullptr;
};

} // namespace tavlo::com
