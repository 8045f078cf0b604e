/*
 * Tests the Component ownership tree. An owner holds its children, destroys them with itself,
 * keeps their names unique ignoring case, and tells them about insertions and removals. Probe
 * writes each notification and its own destruction as text into a shared log, so tests can compare
 * the exact order of events. Avenger destroys a sibling from inside a notification, to show the
 * notification loop survives that. Free notification links let a component that does not own
 * another still hear of its destruction, and each end forgets the link when the other dies first.
 */
#include "platform/base/component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/named_rows.h"

namespace tavlo::base {
namespace {

// Records what it hears and when it dies.
class Probe : public Component {
public:
    // The log is held by reference and is written from the destructor, so each test declares it
    // before any probe that uses it.
    explicit Probe(std::vector<std::string>& log, std::string label = {})
        : m_log(log)
        , m_label(std::move(label))
    { }
    // Runs before the base Component destructor, so "~label" is logged before the base part
    // destroys children or notifies listeners.
    ~Probe() override { m_log.push_back("~" + m_label); }

    std::string_view class_name() const override { return "TProbe"; }

    Component* watched = nullptr;

protected:
    // Calls the base first so its own handling still runs. It then logs "label +name" or "label
    // -name" using the other component's name. When the removed component is the one in watched,
    // it clears the pointer before it can dangle.
    void notification(Component& component, Operation operation) override
    {
        Component::notification(component, operation);
        m_log.push_back(m_label + (operation == Operation::insert ? " +" : " -") + component.name());
        if (operation == Operation::remove && &component == watched)
            watched = nullptr;
    }

private:
    std::vector<std::string>& m_log;
    std::string m_label;
};

// Log expected after the insert notifications are cleared: the owner's destructor body comes
// first, then its children last-created first. Each child's subtree goes before the next sibling,
// which is why b1 comes right after b and before a. b is the second child, so its index is 1.
TEST(Component, OwnerDestroysItsComponentsLastFirst)
{
    std::vector<std::string> log;
    {
        auto owner = std::make_unique<Probe>(log, "owner");
        owner->create_component<Probe>(log, "a");
        auto& b = owner->create_component<Probe>(log, "b");
        b.create_component<Probe>(log, "b1");
        EXPECT_EQ(owner->component_count(), 2u);
        EXPECT_EQ(b.owner(), owner.get());
        EXPECT_EQ(b.component_index(), 1);
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string> { "~owner", "~b", "~b1", "~a" }));
}

struct NameCase {
    const char* name;
    const char* text;
    bool valid;
};

class ComponentName : public testing::TestWithParam<NameCase> { };

// A valid text is stored as given. An invalid one throws invalid_argument with the quoted text in
// the message and keeps the earlier name "Before". The rows show that the empty name is valid and
// that a leading digit, a blank, punctuation and Hangul are not.
TEST_P(ComponentName, MustBeAnIdentifier)
{
    Component component;
    if (GetParam().valid) {
        component.set_name(GetParam().text);
        EXPECT_EQ(component.name(), GetParam().text);
    } else {
        component.set_name("Before");
        try {
            component.set_name(GetParam().text);
            FAIL() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), "'" + std::string(GetParam().text) + "' is not a valid component name");
        }
        EXPECT_EQ(component.name(), "Before");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentName,
    testing::Values(NameCase { "Letters", "cxGrid1", true }, NameCase { "Underscore", "_col_2", true },
        NameCase { "Empty", "", true }, NameCase { "LeadingDigit", "1col", false },
        NameCase { "Blank", "my col", false }, NameCase { "Hangul", "열1", false },
        NameCase { "Punctuation", "col-1", false }),
    tavlo::test::RowName());

// Sibling names clash whatever their case, but a component may re-case its own name.
// find_component also ignores case, and a rename frees the old name for a sibling. An insert whose
// name clashes throws and leaves the unique_ptr still holding the component, with no owner set.
TEST(Component, NamesAreUniqueAmongSiblingsIgnoringCase)
{
    Component owner;
    auto& first = owner.create_component<Component>();
    first.set_name("Column1");
    auto& second = owner.create_component<Component>();
    EXPECT_THROW(second.set_name("COLUMN1"), std::invalid_argument);
    EXPECT_TRUE(second.name().empty());
    first.set_name("column1"); // a change of case is no clash with itself
    EXPECT_EQ(owner.find_component("COLUMN1"), &first);
    first.set_name("Renamed");
    EXPECT_EQ(owner.find_component("column1"), nullptr);
    EXPECT_EQ(owner.find_component("renamed"), &first);
    second.set_name("Column1");
    EXPECT_EQ(owner.find_component("Column1"), &second);

    auto stray = std::make_unique<Component>();
    stray->set_name("Renamed");
    try {
        owner.insert_component(std::move(stray));
        FAIL() << "inserted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "A component named Renamed already exists");
    }
    ASSERT_NE(stray, nullptr) << "the caller keeps a component that was refused";
    EXPECT_EQ(stray->owner(), nullptr);
}

