/*
 * Describes a creatable class and builds its coclass type information lazily, once. One cached
 * reference is kept and released by the destructor. The short constructor turns a default
 * interface and an optional default source into the list form, flagged FDEFAULT and
 * FDEFAULT|FSOURCE.
 */
#include "platform/com/coclass_info.h"

#include "platform/com/coclass_type_info.h"
#include "platform/com/text_conversion.h"

namespace tavlo::com {

namespace {

std::vector<ImplementedInterface> usual_interfaces(
    const InterfaceTable& default_interface, const InterfaceTable* default_source)
{
    std::vector<ImplementedInterface> interfaces { { &default_interface, IMPLTYPEFLAG_FDEFAULT } };
    if (default_source)
        interfaces.push_back({ default_source, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE });
    return interfaces;
}

} // namespace

CoclassInfo::CoclassInfo(std::string name, const CLSID& clsid, std::string help,
    const InterfaceTable& default_interface, const InterfaceTable* default_source, WORD type_flags)
    : CoclassInfo(std::move(name), clsid, std::move(help),
        usual_interfaces(default_interface, default_source), type_flags)
{ }

CoclassInfo::CoclassInfo(std::string name, const CLSID& clsid, std::string help,
    std::vector<ImplementedInterface> interfaces, WORD type_flags)
    : m_name(std::move(name))
    , m_wide_name(utf8_to_utf16(m_name))
    , m_clsid(clsid)
    , m_help(std::move(help))
    , m_interfaces(std::move(interfaces))
    , m_type_flags(type_flags)
{ }

CoclassInfo::~CoclassInfo()
{
    if (m_type_info)
        m_type_info->Release();
}

const InterfaceTable* CoclassInfo::default_interface() const
{
    // The first entry flagged default without source wins. With none, the first entry is used, and
    // an empty list gives null.
    for (const ImplementedInterface& item : m_interfaces)
        if ((item.flags & IMPLTYPEFLAG_FDEFAULT) && !(item.flags & IMPLTYPEFLAG_FSOURCE))
            return item.table;
    return m_interfaces.empty() ? nullptr : m_interfaces.front().table;
}

const InterfaceTable* CoclassInfo::default_source() const
{
    // Only an entry flagged both default and source counts; there is no fallback.
    for (const ImplementedInterface& item : m_interfaces)
        if ((item.flags & IMPLTYPEFLAG_FDEFAULT) && (item.flags & IMPLTYPEFLAG_FSOURCE))
            return item.table;
    return nullptr;
}

ITypeInfo* CoclassInfo::type_info() const
{
    // call_once ensures concurrent first calls build the type information once. Each call adds a
    // reference for the caller. The type information refers back to this object, which must
    // outlive it.
    std::call_once(m_once, [this] { m_type_info = CoclassTypeInfo::create(*this); });
    m_type_info->AddRef();
    return m_type_info;
}

} // namespace tavlo::com
