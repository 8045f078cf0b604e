#pragma once
// The windows and controls a script can name. A script object refers to a
// control by a number that is never reused, so an object the script keeps
// after its window is gone finds nothing instead of a stale address. Forms
// the script created are owned here; the forms of others (a message box
// handed to the modal driver) are only named while the host knows they exist.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tavlo::ui {
class Control;
class Form;
}

namespace tavlo::script {

class UiObjectRegistry {
public:
    // Kept below 2^53 so that a script number holds it exactly.
    using Id = std::int64_t;

    UiObjectRegistry();
    ~UiObjectRegistry();
    UiObjectRegistry(const UiObjectRegistry&) = delete;
    UiObjectRegistry& operator=(const UiObjectRegistry&) = delete;

    // Takes ownership of a form the script created.
    ui::Form& adopt(std::unique_ptr<ui::Form> form);
    bool owns(const ui::Form& form) const;
    // The script's forms, in order of creation.
    std::vector<ui::Form*> forms() const;

    // The number of a control (given on first use; the control must be on a form).
    Id id_of(ui::Control& control);
    // The control of a number, or null when it is gone.
    ui::Control* find(Id id) const;

    // Stops naming the form and its controls; returns the numbers that went.
    std::vector<Id> forget(const ui::Form& form);
    // Gives up ownership of one of the script's forms (after forget()).
    std::unique_ptr<ui::Form> release(const ui::Form& form);

private:
    struct Entry {
        ui::Control* control = nullptr;
        const ui::Form* form = nullptr;
    };

    std::unordered_map<Id, Entry> m_entries;
    std::unordered_map<const ui::Control*, Id> m_ids;
    std::vector<std::unique_ptr<ui::Form>> m_forms;
    Id m_next = 1;
};

} // namespace tavlo::script
