/*
 * Registers the grid's class name with the class registry when the library loads, together with a
 * table of published properties that late-bound callers read and write through getter and setter
 * pairs. It unregisters the name when the static registration object is destroyed. Most properties
 * bind straight to ui::Control accessors. BorderStyle instead casts the object to GridControl and
 * maps its border flag to an enumeration index. register_grid_classes checks the registry first,
 * so calls after loading leave it unchanged.
 */
#include "platform/grid/grid_classes.h"

#include "platform/base/class_registry.h"
#include "platform/grid/grid_control.h"

namespace tavlo::grid {

namespace {

using base::PropertyInfo;
using base::PropertyValue;

constexpr const char* grid_class = "TcxGrid";

GridControl& as_grid(base::Persistent& object)
{
    // A reference dynamic_cast throws std::bad_cast for an object that is not a GridControl, so
    // the BorderStyle accessors only ever act on a grid.
    return dynamic_cast<GridControl&>(object);
}

const GridControl& as_grid(const base::Persistent& object)
{
    return dynamic_cast<const GridControl&>(object);
}

// The published properties of the grid control: the classic control ones a
// late-bound caller reaches through the object bridge.
std::vector<PropertyInfo> grid_properties()
{
    return {
        PropertyInfo::text("Name", &ui::Control::name, &ui::Control::set_name),
        PropertyInfo::integer("Tag", &ui::Control::tag, &ui::Control::set_tag),
        PropertyInfo::integer("Left", &ui::Control::left, &ui::Control::set_left),
        PropertyInfo::integer("Top", &ui::Control::top, &ui::Control::set_top),
        PropertyInfo::integer("Width", &ui::Control::width, &ui::Control::set_width),
        PropertyInfo::integer("Height", &ui::Control::height, &ui::Control::set_height),
        PropertyInfo::colour("Color", &ui::Control::color, &ui::Control::set_color),
        PropertyInfo::boolean("Visible", &ui::Control::visible, &ui::Control::set_visible),
        PropertyInfo::boolean("Enabled", &ui::Control::enabled, &ui::Control::set_enabled),
        PropertyInfo::boolean("TabStop", &ui::Control::tab_stop, &ui::Control::set_tab_stop),
        // The classic tab order type is the sub-range -1..32767.
        PropertyInfo::integer("TabOrder", &ui::Control::tab_order, &ui::Control::set_tab_order, -1, 32767),
        PropertyInfo::enumeration("BorderStyle", { "cxcbsNone", "cxcbsDefault" },
            PropertyInfo::Getter([](const base::Persistent& object) {
                // The index follows the order of the names listed above: border on gives 1
                // ("cxcbsDefault") and off gives 0 ("cxcbsNone").
                return PropertyValue(static_cast<std::int64_t>(as_grid(object).border() ? 1 : 0));
            }),
            PropertyInfo::Setter([](base::Persistent& object, const PropertyValue& value) {
                // Any nonzero index turns the frame on, so 1 gives true and 0 gives false.
                as_grid(object).set_border(value.to_integer() != 0);
            })),
    };
}

// Registers on load, removes on unload.
struct Registration {
    Registration() { register_grid_classes(); }
    ~Registration() { base::ClassRegistry::instance().unregister_class(grid_class); }
};

// A namespace-scope constant is built during static initialization and destroyed at static
// teardown, and that drives the register and unregister pair.
const Registration registration;

} // namespace

void register_grid_classes()
{
    base::ClassRegistry& registry = base::ClassRegistry::instance();
    // The early return keeps one entry per class name when both the load-time constructor and a
    // later explicit call run.
    if (registry.find(grid_class))
        return;
    registry.register_class(base::ClassInfo(grid_class, "TPersistent", grid_properties()));
}

} // namespace tavlo::grid
