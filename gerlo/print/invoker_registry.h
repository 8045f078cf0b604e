#pragma once
// Which invoker class serves which objects: an ordered list of (object
// class, invoker factory) pairs, the most specific class first. It starts
// with one pair, ("TPersistent", TrwInvoke), so every object gets at least
// the basic invoker. User-interface thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/class_info.h"
#include "platform/base/persistent.h"

namespace tavlo::gerlo {

class TrwInvoke;
class TrwVCL2Dispatch;

class InvokerRegistry {
public:
    using Factory
        = std::function<std::unique_ptr<TrwInvoke>(base::Persistent& object, TrwVCL2Dispatch& wrapper)>;

    static InvokerRegistry& instance();

    // Registers the object class with the class registry too, and puts the
    // pair before the first one whose class is an ancestor of it. A class
    // already present keeps its invoker.
    void add(base::ClassInfo object_class, Factory factory);
    void remove(std::string_view class_name);

    // The invoker of the first pair whose class the object's class is or
    // descends from; null when none fits.
    std::unique_ptr<TrwInvoke> create(base::Persistent& object, TrwVCL2Dispatch& wrapper) const;
    // The object classes, in search order.
    std::vector<std::string> class_names() const;

private:
    InvokerRegistry();

    struct Entry {
        std::string class_name;
        Factory factory;
    };
    std::vector<Entry> m_entries;
};

} // namespace tavlo::gerlo
