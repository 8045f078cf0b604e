/*
 * Keeps the pairs in a vector in order of addition; find and remove scan from the newest pair
 * back, so when one object has several pairs the latest wrapper is the one found. Removal needs
 * both object and wrapper to match, so a wrapper can only remove its own pair.
 */
#include "gerlo/print/wrapper_registry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/base/persistent.h"

namespace tavlo::gerlo {

WrapperRegistry& WrapperRegistry::instance()
{
    // Made on first use and shared by every caller in the process.
    static WrapperRegistry registry;
    return registry;
}

TrwVCL2Dispatch* WrapperRegistry::find(const base::Persistent& object) const
{
    for (auto pair = m_pairs.rbegin(); pair != m_pairs.rend(); ++pair)
        if (pair->first == &object)
            return pair->second;
    return nullptr;
}

void WrapperRegistry::add(const base::Persistent& object, TrwVCL2Dispatch& wrapper)
{
    m_pairs.emplace_back(&object, &wrapper);
}

void WrapperRegistry::remove(const base::Persistent& object, const TrwVCL2Dispatch& wrapper)
{
    const auto found = std::find_if(m_pairs.rbegin(), m_pairs.rend(),
        [&](const auto& pair) { return pair.first == &object && pair.second == &wrapper; });
    if (found == m_pairs.rend())
        throw std::logic_error("WRAPPER DOESN'T EXIST " + std::string(object.class_name()));
    // std::next(found).base() turns the reverse iterator into the forward iterator for the same
    // pair.
    m_pairs.erase(std::next(found).base());
}

} // namespace tavlo::gerlo
