/*
 * Converts between script values and COM VARIANTs in both directions. read looks at a value's
 * engine type: primitives map directly, automation objects pass their IDispatch, arrays become
 * one-dimensional VARIANT SAFEARRAYs, boxes give their value, and Dates become VT_DATE serials in
 * local time. Arrays and boxes may nest at most 32 levels deep. push goes the other way, turning
 * SAFEARRAYs into script arrays and wrapping IDispatch in automation objects. install() must run
 * on a heap before read meets a plain object or push_box is used, since both rely on keys it
 * stores in the heap stash.
 */
#include "hosts/script/variant_conversion.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "hosts/script/active_x_object.h"
#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "platform/com/array_elements.h"
#include "platform/com/com.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"

namespace tavlo::script {

namespace {

constexpr const char* get_time_key = "\xFF"
                                     "tavloGetTime";
constexpr const char* box_prototype_key = "\xFF"
                                          "tavloBoxPrototype";
constexpr const char* box_marker = "\xFF"
                                   "tavloBox";
// Only arrays and boxes count toward the depth; reaching 32 levels throws a type mismatch.
constexpr int max_depth = 32;

// Script values may be accessors or proxies, so anything that can run script
// code runs inside a protected call; its error then propagates as it is.

// In: [object, key]. Out: [value].
duk_ret_t get_property_raw(duk_context* ctx, void*)
{
    // A protected call works on the caller's frame: index from the top.
    duk_get_prop(ctx, -2);
    return 1;
}

void get_property_safely(duk_context* ctx, duk_idx_t object, auto push_key)
{
    // The object and the key are the two arguments of the safe call; on success only the value
    // takes their place.
    duk_dup(ctx, object);
    push_key();
    if (duk_safe_call(ctx, get_property_raw, nullptr, 2, 1) != DUK_EXEC_SUCCESS)
        throw ScriptThrow {};
}

// In: [getTime, value]. Out: [milliseconds] or throws when value is no Date.
duk_ret_t date_time_raw(duk_context* ctx, void*)
{
    duk_call_method(ctx, 0);
    return 1;
}

// The time of a Date object, or NaN for any other object. Uses the original
// Date.prototype.getTime, so a script cannot disguise a value as a date.
bool date_time(duk_context* ctx, duk_idx_t index, double& milliseconds)
{
    // The stack for the call is the stashed getTime, then the value as its this.
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, get_time_key);
    duk_remove(ctx, -2);
    duk_dup(ctx, index);
    // getTime throws a TypeError for anything but a Date, and the safe call turns that into false.
    // A Date that holds an invalid time still returns true with NaN.
    const bool is_date = duk_safe_call(ctx, date_time_raw, nullptr, 2, 1) == DUK_EXEC_SUCCESS;
    milliseconds = is_date ? duk_get_number(ctx, -1) : 0.0;
    // Pops the number or the error, whichever the call left.
    duk_pop(ctx);
    return is_date;
}

std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day)
{
    // Counts days from 1970-01-01 in the proleptic Gregorian calendar, with years starting in
    // March so that a leap day ends its year. For 1970-01-01: year becomes 1969, era 4,
    // year_of_era 369, day_of_year (153 × 10 + 2) / 5 = 306, day_of_era 135080, and 4 × 146097 +
    // 135080 − 719468 = 0.
    year -= month <= 2;
    // Rounds the era toward negative infinity for years before 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

com::Variant read_value(duk_context* ctx, duk_idx_t index, int depth);

com::Variant read_array(duk_context* ctx, duk_idx_t index, int depth)
{
    if (depth >= max_depth)
        throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: arrays are nested too deeply");
    get_property_safely(ctx, index, [&] { duk_push_string(ctx, "length"); });
    const double count = duk_get_number_default(ctx, -1, 0.0);
    duk_pop(ctx);
    // The negated test also rejects NaN, for example a length that is not a number.
    if (!(count >= 0) || count != std::floor(count))
        throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: the array has no valid length");
    if (count > std::numeric_limits<ULONG>::max())
        throw AutomationError(DISP_E_OVERFLOW, "Overflow: the array is too long");
    const auto length = static_cast<ULONG>(count);
    // A length of zero gives an empty array, not a null one.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, length);
    if (array == nullptr)
        throw AutomationError(
            E_OUTOFMEMORY, "Out of memory: cannot create an array of " + std::to_string(length) + " values");
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_ARRAY | VT_VARIANT;
    raw.parray = array;
    com::Variant result;
    // From here result holds the SAFEARRAY, so a throw while filling unwinds through result.
    result.attach(raw);
    for (ULONG i = 0; i < length; ++i) {
        // Each index is read through the object, so a hole or a missing element reads as undefined
        // and becomes VT_EMPTY.
        get_property_safely(ctx, index, [&] { duk_push_uint(ctx, static_cast<duk_uint_t>(i)); });
        com::Variant item = read_value(ctx, -1, depth + 1);
        duk_pop(ctx);
        LONG position = static_cast<LONG>(i);
        VARIANT* slot = nullptr;
        if (FAILED(SafeArrayPtrOfIndex(array, &position, reinterpret_cast<void**>(&slot))) || slot == nullptr)
            throw AutomationError(E_UNEXPECTED, "Cannot fill an array element");
        // The slot is cleared and then takes the detached VARIANT of item.
        VariantClear(slot);
        *slot = item.detach();
    }
    return result;
}

com::Variant read_value(duk_context* ctx, duk_idx_t index, int depth)
{
    // The index is normalized because callers pass -1, and later pushes would shift a relative
    // index.
    index = duk_normalize_index(ctx, index);
    switch (duk_get_type(ctx, index)) {
    case DUK_TYPE_NONE:
    case DUK_TYPE_UNDEFINED:
        return com::Variant();
    case DUK_TYPE_NULL:
        return com::Variant::null();
    case DUK_TYPE_BOOLEAN:
        return com::Variant(duk_get_boolean(ctx, index) != 0);
    case DUK_TYPE_NUMBER: {
        const double number = duk_get_number(ctx, index);
        // Integral numbers that fit in 32 bits become VT_I4 and all others VT_R8. For example, 3
        // gives VT_I4, while 3.5 and 2147483648 give VT_R8, and -0 stays VT_R8 to keep its sign.
        if (std::floor(number) == number && number >= std::numeric_limits<std::int32_t>::min()
            && number <= std::numeric_limits<std::int32_t>::max() && !(number == 0 && std::signbit(number)))
            return com::Variant(static_cast<std::int32_t>(number));
        return com::Variant(number);
    }
    case DUK_TYPE_STRING: {
        duk_size_t length = 0;
        const char* text = duk_get_lstring(ctx, index, &length);
        return com::Variant(std::u16string_view(js_to_utf16(std::string_view(text, length))));
    }
    case DUK_TYPE_OBJECT: {
        // The order matters: automation objects first, then arrays, then boxes by their marker,
        // then Dates. Any other object or function is refused.
        if (IDispatch* object = ActiveXObject::dispatch_of(ctx, index))
            return com::Variant(object);
        if (duk_is_array(ctx, index))
            return read_array(ctx, index, depth);
        duk_get_prop_string(ctx, index, box_marker);
        const bool box = duk_get_boolean(ctx, -1) != 0;
        duk_pop(ctx);
        if (box) {
            // A box counts as one level, so boxes nested in boxes stop at the same limit as
            // arrays.
            if (depth >= max_depth)
                throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: values are nested too deeply");
            get_property_safely(ctx, index, [&] { duk_push_string(ctx, "value"); });
            com::Variant value = read_value(ctx, -1, depth + 1);
            duk_pop(ctx);
            return value;
        }
        double milliseconds = 0;
        if (date_time(ctx, index, milliseconds)) {
            if (std::isnan(milliseconds))
                throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: the date is not valid");
            VARIANT raw;
            VariantInit(&raw);
            raw.vt = VT_DATE;
            raw.date = VariantConversion::time_to_serial(milliseconds);
            com::Variant result;
            result.attach(raw);
            return result;
        }
        if (duk_is_function(ctx, index))
            throw AutomationError(DISP_E_TYPEMISMATCH,
                "Type mismatch: a script function cannot be passed to an automation object");
        throw AutomationError(
            DISP_E_TYPEMISMATCH, "Type mismatch: a script object cannot be passed to an automation object");
    }
    default:
        // Reached by engine types that are neither objects nor primitives, such as buffers,
        // pointers and lightweight functions.
        throw AutomationError(DISP_E_TYPEMISMATCH, "Type mismatch: the value has no automation form");
    }
}

void define_index(duk_context* ctx, duk_idx_t array, duk_uarridx_t position)
{
    // Defined, not assigned: an index setter on Array.prototype must not run.
    duk_push_uint(ctx, position);
    // The value is already on top. The index is pushed and moved under it, so duk_def_prop gets
    // the key and then the value and pops both.
    duk_insert(ctx, -2);
    duk_def_prop(ctx, array,
        DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE
            | DUK_DEFPROP_SET_CONFIGURABLE);
}

void push_array(duk_context* ctx, SAFEARRAY* array)
{
    // A VT_ARRAY with no SAFEARRAY becomes null.
    if (array == nullptr) {
        duk_push_null(ctx);
        return;
    }
    const duk_idx_t target = duk_push_array(ctx);
    duk_uarridx_t position = 0;
    try {
        // push() copies what it keeps of each borrowed element.
        com::for_each_array_element(array, [&](const VARIANT& element) {
            VariantConversion::push(ctx, element);
            // Elements are placed at 0, 1, 2 and so on, in the order the helper visits them.
            define_index(ctx, target, position++);
        });
    } catch (const com::ComError& error) {
        // Errors from walking the array are rethrown as automation errors with the same code and
        // text.
        throw AutomationError(error.code(), error.what());
    }
}

duk_ret_t box_value_of(duk_context* ctx)
{
    duk_push_this(ctx);
    duk_get_prop_string(ctx, -1, "value");
    return 1;
}

duk_ret_t box_to_string(duk_context* ctx)
{
    duk_push_this(ctx);
    duk_get_prop_string(ctx, -1, "value");
    // toString converts whatever value holds, so a boxed null gives "null".
    duk_to_string(ctx, -1);
    return 1;
}

} // namespace

