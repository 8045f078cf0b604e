#pragma once
// The process's (object, wrapper) pairs, so that one native object has at
// most one live wrapper. It holds no references: a wrapper adds its pair when
// it is made and removes it when it dies or its object does. User-interface
// thread only.

#include <cstddef>
#include <utility>
#include <vector>

namespace tavlo::base {
class Persistent;
}

namespace tavlo::gerlo {

class TrwVCL2Dispatch;

class WrapperRegistry {
public:
    static WrapperRegistry& instance();

    // The object's wrapper, searched from the latest pair back; nullptr when none.
    TrwVCL2Dispatch* find(const base::Persistent& object) const;
    void add(const base::Persistent& object, TrwVCL2Dispatch& wrapper);
    // Removes the pair; a missing pair is a broken bridge and throws
    // std::logic_error "WRAPPER DOESN'T EXIST " + the object's class name.
    void remove(const base::Persistent& object, const TrwVCL2Dispatch& wrapper);
    std::size_t size() const { return m_pairs.size(); }

private:
    WrapperRegistry() = default;

    std::vector<std::pair<const base::Persistent*, TrwVCL2Dispatch*>> m_pairs;
};

} // namespace tavlo::gerlo
