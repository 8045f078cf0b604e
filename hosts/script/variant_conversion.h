#pragma once
// Script values to automation variants and back.
//
// To a variant: a number becomes VT_I4 when it is an integer in range, else
// VT_R8; a string VT_BSTR; a boolean VT_BOOL; null VT_NULL; undefined
// VT_EMPTY; an automation object VT_DISPATCH; a Date VT_DATE (local time);
// an array a SAFEARRAY of VARIANT (nested arrays nest); a by-reference box of
// an event its value. Other script objects give a type mismatch.
//
// From a variant: numbers of every width, VT_CY (scaled by 10,000) and
// VT_DATE (the day serial) become numbers; VT_BOOL a boolean; VT_BSTR a
// string; VT_DISPATCH an automation object; VT_EMPTY undefined; VT_NULL null;
// arrays of any element type and rank arrays (flattened in storage order).

#include <duktape.h>

#include "platform/com/variant.h"

namespace tavlo::script {

class VariantConversion {
public:
    // Installs what the conversions need (called once per heap).
    static void install(duk_context* ctx);

    // Throws AutomationError for a value that has no variant form, or
    // ScriptThrow when reading the value ran script code that threw.
    static com::Variant read(duk_context* ctx, duk_idx_t index);

    // Pushes one value; throws AutomationError for a type scripts cannot hold.
    static void push(duk_context* ctx, const VARIANT& value);

    // Pushes a box { value: ... } for a by-reference argument: it reads like
    // the value (valueOf, toString) and what the script writes into `value`
    // goes back to the caller.
    static void push_box(duk_context* ctx, const VARIANT& value);
    // Reads a box's current value (see read()).
    static com::Variant read_box(duk_context* ctx, duk_idx_t index);

    // JavaScript time (milliseconds since 1970 UTC) to a local day serial and back.
    static double time_to_serial(double milliseconds);
};

} // namespace tavlo::script
