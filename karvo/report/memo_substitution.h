#pragma once
// What the report object does to a memo just before it prints: a memo whose
// whole text is one expression naming a script variable prints that
// variable's value as plain text, so a value that itself holds delimiters
// is never evaluated again. The title variables "pagetitle", "subtitle" and
// "subtitle2" are left to the engine.

namespace tavlo::report {
class Memo;
class VariableStore;
}

namespace tavlo::karvo {

// Changes `memo` (the copy that prints) when the rule applies.
void substitute_memo(report::Memo& memo, const report::VariableStore& script_variables);

} // namespace tavlo::karvo
