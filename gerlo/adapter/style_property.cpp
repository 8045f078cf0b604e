/*
 * Maps the numbered style properties onto grid::Style setters and getters, converting values
 * through the variant's integer or UTF-8 text conversion. Unknown numbers reach the default cases,
 * which set nothing and read back an empty variant.
 */
#include "gerlo/adapter/style_property.h"

#include "platform/grid/style.h"
#include "platform/ui/font.h"

namespace tavlo::gerlo {

bool is_style_property(int property)
{
    // Relies on the property codes being contiguous from spColor to spTextColor.
    return property >= spColor && property <= spTextColor;
}

void set_style_property(grid::Style& style, int property, const com::Variant& value)
{
    switch (property) {
    case spColor:
        // Colours travel as 32-bit integers in both directions.
        style.set_color(static_cast<ui::Colour>(value.to_int()));
        break;
    case spFontColor:
        style.set_font_color(static_cast<ui::Colour>(value.to_int()));
        break;
    case spFontHeight:
        style.set_font_height(value.to_int());
        break;
    case spFontName:
        style.set_font_name(value.to_utf8());
        break;
    case spFontSize:
        style.set_font_size(value.to_int());
        break;
    case spFontStyle: {
        // Each bit on its own: the font gets exactly the styles named.
        const std::int32_t bits = value.to_int();
        unsigned font_style = 0;
        // Bits other than the four font styles are dropped; for example bold plus an unknown bit
        // yields bold alone.
        for (unsigned bit : { ui::fsBold, ui::fsItalic, ui::fsUnderline, ui::fsStrikeOut })
            if ((bits & static_cast<std::int32_t>(bit)) != 0)
                font_style |= bit;
        style.set_font_style(font_style);
        break;
    }
    case spTag:
        style.set_tag(value.to_int());
        break;
    case spTextColor:
        style.set_text_color(static_cast<ui::Colour>(value.to_int()));
        break;
    default:
        break;
    }
}

com::Variant style_property(const grid::Style& style, int property)
{
    switch (property) {
    case spColor:
        return com::Variant(static_cast<std::int32_t>(style.color()));
    case spFontColor:
        // Font colour, height, name, size and style are read back from the style's font, not from
        // fields of their own.
        return com::Variant(static_cast<std::int32_t>(style.font().color()));
    case spFontHeight:
        return com::Variant(style.font().height());
    case spFontName:
        return com::Variant::from_utf8(style.font().name());
    case spFontSize:
        return com::Variant(style.font().size());
    case spFontStyle:
        return com::Variant(static_cast<std::int32_t>(style.font().style()));
    case spTag:
        return com::Variant(static_cast<std::int32_t>(style.tag()));
    case spTextColor:
        return com::Variant(static_cast<std::int32_t>(style.text_color()));
    default:
        return com::Variant();
    }
}

} // namespace tavlo::gerlo
