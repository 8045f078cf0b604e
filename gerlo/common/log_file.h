#pragma once
// The control's diagnostic log: one file a day, written only while the flag
// file exists.
//
//   flag file     <Program Files>/Common Files/TavloLog.flag
//   log folder    <Program Files>/Common Files/TavloLog/
//   day file      log folder + yyyymmdd + "Tavlo.log"

#include <string>

namespace tavlo::gerlo {

// Writes one line into today's file when the flag file exists. Without the
// flag, removes the old logs: the plain files of the log folder (hidden ones,
// named with a leading '.', and sub-folders stay), then the folder if that
// left it empty. Never fails towards its caller.
void WriteLog(const std::string& message);

// The full path of today's log file (by the log clock); empty when the
// Program Files folder cannot be told. Throws std::invalid_argument only for
// a clock that gives no valid date.
std::string GetLogFileName();

} // namespace tavlo::gerlo
