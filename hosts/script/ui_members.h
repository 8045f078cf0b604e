#pragma once
// The members of TavloUI's script objects, one table for every kind of
// control: properties (a getter and, when writable, a setter) and methods.
// Names are matched ignoring case, as automation objects match them.

#include <duktape.h>

#include <string>
#include <string_view>

namespace tavlo::ui {
class Control;
}

namespace tavlo::script {

class ScriptUi;

// Kinds of script object, as bits so that a member can serve several.
enum UiKind : unsigned {
    ukForm = 1u << 0,
    ukLabel = 1u << 1,
    ukEdit = 1u << 2,
    ukButton = 1u << 3,
    ukListBox = 1u << 4,
    ukCheckBox = 1u << 5,
    ukImage = 1u << 6,
    ukPanel = 1u << 7,
    ukSite = 1u << 8,
    ukOther = 1u << 9,
    // The TavloUI object itself.
    ukGlobal = 1u << 10,
};
inline constexpr unsigned ukControls
    = ukForm | ukLabel | ukEdit | ukButton | ukListBox | ukCheckBox | ukImage | ukPanel | ukSite | ukOther;

// One access to a member. For a property setter the new value is at
// `value`; a method's arguments are at 0 .. count - 1.
struct UiMemberCall {
    duk_context* ctx;
    ScriptUi& ui;
    // Null for the TavloUI object.
    ui::Control* control;
    duk_idx_t value;
    duk_idx_t count;
};

struct UiMember {
    const char* name;
    unsigned kinds;
    // A property: get pushes its value; set (null when read-only) reads it.
    void (*get)(UiMemberCall& call);
    void (*set)(UiMemberCall& call);
    // A method: returns how many values it pushed (0 or 1).
    duk_ret_t (*method)(UiMemberCall& call);
};

class UiMembers {
public:
    static unsigned kind_of(const ui::Control& control);
    // The member of that name for the kind, or null.
    static const UiMember* find(unsigned kind, std::string_view name);
    static const UiMember& at(int index);
    static int index_of(const UiMember& member);
};

} // namespace tavlo::script
