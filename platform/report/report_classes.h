#pragma once
// The report classes in the process's class registry, with the properties
// they publish (the designer edits objects through them; callers set a
// property by name). The library registers them when it loads and removes
// them when it unloads; calling this again does nothing.

namespace tavlo::report {

void register_report_classes();

} // namespace tavlo::report
