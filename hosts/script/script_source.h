#pragma once
// Reading a host script file. Windows Script Host reads a script with a
// byte-order mark as Unicode and anything else in the ANSI code page; here a
// file without a mark is taken as UTF-8 when it is valid UTF-8 (what editors
// write today) and in the ANSI code page (949) otherwise, so that scripts
// saved on a Korean Windows machine run unchanged.

#include <filesystem>
#include <string>

namespace tavlo::script {

class ScriptSource {
public:
    // The script's text as engine text; throws std::runtime_error with a
    // clear message when the file cannot be read.
    static std::string load(const std::filesystem::path& file);

    // The same decoding for bytes already in memory.
    static std::string decode(const std::string& bytes);
};

} // namespace tavlo::script
