#pragma once
// The page settings dialog: paper size from the printer's list (or a size of
// one's own), orientation and the four margins, all in centimetres, on one
// page's settings. OK writes them back; Cancel leaves them.

#include "platform/report/page_setup.h"
#include "platform/ui/form.h"

namespace tavlo::ui {
class ComboBox;
class Edit;
class Image;
class RadioButton;
}

namespace tavlo::karvo {

class TPrintSettingsForm : public ui::Form {
public:
    // The dialog edits `page`, which must outlive it.
    explicit TPrintSettingsForm(report::PageSetup& page);
    ~TPrintSettingsForm() override;

    // Fills the fields from the page and shows the dialog modally; true when
    // it closed with OK (the page then holds the new settings).
    bool execute();

    ui::ComboBox& size_box() { return *m_size; }
    ui::Edit& edit(std::string_view name) const;
    ui::RadioButton& portrait() { return *m_portrait; }
    ui::RadioButton& landscape() { return *m_landscape; }

    // Fills the fields from the page (what execute does before showing).
    void load_page();
    // The size fields after a choice of paper or orientation.
    void size_changed();
    // Reads every field and, only when all are numbers, writes the page.
    // Throws std::invalid_argument naming the first bad field's text.
    void store_page();

private:
    report::Orientation orientation() const;
    void show_orientation_picture();

    report::PageSetup& m_page;
    bool m_updating = false;
    ui::ComboBox* m_size = nullptr;
    ui::RadioButton* m_portrait = nullptr;
    ui::RadioButton* m_landscape = nullptr;
    ui::Image* m_portrait_picture = nullptr;
    ui::Image* m_landscape_picture = nullptr;
};

} // namespace tavlo::karvo
