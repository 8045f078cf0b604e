#pragma once

#include <memory>
#include <regex>
#include <string>

#include "platform/grid/standard_mask.h"
#include "platform/grid/text_edit_properties.h"

namespace tavlo::grid {

// A masked text editor ("TcxMaskEditProperties"). The edit mask is read by
// its kind: a standard mask (StandardMask), or a regular expression
// (ECMAScript syntax) that the whole text must match; the extended kind
// checks the same way. An empty mask accepts any text.
class MaskEditProperties : public TextEditProperties {
public:
    enum class MaskKind : std::uint8_t {
        Standard,
        RegExpr,
        RegExprEx,
    };

    // Longest mask and longest text checked against a regular expression:
    // the library's matcher recurses per character.
    static constexpr std::size_t max_mask_length = 1024;
    static constexpr std::size_t max_regex_text_length = 4096;

    MaskEditProperties() = default;

    std::string_view class_name() const override;
    EditorKind kind() const override { return EditorKind::Mask; }
    std::unique_ptr<EditProperties> clone() const override;

    // A standard mask that leaves literals out of the stored value puts them
    // back; otherwise the value's text.
    std::string display_text(const Value& value) const override;
    // Blank text is null; otherwise the text must fit the mask.
    Value parse_edit_text(std::string_view text) const override;

    MaskKind mask_kind() const { return m_mask_kind; }
    // Raises GridError (keeping the kind) when the mask is not valid under it.
    void set_mask_kind(MaskKind kind);
    const std::string& edit_mask() const { return m_edit_mask; }
    // Raises GridError (keeping the old mask) for a mask that is not valid
    // under the current kind.
    void set_edit_mask(const std::string& mask);

private:
    MaskEditProperties(const MaskEditProperties& other) = default;
    void compile(MaskKind kind, const std::string& mask);

    MaskKind m_mask_kind = MaskKind::Standard;
    std::string m_edit_mask;
    // Compiled forms, shared by copies (they never change once made).
    std::shared_ptr<const StandardMask> m_standard;
    std::shared_ptr<const std::regex> m_regex;
};

} // namespace tavlo::grid
