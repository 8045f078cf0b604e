/*
 * Visits every element of a safe array in storage order while the array's data is locked. Elements
 * that are already variants are handed over in place. Every other element gets a temporary variant
 * that receives a copy of the element's bytes, tagged with the array's element type.
 */
#include "platform/com/array_elements.h"

#include <algorithm>
#include <cstring>

#include "platform/com/api.h"
#include "platform/com/com_error.h"

namespace tavlo::com {

void for_each_array_element(SAFEARRAY* array, const std::function<void(const VARIANT&)>& visit)
{
    if (array == nullptr)
        return;
    VARTYPE element = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(array, &element)))
        throw ComError(DISP_E_BADVARTYPE, "The array's element type cannot be read");
    // A zero-dimension array counts as empty. Otherwise the count is the product of the dimension
    // sizes: bounds of 3 and 4 give 12, and any dimension of 0 gives 0.
    std::size_t count = array->cDims == 0 ? 0 : 1;
    for (USHORT d = 0; d < array->cDims; ++d)
        count *= array->rgsabound[d].cElements;
    const std::size_t size = SafeArrayGetElemsize(array);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)))
        throw ComError(E_UNEXPECTED, "The array cannot be read");
    // Unlocks the data on every way out of the function, including when visit throws.
    struct Access {
        SAFEARRAY* array;
        ~Access() { SafeArrayUnaccessData(array); }
    } access { array };

    for (std::size_t i = 0; i < count; ++i) {
        const char* item = static_cast<const char*>(data) + i * size;
        if (element == VT_VARIANT) {
            visit(*reinterpret_cast<const VARIANT*>(item));
            continue;
        }
        VARIANT view;
        VariantInit(&view);
        // The view is never cleared, so a string or interface pointer copied into it stays owned
        // by the array. Non-decimal elements copy at most the size of llVal, so a 4-byte element
        // fills only the first four bytes.
        if (element == VT_DECIMAL)
            std::memcpy(&view.decVal, item, sizeof(DECIMAL));
        else
            std::memcpy(&view.llVal, item, std::min<std::size_t>(size, sizeof view.llVal));
        view.vt = element;
        visit(view);
    }
}

} // namespace tavlo::com
