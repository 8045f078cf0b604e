// tavlo-rescomp: builds a resource archive from files.
//
//   tavlo-rescomp --output <archive> [--list <file>]... [--entry <type> <name> <file>]...
//                 [--folder <type> <folder>]...
//   tavlo-rescomp --dump <archive>
//
// A type is a number (10), RCDATA (10), BITMAP (2), or a name ("BMP").
// A list file holds one entry a line, "<type> <name> <file>", the file being
// the rest of the line, relative to the list file's folder; blank lines and
// lines starting with '#' are skipped. A folder gives one entry per plain
// file (names starting with '.' skipped), named after the file without its
// extension. Entries go into the archive in the order given.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/resource_archive.h"
#include "platform/system/resource_archive_writer.h"
#include "platform/system/resource_id.h"
#include "platform/text/blanks.h"

namespace fs = std::filesystem;
using tavlo::sys::ResourceArchive;
using tavlo::sys::ResourceArchiveWriter;
using tavlo::sys::ResourceId;

namespace {

// Bad command lines: main reports these with the usage text and exit code 2, every other error
// with exit code 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ResourceId parse_type(const std::string& text)
{
    // Only the exact upper-case words map to their numbers; "rcdata" becomes a name id.
    if (text == "RCDATA")
        return ResourceId(tavlo::sys::rt_rcdata);
    if (text == "BITMAP")
        return ResourceId(tavlo::sys::rt_bitmap);
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // The length test comes first, so stoi only ever sees up to five digits: "70000" passes it
        // and fails the range test, "123456" fails the length test.
        if (text.size() > 5 || std::stoi(text) < 1 || std::stoi(text) > 65535)
            throw std::runtime_error("resource type out of range (1..65535): " + text);
        return ResourceId(std::stoi(text));
    }
    return ResourceId(text);
}

std::vector<std::uint8_t> read_file(const fs::path& path)
{
    std::error_code error;
    // The file test comes first so a missing path gets a clear message instead of an empty read.
    if (!fs::is_regular_file(path, error))
        throw std::runtime_error("no such file: " + path.string());
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void add_file(
    ResourceArchiveWriter& writer, const std::string& type, const std::string& name, const fs::path& file)
{
    writer.add(parse_type(type), ResourceId(name), read_file(file));
}

void add_list(ResourceArchiveWriter& writer, const fs::path& list)
{
    std::ifstream in(list);
    if (!in)
        throw std::runtime_error("cannot open the list " + list.string());
    std::string line;
    // number counts every line, blank and comment lines too, so an error message points at the
    // right line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text(tavlo::text::trim_line(line));
        if (text.empty() || text[0] == '#')
            continue;
        // The type and name are the first two words and the trimmed rest of the line is the file,
        // so a path may hold spaces: "BMP logo my logo.bmp" names the file "my logo.bmp".
        std::istringstream fields(text);
        std::string type, name;
        fields >> type >> name;
        std::string rest;
        std::getline(fields, rest);
        rest = std::string(tavlo::text::trim_line(rest));
        if (name.empty() || rest.empty())
            throw std::runtime_error(
                list.string() + ":" + std::to_string(number) + ": expected <type> <name> <file>");
        fs::path file(rest);
        // Relative files resolve against the list's own folder, not the working folder.
        if (file.is_relative())
            file = list.parent_path() / file;
        try {
            add_file(writer, type, name, file);
        } catch (const std::exception& e) {
            throw std::runtime_error(list.string() + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

void add_folder(ResourceArchiveWriter& writer, const std::string& type, const fs::path& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw std::runtime_error("no such folder: " + folder.string());
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (item.is_regular_file() && item.path().filename().string()[0] != '.')
            files.push_back(item.path());
    }
    // Sorted so the archive's order does not depend on the order the directory lists its files;
    // subfolders are not entered.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        add_file(writer, type, file.stem().string(), file);
}

int dump(const fs::path& path)
{
    ResourceArchive archive = ResourceArchive::from_file(path);
    for (const auto& entry : archive.entries())
        std::cout << entry.type.text() << '\t' << entry.name.text() << '\t' << entry.size << '\n';
    return 0;
}

int run(const std::vector<std::string>& args)
{
    // --dump is recognised only as the whole command line; anywhere else it is an unknown
    // argument.
    if (args.size() == 2 && args[0] == "--dump")
        return dump(args[1]);
    ResourceArchiveWriter writer;
    fs::path output;
    auto need = [&](std::size_t i, std::size_t count) {
        // i + count must still index an argument: with args {"-o"}, need(0, 1) tests 1 >= 1 and
        // throws.
        if (i + count >= args.size())
            throw UsageError(args[i] + " needs " + std::to_string(count) + " argument(s)");
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--output" || option == "-o") {
            need(i, 1);
            // A later --output replaces an earlier one.
            output = args[++i];
        } else if (option == "--entry") {
            need(i, 3);
            add_file(writer, args[i + 1], args[i + 2], args[i + 3]);
            i += 3;
        } else if (option == "--folder") {
            need(i, 2);
            add_folder(writer, args[i + 1], args[i + 2]);
            i += 2;
        } else if (option == "--list") {
            need(i, 1);
            add_list(writer, args[++i]);
        } else {
            throw UsageError("unknown argument " + option);
        }
    }
    // Every entry is read and checked before anything is written, so a bad entry or a missing
    // output leaves no archive behind.
    if (output.empty())
        throw UsageError("no --output given");
    writer.write_file(output);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return run(args);
    } catch (const UsageError& e) {
        std::cerr << "tavlo-rescomp: " << e.what() << "\n"
                  << "usage: tavlo-rescomp --output <archive> [--list <file>] [--entry <type> <name> <file>] "
                     "[--folder <type> <folder>]\n"
                  << "       tavlo-rescomp --dump <archive>\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "tavlo-rescomp: " << e.what() << "\n";
        return 1;
    }
}
