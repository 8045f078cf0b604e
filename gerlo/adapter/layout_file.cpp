/*
 * Locates, reads, checks, writes back and deletes a grid's layout file on disk. load runs the
 * steps in order: make the folder, confirm a regular file and read it under the size cap. check
 * then renumbers an old file and detects a stale one, and renumbered bytes are written back.
 * Finally a stale file is deleted, or the bytes reach the view through an in-memory ini copy.
 * Every file-system failure surfaces as a StreamError naming the path.
 */
#include "gerlo/adapter/layout_file.h"

#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

#include "gerlo/adapter/layout_file_text.h"
#include "gerlo/adapter/layout_options.h"
#include "platform/base/file_stream.h"
#include "platform/base/ini_file.h"
#include "platform/base/mem_ini_file.h"
#include "platform/base/stream_error.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/layout_storage.h"
#include "platform/system/path_names.h"
#include "platform/system/windows_path.h"

namespace tavlo::gerlo {

namespace fs = std::filesystem;

namespace {

void create_folder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // A path that exists but is not a folder must still fail, so a clean create_directories is
    // followed by is_directory; an error from that test is kept as it is.
    if (!error && !fs::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw base::StreamError(
            "Cannot create folder \"" + folder.string() + "\". " + error.message(), folder);
}

std::string read_layout_bytes(const fs::path& file)
{
    base::FileStream stream(file, base::FileMode::open_read);
    // The size is checked before any byte is read, so an oversized file is refused without loading
    // it.
    if (stream.size() > static_cast<std::int64_t>(max_layout_file_size))
        throw base::StreamError("The layout file \"" + file.string() + "\" is too large", file);
    return stream.read_to_end();
}

void write_layout_bytes(const fs::path& file, const std::string& bytes)
{
    base::IniFile ini(file);
    ini.set_bytes(bytes);
    ini.update_file();
}

} // namespace

std::optional<LayoutFilePlace> layout_file_place(std::string_view default_path, std::string_view grid_name)
{
    if (default_path.empty())
        return std::nullopt;
    std::string name;
    // Dropping every '/' turns "a/b" into "ab" ahead of to_path_component.
    for (const char c : grid_name)
        if (c != '/')
            name += c;
    name = sys::to_path_component(name);
    LayoutFilePlace place;
    place.folder = sys::windows_path_to_native(default_path) / name;
    place.file = place.folder / (name + ".ini");
    return place;
}

bool LayoutFile::written_before_cutoff(fs::file_time_type time)
{
    // The file-clock time goes to system time and then to the local calendar, since the cut-off is
    // a local date; a time localtime_r cannot convert counts as not old.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        return false;
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    // Year, then month, then day decide, so an earlier year is old whatever its month, and the day
    // counts only when year and month equal the cut-off's; a file written on the cut-off day
    // itself is not old.
    if (year != old_layout_year)
        return year < old_layout_year;
    if (month != old_layout_month)
        return month < old_layout_month;
    return local.tm_mday < old_layout_day;
}

void LayoutFile::load(
    grid::BandedTableView& view, const std::optional<LayoutFilePlace>& place, std::string_view view_name)
{
    if (!place)
        return;
    create_folder(place->folder);
    std::error_code error;
    // Anything but a regular file, including a missing path or one whose status cannot be read,
    // leaves the view untouched; the folder was still created.
    if (!fs::is_regular_file(place->file, error))
        return;
    // If the write time cannot be read, the file is treated as not old, so it is neither
    // renumbered nor rewritten.
    const fs::file_time_type written = fs::last_write_time(place->file, error);
    // check runs before any write, so a column number that raises LayoutFileError leaves both the
    // file and the view as they were.
    const Checked checked = check(
        read_layout_bytes(place->file), !error && written_before_cutoff(written), view.column_count());
    // Renumbered bytes are written back even when the file then proves stale and is removed.
    if (checked.renumbered)
        write_layout_bytes(place->file, checked.bytes);
    if (checked.stale) {
        remove(place);
        return;
    }
    // Only a file that is not stale reaches the view, with its possibly renumbered bytes.
    apply(view, checked.bytes, view_name);
}

LayoutFile::Checked LayoutFile::check(std::string bytes, bool old_file, int column_count)
{
    Checked checked;
    std::vector<std::string> lines = layout_file_lines(bytes);
    // Renumbering is tried only for old files, and the lines are rejoined only when a band line
    // actually changed, so otherwise the bytes stay exactly as read.
    if (old_file && renumber_band_sections(lines)) {
        bytes = join_layout_file_lines(lines);
        checked.renumbered = true;
    }
    // Staleness is judged for every file, old or not.
    checked.stale = names_missing_columns(lines, column_count);
    checked.bytes = std::move(bytes);
    return checked;
}

void LayoutFile::apply(grid::BandedTableView& view, const std::string& bytes, std::string_view view_name)
{
    // Restoring from a memory copy makes the view get exactly the checked bytes, whatever the file
    // on disk holds by then.
    base::MemIniFile layout;
    layout.set_bytes(bytes);
    grid::LayoutStorage::restore(view, layout, view_name, adapter_layout_options());
}

void LayoutFile::save(const grid::BandedTableView& view, const std::optional<LayoutFilePlace>& place,
    std::string_view view_name)
{
    // Without a place, the message names the file that would have been made from view_name and
    // says DefaultPath is unset.
    if (!place)
        throw base::StreamError("Cannot create file \"" + sys::to_path_component(std::string(view_name))
            + ".ini\". No folder is set for layout files (DefaultPath)");
    create_folder(place->folder);
    grid::LayoutStorage::store_to_file(view, place->file, view_name, adapter_layout_options());
}

void LayoutFile::remove(const std::optional<LayoutFilePlace>& place)
{
    if (!place)
        return;
    std::error_code error;
    // With an error_code, filesystem::remove reports no error for a missing file, so removing an
    // absent layout succeeds; any other failure throws.
    fs::remove(place->file, error);
    if (error)
        throw base::StreamError(
            "Cannot delete file \"" + place->file.string() + "\". " + error.message(), place->file);
}

} // namespace tavlo::gerlo
