#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::grid {

// An edit mask in the classic form "mask;save literals;blank character"
// ("!999-9999;1;_"). Mask characters: 0 digit, 9 optional digit, # optional
// digit or sign, L letter, l optional letter, A letter or digit, a optional
// letter or digit, C any character, c optional character; > upper case and
// < lower case from there on, <> neither; \ takes the next character
// literally; _ stands for a blank, : and / for the time and date
// separators; ! is accepted and ignored; anything else is a literal. Letters
// are ASCII letters and every non-ASCII character (Hangul).
//
// Without the second field, or with anything but "0" in it, literals are
// part of the stored value; with "0" only the typed characters are stored
// and the display puts the literals back.
class StandardMask {
public:
    explicit StandardMask(std::string_view mask = {});

    bool empty() const { return m_elements.empty(); }
    bool saves_literals() const { return m_save_literals; }
    char blank_char() const { return m_blank; }

    // The stored text for a typed text, which may hold the literals or leave
    // them out; raises GridError naming the text when it does not fit.
    std::string apply(std::string_view text) const;
    // The text a cell shows for a stored text; characters beyond the mask
    // are shown as they are.
    std::string format(std::string_view stored) const;

private:
    enum class Slot : unsigned char { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, Any };
    enum class Case : unsigned char { Keep, Upper, Lower };
    struct Element {
        Slot slot = Slot::Literal;
        bool required = false;
        Case letter_case = Case::Keep;
        std::string literal;
    };

    static bool fits(Slot slot, std::string_view character);
    static std::string convert_case(std::string_view character, Case letter_case);

    std::string m_mask;
    std::vector<Element> m_elements;
    bool m_save_literals = true;
    char m_blank = '_';
};

} // namespace tavlo::grid
