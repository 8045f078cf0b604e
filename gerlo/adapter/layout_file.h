#pragma once
// Each user's layout file: DefaultPath\GridName\GridName.ini, read when the
// host has loaded the grid and written from the popup menu. The file is
// outside input: a read either applies all of it or changes nothing, and a
// bad file stays on disk for the user (only a stale file is deleted). A
// write goes to a file beside the old one and is renamed over it, so an
// interrupted save never leaves a broken or empty layout.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo::grid {
class BandedTableView;
}

namespace tavlo::gerlo {

struct LayoutFilePlace {
    std::filesystem::path folder;
    std::filesystem::path file;
};

// The folder and file of a grid's layout. DefaultPath may be a Windows path
// ("C:\Data", with or without the final backslash: windows_path.h) or a
// native one. GridName loses every '/' and becomes one path component
// (path_names.h), so a grid name never reaches outside the folder. Nothing
// when DefaultPath is empty.
std::optional<LayoutFilePlace> layout_file_place(std::string_view default_path, std::string_view grid_name);

// Larger files are refused: a layout of thousands of columns is far smaller.
inline constexpr std::uintmax_t max_layout_file_size = 16u * 1024 * 1024;

// The date before which a layout file's band sections were numbered
// otherwise.
inline constexpr int old_layout_year = 2006;
inline constexpr int old_layout_month = 11;
inline constexpr int old_layout_day = 19;

class LayoutFile {
public:
    // Creates the folder when missing; renumbers the band sections of a
    // file last written (local time) before the cut-off date and writes it
    // back; deletes a file that names a column the view lacks; then reads
    // the layout under `view_name`. Nothing happens without a place; a
    // missing (or deleted) file changes nothing. Errors (a file too large or
    // unreadable, a column number that is not a number, a layout the grid
    // refuses) leave the view and the file as they were.
    static void load(
        grid::BandedTableView& view, const std::optional<LayoutFilePlace>& place, std::string_view view_name);
    // Creates the folder and replaces the file in one step. Without a place
    // it fails as for a file that cannot be created.
    static void save(const grid::BandedTableView& view, const std::optional<LayoutFilePlace>& place,
        std::string_view view_name);
    // Deletes the file if it exists.
    static void remove(const std::optional<LayoutFilePlace>& place);

    // Whether a file last written at `time` (local date) is older than the
    // cut-off date.
    static bool written_before_cutoff(std::filesystem::file_time_type time);

    // The text checks of a read, without the disk: an old file's band
    // sections renumbered (`renumbered` says whether the bytes changed), and
    // whether the file names a column beyond `column_count`. A column number
    // that is not a number raises LayoutFileError.
    struct Checked {
        std::string bytes;
        bool renumbered = false;
        bool stale = false;
    };
    static Checked check(std::string bytes, bool old_file, int column_count);
    // Reads checked bytes into the view: all of them or, raising the grid's
    // error, nothing.
    static void apply(grid::BandedTableView& view, const std::string& bytes, std::string_view view_name);
};

} // namespace tavlo::gerlo
