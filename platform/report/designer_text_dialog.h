#pragma once
// The small dialog that edits a memo's text. The edit box is one line: line
// breaks show as "¶" and come back as line breaks ("\r\n" as it was
// written, or "\n").
#include <string>

#include "platform/ui/form.h"

namespace tavlo::ui {
class Edit;
}

namespace tavlo::report {

class DesignerTextDialog : public ui::Form {
public:
    explicit DesignerTextDialog(const std::string& text);

    ui::Edit& edit() const { return *m_edit; }
    // The text as the memo takes it.
    std::string text() const;

    static std::string to_line(const std::string& text);
    static std::string from_line(const std::string& line, bool crlf);

private:
    ui::Edit* m_edit = nullptr;
    bool m_crlf = false;
};

} // namespace tavlo::report
