#pragma once
// The grid report template "TavloReport.fr3": shipped beside the control's
// library, put under Common Files\Tavlo Reports when the control is
// registered, and loaded from there by every print job.

#include <filesystem>
#include <string_view>

namespace tavlo::gerlo {

inline constexpr std::string_view print_template_name = "TavloReport.fr3";

// Below the Program Files folder the registry names (value ProgramFilesDir
// of the machine's CurrentVersion key), or the virtual system root's Program
// Files folder when it names none.
std::filesystem::path print_template_path();

// Copies the template from the library's folder to print_template_path().
// A library shipped without the template installs nothing; a template that
// cannot be written throws.
void install_print_template(const std::filesystem::path& library_path);

} // namespace tavlo::gerlo
