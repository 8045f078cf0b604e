#pragma once

#include <string>

namespace tavlo::gerlo {

// Appends one line "[YYYY-MM-DD HH:MM:SS] message" + CR LF to `file_name`,
// creating the file and its folders as needed. The stamp is the log clock's
// local time with the process's time separator; the message (UTF-8) is
// written in the ANSI code page, unchanged otherwise.
//
// A file that cannot be opened for writing (missing folder that cannot be
// made, read-only file, a line being written by another writer) drops the
// line without a word. An error while writing shows "writelog: " + the error
// through show_message_box(). Nothing of the log's own is thrown.
void AppendLogLine(const std::string& file_name, const std::string& message);

} // namespace tavlo::gerlo
