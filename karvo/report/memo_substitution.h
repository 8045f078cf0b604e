#pragma once
// What the report object does to a memo just before it prints: a memo whose
// text starts with an expression naming a script variable prints with each
// of its expressions replaced by its variable's value and the text around
// them kept, as plain text, so a value that itself holds delimiters is never
// evaluated again. A memo with text before its first expression, or with an
// expression that names no script variable, is left to the engine, which
// prints the same values; so are the title variables "pagetitle",
// "subtitle" and "subtitle2".

namespace tavlo::report {
class Memo;
class Report;
}

namespace tavlo::karvo {

// Changes `memo` (the copy that prints) when the rule applies; the values
// are the report's script variables.
void substitute_memo(report::Memo& memo, const report::Report& report);

} // namespace tavlo::karvo
