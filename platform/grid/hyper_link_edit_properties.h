#pragma once

#include <string>

#include "platform/grid/text_edit_properties.h"
#include "platform/ui/color.h"

namespace tavlo::grid {

// A hyperlink editor ("TcxHyperLinkEditProperties"): the cell shows its text
// as a link. With auto complete, a typed address without a scheme gets the
// prefix ("www.example.com" becomes "http://www.example.com").
class HyperLinkEditProperties : public TextEditProperties {
public:
    HyperLinkEditProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::HyperLink; }
    std::unique_ptr<EditProperties> clone() const override;

    Value parse_edit_text(std::string_view text) const override;
    // The address a cell showing `text` opens: with auto complete, an
    // address without a scheme gets the prefix; blank text opens nothing.
    std::string link_for(std::string_view text) const override;

    ui::Colour link_color() const { return m_link_color; }
    void set_link_color(ui::Colour color);
    const std::string& prefix() const { return m_prefix; }
    void set_prefix(const std::string& prefix);
    // The link opens on a single click instead of a double click.
    bool single_click() const { return m_single_click; }
    bool opens_link(bool single_click) const override { return single_click == m_single_click; }
    void set_single_click(bool value);
    bool auto_complete() const { return m_auto_complete; }
    void set_auto_complete(bool value);

private:
    HyperLinkEditProperties(const HyperLinkEditProperties& other) = default;

    ui::Colour m_link_color = ui::clBlue;
    std::string m_prefix = "http://";
    bool m_single_click = false;
    bool m_auto_complete = true;
};

} // namespace tavlo::grid
