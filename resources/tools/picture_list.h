#pragma once
// The description files the picture generator reads (resources/pictures).
// Each holds one entry a line, fields separated by '|' and trimmed; blank
// lines and lines starting with '#' are skipped. A malformed line stops the
// generator with the file, the line number and what is wrong.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/size.h"

namespace tavlo::picgen {

enum class FaceKind {
    button, // a neutral button, with its pressed face "_ON"
    primary, // a button in the scheme's accent colour, with "_ON"
    small, // a small text picture, no pressed face
    title, // a window's title banner, no pressed face
};

// buttons.txt: kind | base name | size | icon | Korean text | English text
// The size is WIDTHxHEIGHT, or Korean size/English size; a title may add
// "band WIDTHxHEIGHT", its size in schemes whose titles are banners of their
// own. The icon may differ the same way.
struct FaceEntry {
    FaceKind kind = FaceKind::button;
    std::string base_name;
    ui::Size korean_size;
    ui::Size english_size;
    ui::Size band_size;
    // Empty for none ("-" in the file); "Korean icon/English icon" where the
    // English text leaves no room.
    std::string korean_icon;
    std::string english_icon;
    std::string korean_text;
    std::string english_text;
    int line = 0;

    bool has_pressed_face() const { return kind == FaceKind::button || kind == FaceKind::primary; }
    const std::string& icon(bool english) const { return english ? english_icon : korean_icon; }
};

enum class TitleStyle {
    light, // light text over the dialog's coloured banner, transparent ground
    dark, // dark text for a banner the profile turns white
    band, // an opaque banner of its own, meant to be stretched over the top
};

// schemes.txt: archive file | accent colour (#RRGGBB) | title style
struct Scheme {
    std::string archive;
    ui::Colour accent = 0;
    TitleStyle title_style = TitleStyle::light;
    int line = 0;
};

// logos.txt: resource name | size | colour | name | tag line
struct LogoEntry {
    std::string name;
    ui::Size size;
    ui::Colour color = 0;
    std::string title;
    std::string tag_line;
    int line = 0;
};

std::vector<FaceEntry> read_face_list(const std::filesystem::path& file);
std::vector<Scheme> read_scheme_list(const std::filesystem::path& file);
std::vector<LogoEntry> read_logo_list(const std::filesystem::path& file);

// The icons the painter knows (an entry naming another is an error).
const std::vector<std::string>& known_icons();

} // namespace tavlo::picgen
