// tavlo-picgen: draws the pictures the build packs into resource archives,
// with the user-interface kit's canvas and the project's fonts, so that the
// same sources give the same pictures on every machine.
//
//   tavlo-picgen faces <buttons.txt> <schemes.txt> <archive> <folder>
//       the window pictures of one profile archive: <prefix><base>.png for
//       the prefixes K_ and E_, and <prefix><base>_ON.png for buttons
//   tavlo-picgen control <folder>
//       CHECKED.dib, UNCHECKED.dib, CB_2D_ITEM.dib (bitmap resources)
//   tavlo-picgen logos <logos.txt> <folder>
//       <name>.bmp for each logo
//   tavlo-picgen sheet <buttons.txt> <schemes.txt> <file.png>
//       every face of every scheme on one sheet, twice the size, for review

#include <cairo.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "resources/tools/bitmap_file.h"
#include "resources/tools/colors.h"
#include "resources/tools/face_painter.h"
#include "resources/tools/glyph_painter.h"
#include "resources/tools/logo_painter.h"
#include "resources/tools/picture_list.h"

namespace fs = std::filesystem;
using namespace tavlo;
using namespace tavlo::picgen;

namespace {

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Left alone when unchanged, so the archives are not rebuilt for nothing.
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<std::uint8_t> old(
                (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

const Scheme& find_scheme(const std::vector<Scheme>& schemes, const std::string& archive)
{
    for (const Scheme& scheme : schemes)
        if (scheme.archive == archive)
            return scheme;
    throw std::runtime_error("no scheme for the archive " + archive);
}

struct Face {
    std::string name;
    ui::Picture picture;
};

std::vector<Face> all_faces(const std::vector<FaceEntry>& entries, const Scheme& scheme)
{
    std::vector<Face> faces;
    for (const FaceEntry& entry : entries) {
        for (bool english : { false, true }) {
            const std::string name = (english ? "E_" : "K_") + entry.base_name;
            faces.push_back({ name, paint_face(entry, scheme, english, false) });
            if (entry.has_pressed_face())
                faces.push_back({ name + "_ON", paint_face(entry, scheme, english, true) });
        }
    }
    return faces;
}

int run_faces(const std::vector<std::string>& args)
{
    const auto entries = read_face_list(args.at(0));
    const auto schemes = read_scheme_list(args.at(1));
    const Scheme& scheme = find_scheme(schemes, args.at(2));
    const fs::path folder = args.at(3);
    fs::create_directories(folder);
    for (const Face& face : all_faces(entries, scheme))
        write_file(folder / (face.name + ".png"), face.picture.save_png());
    return 0;
}

int run_control(const std::vector<std::string>& args)
{
    const fs::path folder = args.at(0);
    fs::create_directories(folder);
    write_file(folder / "CHECKED.dib", bitmap_resource_bytes(paint_header_check(true)));
    write_file(folder / "UNCHECKED.dib", bitmap_resource_bytes(paint_header_check(false)));
    write_file(folder / "CB_2D_ITEM.dib", bitmap_resource_bytes(paint_radio_strip()));
    return 0;
}

int run_logos(const std::vector<std::string>& args)
{
    const auto logos = read_logo_list(args.at(0));
    const fs::path folder = args.at(1);
    fs::create_directories(folder);
    for (const LogoEntry& logo : logos)
        write_file(folder / (logo.name + ".bmp"), bmp_file_bytes(paint_logo(logo), ui::clWhite));
    return 0;
}

// Each scheme's faces in rows (Korean normal, pressed, English normal,
// pressed), on the grounds the windows give them: titles on the banner
// colour (white for dark titles), buttons on white.
int run_sheet(const std::vector<std::string>& args)
{
    const auto entries = read_face_list(args.at(0));
    const auto schemes = read_scheme_list(args.at(1));
    constexpr int margin = 8;
    constexpr int scale = 2;
    const ui::Colour banner = ui::rgb_colour(0, 174, 198);

    int width = 0;
    int height = margin;
    for (const Scheme& scheme : schemes) {
        height += 18;
        for (const FaceEntry& entry : entries) {
            int row_width = margin;
            for (bool english : { false, true })
                row_width += (face_size(entry, scheme, english).width + margin)
                    * (entry.has_pressed_face() ? 2 : 1);
            width = std::max(width, row_width);
            height += std::max(face_size(entry, scheme, false).height, face_size(entry, scheme, true).height)
                + 10;
        }
        height += margin;
    }
    ui::Picture sheet(width, height, ui::rgb_colour(0xF2, 0xF2, 0xF2));
    {
        ui::Canvas canvas(sheet);
        int y = margin;
        for (const Scheme& scheme : schemes) {
            canvas.font().set_height(-12);
            canvas.brush().style = ui::BrushStyle::clear;
            canvas.text_out(margin, y, scheme.archive);
            y += 18;
            for (const FaceEntry& entry : entries) {
                int x = margin;
                int row_height = 0;
                for (bool english : { false, true }) {
                    for (bool pressed : { false, true }) {
                        if (pressed && !entry.has_pressed_face())
                            continue;
                        const ui::Picture face = paint_face(entry, scheme, english, pressed);
                        ui::Colour ground = ui::clWhite;
                        if (entry.kind == FaceKind::title && scheme.title_style == TitleStyle::light)
                            ground = banner;
                        canvas.fill_rect(
                            ui::Rect::from_size(x - 3, y - 3, face.width() + 6, face.height() + 6), ground);
                        canvas.draw(x, y, face);
                        x += face.width() + margin;
                        row_height = std::max(row_height, face.height());
                    }
                }
                y += row_height + 10;
            }
            y += margin;
        }
    }
    ui::Picture big(width * scale, height * scale, ui::clWhite);
    {
        ui::Canvas canvas(big);
        cairo_t* cr = canvas.cairo();
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, sheet.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    }
    write_file(args.at(2), big.save_png());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc >= 2 ? argv[1] : "";
    try {
        if (command == "faces" && args.size() == 4)
            return run_faces(args);
        if (command == "control" && args.size() == 1)
            return run_control(args);
        if (command == "logos" && args.size() == 2)
            return run_logos(args);
        if (command == "sheet" && args.size() == 3)
            return run_sheet(args);
        std::cerr << "usage: tavlo-picgen faces <buttons.txt> <schemes.txt> <archive> <folder>\n"
                     "       tavlo-picgen control <folder>\n"
                     "       tavlo-picgen logos <logos.txt> <folder>\n"
                     "       tavlo-picgen sheet <buttons.txt> <schemes.txt> <file.png>\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "tavlo-picgen: " << e.what() << "\n";
        return 1;
    }
}

// The font and pango caches live for the whole process by design; a build
// with the leak checker must not fail on them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libgobject\nleak:"
           "libharfbuzz\n"
           "leak:libfreetype\n";
}
