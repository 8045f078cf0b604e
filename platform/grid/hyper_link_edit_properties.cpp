/*
 * Hyperlink editor settings: the text a user types, or a cell shows, becomes the address a link
 * opens. While auto complete is on, an address with no scheme gets the prefix in front. Colour,
 * prefix, click mode and auto complete are kept here, and each setter goes through update.
 */
#include "platform/grid/hyper_link_edit_properties.h"

#include "platform/text/ascii_case.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view HyperLinkEditProperties::class_name() const
{
    return "TcxHyperLinkEditProperties";
}

std::unique_ptr<EditProperties> HyperLinkEditProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new HyperLinkEditProperties(*this));
}

Value HyperLinkEditProperties::parse_edit_text(std::string_view text) const
{
    std::string link(text);
    // A scheme ("http:", "mailto:") means the user wrote the whole address.
    if (m_auto_complete && !text::trim_blanks(link).empty() && link.find(':') == std::string::npos
        && !text::starts_with_ignoring_case(link, m_prefix))
        link = m_prefix + link;
    check_length(link);
    return Value::from_text(std::move(link));
}

std::string HyperLinkEditProperties::link_for(std::string_view text) const
{
    // Trimming comes first, so blank text returns empty before the prefix rule is tried.
    std::string link(text::trim_blanks(text));
    if (link.empty())
        return link;
    // A scheme ("http:", "mailto:") means the whole address was written.
    if (m_auto_complete && link.find(':') == std::string::npos
        && !text::starts_with_ignoring_case(link, m_prefix))
        link = m_prefix + link;
    return link;
}

void HyperLinkEditProperties::set_link_color(ui::Colour color)
{
    update(m_link_color, color);
}

void HyperLinkEditProperties::set_prefix(const std::string& prefix)
{
    update(m_prefix, prefix);
}

void HyperLinkEditProperties::set_single_click(bool value)
{
    update(m_single_click, value);
}

void HyperLinkEditProperties::set_auto_complete(bool value)
{
    update(m_auto_complete, value);
}

} // namespace tavlo::grid