void VariantConversion::install(duk_context* ctx)
{
    duk_push_heap_stash(ctx);
    // getTime is captured here, so changes a script later makes to Date.prototype do not reach
    // date_time().
    duk_get_global_string(ctx, "Date");
    duk_get_prop_string(ctx, -1, "prototype");
    duk_get_prop_string(ctx, -1, "getTime");
    // The stack here is stash, Date, prototype, getTime, so the stash is at -4. The pop below then
    // drops Date and its prototype.
    duk_put_prop_string(ctx, -4, get_time_key);
    duk_pop_2(ctx);

    duk_push_object(ctx);
    duk_push_c_function(ctx, box_value_of, 0);
    duk_put_prop_string(ctx, -2, "valueOf");
    duk_push_c_function(ctx, box_to_string, 0);
    duk_put_prop_string(ctx, -2, "toString");
    // Every box made by push_box shares this prototype.
    duk_put_prop_string(ctx, -2, box_prototype_key);
    duk_pop(ctx);
}

com::Variant VariantConversion::read(duk_context* ctx, duk_idx_t index)
{
    return read_value(ctx, index, 0);
}

void VariantConversion::push(duk_context* ctx, const VARIANT& value)
{
    // A by-reference value is copied out through its reference first, and that copy is pushed.
    if (value.vt & VT_BYREF) {
        com::Variant copy;
        const HRESULT hr = VariantCopyInd(copy.put(), &value);
        if (FAILED(hr))
            throw AutomationError(hr, "A by-reference value cannot be read");
        push(ctx, copy.value());
        return;
    }
    // The array flag is tested before the switch because VT_ARRAY is combined with the element
    // type, so no case label would match it.
    if (value.vt & VT_ARRAY) {
        push_array(ctx, value.parray);
        return;
    }
    switch (value.vt) {
    case VT_EMPTY:
        duk_push_undefined(ctx);
        return;
    case VT_NULL:
        duk_push_null(ctx);
        return;
    case VT_I1:
        duk_push_int(ctx, value.cVal);
        return;
    case VT_UI1:
        duk_push_uint(ctx, value.bVal);
        return;
    case VT_I2:
        duk_push_int(ctx, value.iVal);
        return;
    case VT_UI2:
        duk_push_uint(ctx, value.uiVal);
        return;
    case VT_I4:
    case VT_INT:
        duk_push_int(ctx, value.lVal);
        return;
    case VT_UI4:
    case VT_UINT:
        duk_push_uint(ctx, value.ulVal);
        return;
    case VT_I8:
        // A double holds 64-bit integers exactly only up to 2^53; larger values are rounded.
        duk_push_number(ctx, static_cast<double>(value.llVal));
        return;
    case VT_UI8:
        duk_push_number(ctx, static_cast<double>(value.ullVal));
        return;
    case VT_R4:
        duk_push_number(ctx, value.fltVal);
        return;
    case VT_R8:
        duk_push_number(ctx, value.dblVal);
        return;
    case VT_CY:
        // Currency is a fixed-point integer scaled by 10000, so 12345 becomes 1.2345.
        duk_push_number(ctx, static_cast<double>(value.cyVal.int64) / 10000.0);
        return;
    case VT_DATE:
        // The serial is pushed as a plain number, not as a Date, so reading it back gives VT_I4 or
        // VT_R8 rather than VT_DATE.
        duk_push_number(ctx, value.date);
        return;
    case VT_BOOL:
        duk_push_boolean(ctx, value.boolVal != VARIANT_FALSE);
        return;
    case VT_ERROR:
        // A left-out optional value reads as undefined; other codes as the code.
        if (value.scode == DISP_E_PARAMNOTFOUND)
            duk_push_undefined(ctx);
        else
            duk_push_int(ctx, value.scode);
        return;
    case VT_BSTR: {
        const std::string text = utf16_to_js(com::bstr_view(value.bstrVal));
        duk_push_lstring(ctx, text.data(), text.size());
        return;
    }
    case VT_DISPATCH:
        if (value.pdispVal == nullptr)
            duk_push_null(ctx);
        else
            ActiveXObject::push(ctx, com::ComPtr<IDispatch>(value.pdispVal));
        return;
    case VT_UNKNOWN: {
        if (value.punkVal == nullptr) {
            duk_push_null(ctx);
            return;
        }
        com::ComPtr<IDispatch> object;
        // An object without IDispatch cannot be wrapped, so it is refused rather than passed on.
        if (FAILED(value.punkVal->QueryInterface(IID_IDispatch, object.put_void())) || !object)
            throw AutomationError(
                DISP_E_BADVARTYPE, "The value is an object without an automation interface");
        ActiveXObject::push(ctx, std::move(object));
        return;
    }
    case VT_DECIMAL: {
        com::Variant number;
        // DECIMAL is changed to a double, which can lose digits.
        const HRESULT hr = VariantChangeType(number.put(), &value, 0, VT_R8);
        if (FAILED(hr))
            throw AutomationError(hr, "A decimal value cannot be read");
        duk_push_number(ctx, number.value().dblVal);
        return;
    }
    default:
        throw AutomationError(DISP_E_BADVARTYPE,
            AutomationError::standard_text(DISP_E_BADVARTYPE) + " (type " + std::to_string(value.vt) + ")");
    }
}

