/*
 * Compiles a text editor's edit mask, as a standard mask or as a regular expression, into a shared
 * compiled form that drives display and parsing. compile builds the new form before either setter
 * stores anything, so a mask that fails leaves the kind, the mask and the compiled forms as they
 * were, and no change is announced.
 */
#include "platform/grid/mask_edit_properties.h"

#include "platform/grid/grid_error.h"
#include "platform/text/blanks.h"

namespace tavlo::grid {

std::string_view MaskEditProperties::class_name() const
{
    return "TcxMaskEditProperties";
}

std::unique_ptr<EditProperties> MaskEditProperties::clone() const
{
    return std::unique_ptr<EditProperties>(new MaskEditProperties(*this));
}

void MaskEditProperties::compile(MaskKind kind, const std::string& mask)
{
    // The length is checked before any compiling.
    if (mask.size() > max_mask_length)
        throw GridError("The edit mask is longer than " + std::to_string(max_mask_length) + " characters");
    std::shared_ptr<const StandardMask> standard;
    std::shared_ptr<const std::regex> regex;
    // An empty mask leaves both compiled forms empty, so text passes through unchanged apart from
    // the length check.
    if (!mask.empty()) {
        // Both regular-expression kinds compile the same way.
        if (kind == MaskKind::Standard) {
            standard = std::make_shared<const StandardMask>(mask);
        } else {
            try {
                regex = std::make_shared<const std::regex>(mask, std::regex::ECMAScript);
            } catch (const std::regex_error& e) {
                throw GridError("Invalid edit mask '" + mask + "': " + e.what());
            }
        }
    }
    // Stored only after every step has succeeded.
    m_standard = std::move(standard);
    m_regex = std::move(regex);
}

void MaskEditProperties::set_mask_kind(MaskKind kind)
{
    if (kind == m_mask_kind)
        return;
    // compile runs first, so when it throws the kind is not stored and changed() is not called.
    compile(kind, m_edit_mask);
    m_mask_kind = kind;
    changed();
}

void MaskEditProperties::set_edit_mask(const std::string& mask)
{
    if (mask == m_edit_mask)
        return;
    compile(m_mask_kind, mask);
    m_edit_mask = mask;
    changed();
}

std::string MaskEditProperties::display_text(const Value& value) const
{
    if (value.is_null())
        return {};
    std::string text = value.to_text();
    if (m_standard)
        return m_standard->format(text);
    return text;
}

Value MaskEditProperties::parse_edit_text(std::string_view text) const
{
    // Text made only of blanks becomes null.
    if (text::trim_blanks(text).empty())
        return {};
    // The standard mask reshapes the text, so the length check applies to the stored result, not
    // to the input.
    if (m_standard) {
        std::string stored = m_standard->apply(text);
        check_length(stored);
        return Value::from_text(std::move(stored));
    }
    check_length(text);
    if (m_regex) {
        // Over-long text is refused before matching.
        if (text.size() > max_regex_text_length)
            throw GridError("The text is too long to check against the edit mask");
        if (!std::regex_match(text.begin(), text.end(), *m_regex))
            throw GridError("'" + std::string(text) + "' does not match the edit mask '" + m_edit_mask + "'");
    }
    return Value::from_text(std::string(text));
}

} // namespace tavlo::grid