TEST(Component, RemoveHandsOwnershipBackAndDestroyNotifies)
{
    std::vector<std::string> log;
    Probe owner(log, "owner");
    auto& child = owner.create_component<Probe>(log, "child");
    child.set_name("Child");
    auto& other = owner.create_component<Probe>(log, "other");
    log.clear();
    std::unique_ptr<Component> taken = owner.remove_component(child);
    EXPECT_EQ(taken.get(), &child);
    EXPECT_EQ(child.owner(), nullptr);
    EXPECT_EQ(owner.find_component("Child"), nullptr);
    // The owner hears first, then forwards to every component it owns.
    EXPECT_EQ(log, (std::vector<std::string> { "other -Child", "child -Child", "owner -Child" }));
    // A removed component can be adopted by another owner, which becomes its owner().
    Component elsewhere;
    elsewhere.insert_component(std::move(taken));
    EXPECT_EQ(child.owner(), &elsewhere);
    log.clear();
    // destroy_component frees the child at once, so "~other" is the last entry. Asking to destroy
    // a component the owner no longer holds throws invalid_argument.
    owner.destroy_component(other);
    EXPECT_EQ(owner.component_count(), 0u);
    EXPECT_EQ(log.back(), "~other");
    EXPECT_THROW(owner.destroy_component(child), std::invalid_argument);
}

// The log shows "~watched" before "listener -Grid": Probe's destructor body runs before the base
// destructor that notifies, and the name is still readable then. The second case links from the
// other side and still reaches listener. The third shows that removing the link leaves only the
// destructor entry.
TEST(Component, FreeNotificationReportsADestroyedComponentEitherWay)
{
    std::vector<std::string> log;
    Probe listener(log, "listener");
    {
        Probe watched(log, "watched");
        watched.set_name("Grid");
        listener.free_notification(watched);
        listener.watched = &watched;
        log.clear();
    }
    EXPECT_EQ(listener.watched, nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "~watched", "listener -Grid" }));

    // Linked the other way round, the link is mutual.
    auto second = std::make_unique<Probe>(log, "second");
    second->free_notification(listener);
    listener.watched = second.get();
    second.reset();
    EXPECT_EQ(listener.watched, nullptr);

    // An explicit unlink silences it.
    auto third = std::make_unique<Probe>(log, "third");
    listener.free_notification(*third);
    listener.remove_free_notification(*third);
    log.clear();
    third.reset();
    EXPECT_EQ(log, (std::vector<std::string> { "~third" }));
}

// The listener dies while linked, so destroying watched afterwards must log only its own
// destructor and reach no listener.
TEST(Component, ListenerThatDiesFirstIsForgotten)
{
    std::vector<std::string> log;
    auto watched = std::make_unique<Probe>(log, "watched");
    {
        Probe listener(log, "listener");
        listener.free_notification(*watched);
    }
    log.clear();
    watched.reset(); // must not reach the dead listener
    EXPECT_EQ(log, (std::vector<std::string> { "~watched" }));
}

// Destroys its sibling when it hears that a component named "Trigger" goes.
class Avenger : public Component {
public:
    Component* victim = nullptr;

protected:
    // Clears victim before destroying it, so a later notification of the same kind cannot destroy
    // the same object twice. It acts only while it has an owner to destroy through.
    void notification(Component& component, Operation operation) override
    {
        Component::notification(component, operation);
        if (operation == Operation::remove && component.name() == "Trigger" && victim != nullptr
            && owner() != nullptr) {
            Component* target = victim;
            victim = nullptr;
            owner()->destroy_component(*target);
        }
    }
};

// The owner holds four children: the trigger, a plain one, the avenger and the victim. Destroying
// the trigger notifies its siblings, and the avenger destroys the victim during that round,
// leaving 4 − 2 = 2 children.
TEST(Component, HandlersMayDestroyComponentsDuringNotification)
{
    Component owner;
    auto& trigger = owner.create_component<Component>();
    trigger.set_name("Trigger");
    owner.create_component<Component>();
    auto& avenger = owner.create_component<Avenger>();
    auto& victim = owner.create_component<Component>();
    avenger.victim = &victim;
    owner.destroy_component(trigger);
    EXPECT_EQ(owner.component_count(), 2u);
}

// class_name is virtual, so through a base reference the probe reports "TProbe", while a plain
// Component reports "TComponent".
TEST(Component, ReportsItsClassName)
{
    std::vector<std::string> log;
    Probe probe(log);
    const Component& as_base = probe;
    EXPECT_EQ(as_base.class_name(), "TProbe");
    EXPECT_EQ(Component().class_name(), "TComponent");
}

} // namespace
} // namespace tavlo::base