void VariantConversion::push_box(duk_context* ctx, const VARIANT& value)
{
    // The stack holds the new box, the stash and the prototype. Setting the prototype pops the
    // prototype, and popping the stash leaves the box on top.
    duk_push_object(ctx);
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, box_prototype_key);
    duk_set_prototype(ctx, -3);
    duk_pop(ctx);
    duk_push_true(ctx);
    duk_put_prop_string(ctx, -2, box_marker);
    // value is defined as writable, so a script can assign it and read_box() later returns
    // whatever it holds.
    duk_push_string(ctx, "value");
    push(ctx, value);
    duk_def_prop(ctx, -3,
        DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE
            | DUK_DEFPROP_SET_CONFIGURABLE);
}

com::Variant VariantConversion::read_box(duk_context* ctx, duk_idx_t index)
{
    index = duk_normalize_index(ctx, index);
    // The marker is not checked here; the value property of any object is read.
    get_property_safely(ctx, index, [&] { duk_push_string(ctx, "value"); });
    com::Variant value = read_value(ctx, -1, 0);
    duk_pop(ctx);
    return value;
}

double VariantConversion::time_to_serial(double milliseconds)
{
    // Flooring keeps fraction_ms in 0 .. 999 even before 1970: -1 ms gives seconds -1 and
    // fraction_ms 999.
    const double seconds = std::floor(milliseconds / 1000.0);
    const double fraction_ms = milliseconds - seconds * 1000.0;
    const auto when = static_cast<std::time_t>(seconds);
    std::tm local {};
    // The day and time are taken in local time, so the serial depends on the time zone.
    localtime_r(&when, &local);
    const std::int64_t days = days_from_civil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                  static_cast<unsigned>(local.tm_mday))
        - days_from_civil(1899, 12, 30);
    // For example, 6:00 on 1899-12-29 gives days -1 and day_fraction 0.25, so the serial is -1.25.
    const double day_fraction
        = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction_ms / 1000.0) / 86400.0;
    // Before the epoch of the serials the fraction counts away from zero.
    return days >= 0 ? static_cast<double>(days) + day_fraction : static_cast<double>(days) - day_fraction;
}

} // namespace tavlo::script
