// Safe arrays. Layout conventions shared with every automation client:
// - SafeArrayCreate receives the bounds leftmost dimension first and the
//   descriptor keeps them in reverse, so rgsabound[0] is the last dimension;
//   SafeArrayGetLBound(array, 1) reads the leftmost one.
// - indices[0] names the leftmost dimension, which varies fastest in memory
//   (column-major), so SafeArrayRedim, which resizes the last dimension, keeps
//   every surviving element in place.
// - The element type sits in the four bytes before the descriptor
//   (FADF_HAVEVARTYPE); arrays we allocate reserve 16 bytes there.

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/com/api.h"
#include "platform/com/variant_types.h"

namespace {

constexpr std::size_t header_size = 16;
constexpr UINT max_dims = 64;
constexpr ULONG max_locks = 0xFFFF;

// The last index of a dimension must still be a LONG.
bool bound_fits(const SAFEARRAYBOUND& bound)
{
    // Computed in long long, so a LONG lower bound plus a ULONG count cannot overflow; a lower
    // bound of LONG max with two elements is refused, while any bound with no elements fits.
    return bound.cElements == 0
        || static_cast<long long>(bound.lLbound) + bound.cElements - 1 <= std::numeric_limits<LONG>::max();
}
// The element-type bits SafeArrayCopy carries over; size and ownership flags such as
// FADF_FIXEDSIZE or FADF_STATIC stay behind, so a copy can be freed and resized here.
constexpr USHORT type_features = FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT | FADF_HAVEVARTYPE;
// Arrays whose descriptor or data the caller placed itself: never freed here.
constexpr USHORT caller_owned_features = FADF_AUTO | FADF_STATIC | FADF_EMBEDDED;

std::size_t descriptor_size(UINT dims)
{
    // SAFEARRAY already holds one bound inline, so only dims - 1 more are added; callers pass dims
    // of at least 1.
    return sizeof(SAFEARRAY) + (dims - 1) * sizeof(SAFEARRAYBOUND);
}

USHORT features_for(VARTYPE vt)
{
    switch (vt) {
    case VT_BSTR:
        return FADF_BSTR | FADF_HAVEVARTYPE;
    case VT_UNKNOWN:
        return FADF_UNKNOWN | FADF_HAVEVARTYPE;
    case VT_DISPATCH:
        return FADF_DISPATCH | FADF_HAVEVARTYPE;
    case VT_VARIANT:
        return FADF_VARIANT | FADF_HAVEVARTYPE;
    default:
        return FADF_HAVEVARTYPE;
    }
}

SAFEARRAY* allocate_descriptor(UINT dims, VARTYPE vt, ULONG element_size, USHORT features)
{
    // One zeroed block holds the header and the descriptor behind it, so cLocks starts at 0 and
    // pvData at null; the element type goes in the header's last four bytes, where element_type
    // looks for it.
    auto* block = static_cast<char*>(std::calloc(1, header_size + descriptor_size(dims)));
    if (!block)
        return nullptr;
    const DWORD stored = vt;
    std::memcpy(block + header_size - sizeof(DWORD), &stored, sizeof(DWORD));
    auto* array = reinterpret_cast<SAFEARRAY*>(block + header_size);
    array->cDims = static_cast<USHORT>(dims);
    array->fFeatures = features;
    array->cbElements = element_size;
    return array;
}

void free_descriptor(SAFEARRAY* array)
{
    // Valid only for descriptors from allocate_descriptor, since it steps back to the start of
    // that block.
    std::free(reinterpret_cast<char*>(array) - header_size);
}

bool element_type(const SAFEARRAY* array, VARTYPE* vt)
{
    // Without FADF_HAVEVARTYPE the type is inferred from the kind flags; an array with none of
    // them has no known type and false is returned.
    if (array->fFeatures & FADF_HAVEVARTYPE) {
        DWORD stored = 0;
        std::memcpy(&stored, reinterpret_cast<const char*>(array) - sizeof(DWORD), sizeof(DWORD));
        *vt = static_cast<VARTYPE>(stored);
        return true;
    }
    if (array->fFeatures & FADF_BSTR)
        *vt = VT_BSTR;
    else if (array->fFeatures & FADF_UNKNOWN)
        *vt = VT_UNKNOWN;
    else if (array->fFeatures & FADF_DISPATCH)
        *vt = VT_DISPATCH;
    else if (array->fFeatures & FADF_VARIANT)
        *vt = VT_VARIANT;
    else
        return false;
    return true;
}

// The element type when known, VT_EMPTY for an untyped array of plain bytes.
VARTYPE element_type_or_plain(const SAFEARRAY* array)
{
    VARTYPE vt = VT_EMPTY;
    return element_type(array, &vt) ? vt : VARTYPE(VT_EMPTY);
}

bool usable(const SAFEARRAY* array)
{
    // The dimension cap also bounds descriptor_size and the index loops below.
    return array && array->cDims >= 1 && array->cDims <= max_dims;
}

bool cell_count(const SAFEARRAY* array, std::size_t* count)
{
    // The product of all dimension counts, 0 when any dimension is empty; false on overflow
    // instead of a wrapped count.
    std::size_t cells = 1;
    for (USHORT i = 0; i < array->cDims; ++i)
        if (__builtin_mul_overflow(cells, std::size_t(array->rgsabound[i].cElements), &cells))
            return false;
    *count = cells;
    return true;
}

bool byte_count(std::size_t cells, ULONG element_size, std::size_t* bytes)
{
    // Capped at PTRDIFF_MAX so every byte offset into the data block stays a valid pointer
    // difference.
    return !__builtin_mul_overflow(cells, std::size_t(element_size), bytes) && *bytes <= PTRDIFF_MAX;
}

HRESULT element_pointer(SAFEARRAY* array, const LONG* indices, char** element)
{
    if (!usable(array) || !indices)
        return E_INVALIDARG;
    // indices run leftmost first while rgsabound is stored reversed, hence the mirrored bound;
    // each stride is the product of the counts to its left. With bounds 3 and 4, both from 0,
    // indices {2, 1} give cell 2 + 1 * 3 = 5.
    std::size_t cell = 0;
    std::size_t stride = 1;
    for (USHORT k = 0; k < array->cDims; ++k) {
        const SAFEARRAYBOUND& bound = array->rgsabound[array->cDims - 1 - k];
        const long long offset = static_cast<long long>(indices[k]) - bound.lLbound;
        // Indices are checked before pvData, so a bad index reports DISP_E_BADINDEX even when
        // there is no data.
        if (offset < 0 || offset >= static_cast<long long>(bound.cElements))
            return DISP_E_BADINDEX;
        cell += static_cast<std::size_t>(offset) * stride;
        stride *= bound.cElements;
    }
    if (!array->pvData)
        return E_UNEXPECTED;
    *element = static_cast<char*>(array->pvData) + cell * array->cbElements;
    return S_OK;
}

void clear_elements(VARTYPE vt, char* data, std::size_t count)
{
    // Releases what each slot owns and leaves it null or VT_EMPTY, so clearing the same range
    // twice does nothing more; plain element types own nothing and are left as they are.
    switch (vt) {
    case VT_BSTR:
        for (std::size_t i = 0; i < count; ++i) {
            auto* slot = reinterpret_cast<BSTR*>(data) + i;
            SysFreeString(*slot);
            *slot = nullptr;
        }
        break;
    case VT_UNKNOWN:
    case VT_DISPATCH:
        for (std::size_t i = 0; i < count; ++i) {
            auto* slot = reinterpret_cast<IUnknown**>(data) + i;
            if (*slot)
                (*slot)->Release();
            *slot = nullptr;
        }
        break;
    case VT_VARIANT:
        for (std::size_t i = 0; i < count; ++i)
            VariantClear(reinterpret_cast<VARIANT*>(data) + i);
        break;
    default:
        break;
    }
}

BSTR copy_bstr(BSTR text)
{
    // Copies by byte length, so embedded NUL characters and odd byte lengths survive; a null BSTR
    // stays null.
    return text ? SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text))
                : nullptr;
}

// Copies count elements into zero-filled storage; on failure the elements
// copied so far stay in target for the caller to clear.
HRESULT copy_elements(VARTYPE vt, ULONG element_size, char* target, const char* source, std::size_t count)
{
    switch (vt) {
    case VT_BSTR:
        for (std::size_t i = 0; i < count; ++i) {
            BSTR text = reinterpret_cast<const BSTR*>(source)[i];
            BSTR copy = copy_bstr(text);
            // A null source is a valid empty string; only a null copy of a non-null string means
            // allocation failed.
            if (text && !copy)
                return E_OUTOFMEMORY;
            reinterpret_cast<BSTR*>(target)[i] = copy;
        }
        return S_OK;
    case VT_UNKNOWN:
    case VT_DISPATCH:
        for (std::size_t i = 0; i < count; ++i) {
            IUnknown* object = reinterpret_cast<IUnknown* const*>(source)[i];
            if (object)
                object->AddRef();
            reinterpret_cast<IUnknown**>(target)[i] = object;
        }
        return S_OK;
    case VT_VARIANT:
        for (std::size_t i = 0; i < count; ++i) {
            // The target is zero-filled, which reads as VT_EMPTY, so VariantCopy finds nothing to
            // free in it.
            HRESULT hr = VariantCopy(
                reinterpret_cast<VARIANT*>(target) + i, reinterpret_cast<const VARIANT*>(source) + i);
            if (FAILED(hr))
                return hr;
        }
        return S_OK;
    default:
        // Skipped for zero elements, where source may be null.
        if (count)
            std::memcpy(target, source, count * element_size);
        return S_OK;
    }
}

// Data blocks never have zero size, so pvData of a live array is never null.
void* allocate_data(std::size_t bytes)
{
    return std::calloc(bytes ? bytes : 1, 1);
}

} // namespace

STDAPI_(SAFEARRAY*) SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds)
{
    const std::size_t element_size = tavlo::com::array_element_size(vt);
    // A vt with no element size is refused, as are zero or too many dimensions.
    if (element_size == 0 || dims == 0 || dims > max_dims || !bounds)
        return nullptr;
    std::size_t cells = 1;
    for (UINT i = 0; i < dims; ++i) {
        if (!bound_fits(bounds[i]))
            return nullptr;
        // Bounds of 3 elements from 0 and 4 elements from 1 give 12 cells; any zero count gives 0
        // cells, which still gets a one-byte data block.
        if (__builtin_mul_overflow(cells, std::size_t(bounds[i].cElements), &cells))
            return nullptr;
    }
    std::size_t bytes = 0;
    if (!byte_count(cells, static_cast<ULONG>(element_size), &bytes))
        return nullptr;
    SAFEARRAY* array = allocate_descriptor(dims, vt, static_cast<ULONG>(element_size), features_for(vt));
    if (!array)
        return nullptr;
    for (UINT i = 0; i < dims; ++i)
        array->rgsabound[dims - 1 - i] = bounds[i];
    array->pvData = allocate_data(bytes);
    if (!array->pvData) {
        free_descriptor(array);
        return nullptr;
    }
    return array;
}

STDAPI_(SAFEARRAY*) SafeArrayCreateVector(VARTYPE vt, LONG lower_bound, ULONG count)
{
    // SAFEARRAYBOUND lists the count before the lower bound.
    SAFEARRAYBOUND bound { count, lower_bound };
    return SafeArrayCreate(vt, 1, &bound);
}

STDAPI SafeArrayDestroy(SAFEARRAY* array)
{
    // Destroying null succeeds; a locked array is refused so data handed out by
    // SafeArrayAccessData stays valid.
    if (!array)
        return S_OK;
    if (!usable(array))
        return E_INVALIDARG;
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    std::size_t cells = 0;
    // Elements are released even for caller-owned arrays; only the storage itself is then left to
    // the caller. When the cell count overflows, clearing is skipped.
    if (array->pvData && cell_count(array, &cells))
        clear_elements(element_type_or_plain(array), static_cast<char*>(array->pvData), cells);
    if (array->fFeatures & caller_owned_features)
        return S_OK;
    std::free(array->pvData);
    array->pvData = nullptr;
    free_descriptor(array);
    return S_OK;
}

STDAPI SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (!copy)
        return E_INVALIDARG;
    *copy = nullptr;
    // *copy was cleared just above so every failure leaves it null; a null source copies to null
    // with S_OK.
    if (!source)
        return S_OK;
    if (!usable(source) || source->cbElements == 0)
        return E_INVALIDARG;
    std::size_t cells = 0;
    std::size_t bytes = 0;
    if (!cell_count(source, &cells) || !byte_count(cells, source->cbElements, &bytes))
        return E_INVALIDARG;
    // Data may be null only when there are no cells.
    if (cells && !source->pvData)
        return E_INVALIDARG;
    const VARTYPE vt = element_type_or_plain(source);
    // An untyped source of plain bytes gets VT_EMPTY stored as its copy's type, and the copy
    // always has FADF_HAVEVARTYPE.
    const USHORT features = static_cast<USHORT>((source->fFeatures & type_features) | FADF_HAVEVARTYPE);
    SAFEARRAY* target = allocate_descriptor(source->cDims, vt, source->cbElements, features);
    if (!target)
        return E_OUTOFMEMORY;
    for (USHORT i = 0; i < source->cDims; ++i)
        target->rgsabound[i] = source->rgsabound[i];
    target->pvData = allocate_data(bytes);
    if (!target->pvData) {
        free_descriptor(target);
        return E_OUTOFMEMORY;
    }
    HRESULT hr = copy_elements(vt, source->cbElements, static_cast<char*>(target->pvData),
        static_cast<const char*>(source->pvData), cells);
    if (FAILED(hr)) {
        // Destroying the partial copy releases the elements already copied; the rest are still
        // zero and release nothing.
        SafeArrayDestroy(target);
        return hr;
    }
    *copy = target;
    return S_OK;
}

STDAPI_(UINT) SafeArrayGetDim(SAFEARRAY* array)
{
    return array ? array->cDims : 0;
}

STDAPI_(UINT) SafeArrayGetElemsize(SAFEARRAY* array)
{
    return array ? array->cbElements : 0;
}

STDAPI SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt)
{
    if (!array || !vt)
        return E_INVALIDARG;
    return element_type(array, vt) ? S_OK : E_INVALIDARG;
}

STDAPI SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound)
{
    if (!usable(array) || !bound)
        return E_INVALIDARG;
    // dim counts from 1 at the leftmost dimension, which sits at the end of rgsabound, so dim 1 of
    // a 2-D array reads rgsabound[1].
    if (dim < 1 || dim > array->cDims)
        return DISP_E_BADINDEX;
    *bound = array->rgsabound[array->cDims - dim].lLbound;
    return S_OK;
}

STDAPI SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound)
{
    if (!usable(array) || !bound)
        return E_INVALIDARG;
    if (dim < 1 || dim > array->cDims)
        return DISP_E_BADINDEX;
    // An empty dimension gives one below the lower bound, e.g. lower bound 0 with no elements
    // gives -1; the sum is done in long long.
    const SAFEARRAYBOUND& b = array->rgsabound[array->cDims - dim];
    *bound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
    return S_OK;
}

STDAPI SafeArrayLock(SAFEARRAY* array)
{
    if (!array)
        return E_INVALIDARG;
    if (array->cLocks >= max_locks)
        return E_UNEXPECTED;
    ++array->cLocks;
    return S_OK;
}

STDAPI SafeArrayUnlock(SAFEARRAY* array)
{
    if (!array)
        return E_INVALIDARG;
    if (array->cLocks == 0)
        return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

STDAPI SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (!array || !data)
        return E_INVALIDARG;
    // Access counts as a lock, so Destroy and Redim refuse the array until SafeArrayUnaccessData;
    // the returned pointer is the live data, not a copy.
    HRESULT hr = SafeArrayLock(array);
    if (FAILED(hr))
        return hr;
    *data = array->pvData;
    return S_OK;
}

STDAPI SafeArrayUnaccessData(SAFEARRAY* array)
{
    return SafeArrayUnlock(array);
}

STDAPI SafeArrayPtrOfIndex(SAFEARRAY* array, LONG* indices, void** element)
{
    if (!element)
        return E_INVALIDARG;
    char* pointer = nullptr;
    // No lock is taken: the pointer stays valid only until the array is resized or destroyed.
    HRESULT hr = element_pointer(array, indices, &pointer);
    if (SUCCEEDED(hr))
        *element = pointer;
    return hr;
}

STDAPI SafeArrayGetElement(SAFEARRAY* array, LONG* indices, void* value)
{
    if (!value)
        return E_INVALIDARG;
    char* element = nullptr;
    HRESULT hr = element_pointer(array, indices, &element);
    if (FAILED(hr))
        return hr;
    // The value is an out-parameter: whatever it held before is not ours to free.
    const VARTYPE vt = element_type_or_plain(array);
    // Owning element types start from an empty value so copy_elements writes into a slot holding
    // nothing; plain types are simply overwritten.
    if (vt == VT_VARIANT)
        VariantInit(static_cast<VARIANT*>(value));
    else if (vt == VT_BSTR || vt == VT_UNKNOWN || vt == VT_DISPATCH)
        std::memset(value, 0, sizeof(void*));
    SafeArrayLock(array);
    hr = copy_elements(vt, array->cbElements, static_cast<char*>(value), element, 1);
    SafeArrayUnlock(array);
    return hr;
}

STDAPI SafeArrayPutElement(SAFEARRAY* array, LONG* indices, void* value)
{
    char* element = nullptr;
    HRESULT hr = element_pointer(array, indices, &element);
    if (FAILED(hr))
        return hr;
    const VARTYPE vt = element_type_or_plain(array);
    // Interfaces and strings are passed as the pointer itself, not a pointer to it.
    if (!value && vt != VT_BSTR && vt != VT_UNKNOWN && vt != VT_DISPATCH)
        return E_INVALIDARG;
    SafeArrayLock(array);
    switch (vt) {
    case VT_VARIANT: {
        // Copy first so that a failed copy leaves the old element intact.
        VARIANT copy;
        VariantInit(&copy);
        hr = VariantCopy(&copy, static_cast<const VARIANT*>(value));
        if (SUCCEEDED(hr)) {
            auto* slot = reinterpret_cast<VARIANT*>(element);
            VariantClear(slot);
            *slot = copy;
        }
        break;
    }
    case VT_BSTR: {
        BSTR text = static_cast<BSTR>(value);
        BSTR copy = copy_bstr(text);
        // A null string is stored as null; the old string is freed only after the copy succeeds,
        // so a failure leaves the element as it was.
        if (text && !copy) {
            hr = E_OUTOFMEMORY;
            break;
        }
        auto* slot = reinterpret_cast<BSTR*>(element);
        SysFreeString(*slot);
        *slot = copy;
        break;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
        auto* object = static_cast<IUnknown*>(value);
        // AddRef comes before Release, so storing the object already in the slot never drops its
        // last reference in between.
        if (object)
            object->AddRef();
        auto* slot = reinterpret_cast<IUnknown**>(element);
        if (*slot)
            (*slot)->Release();
        *slot = object;
        break;
    }
    default:
        // memmove rather than memcpy, since value may point into the array itself, e.g. at the
        // same cell from SafeArrayPtrOfIndex.
        std::memmove(element, value, array->cbElements);
        break;
    }
    SafeArrayUnlock(array);
    return hr;
}

STDAPI SafeArrayRedim(SAFEARRAY* array, SAFEARRAYBOUND* bound)
{
    if (!usable(array) || !bound)
        return E_INVALIDARG;
    // The block is reallocated, so arrays whose storage the caller placed, fixed-size ones and
    // locked ones are refused.
    if (array->cLocks > 0 || (array->fFeatures & (FADF_FIXEDSIZE | caller_owned_features)))
        return DISP_E_ARRAYISLOCKED;
    if (!bound_fits(*bound))
        return E_INVALIDARG;
    std::size_t old_cells = 0;
    if (!cell_count(array, &old_cells))
        return E_INVALIDARG;
    // The last dimension varies slowest, so its elements form one tail block.
    std::size_t inner = 1;
    // inner is the product of every dimension but the last, since rgsabound[0] is the last; the
    // new cell count is inner times the new count. Bounds 2 (leftmost) and 3 resized to 5 give
    // inner 2, 6 old cells and 10 new ones.
    for (USHORT i = 1; i < array->cDims; ++i)
        if (__builtin_mul_overflow(inner, std::size_t(array->rgsabound[i].cElements), &inner))
            return E_INVALIDARG;
    std::size_t new_cells = 0;
    std::size_t new_bytes = 0;
    if (__builtin_mul_overflow(inner, std::size_t(bound->cElements), &new_cells)
        || !byte_count(new_cells, array->cbElements, &new_bytes))
        return E_INVALIDARG;
    char* data = static_cast<char*>(array->pvData);
    if (!data)
        return E_UNEXPECTED;
    const std::size_t element_size = array->cbElements;
    if (new_cells < old_cells) {
        // Release the dropped elements before shrinking; the shrink itself cannot lose the rest.
        clear_elements(element_type_or_plain(array), data + new_cells * element_size, old_cells - new_cells);
    }
    // A zero-cell result still keeps a one-byte block so pvData never becomes null; cells added by
    // growth are zeroed below so they read as empty or null elements.
    void* resized = std::realloc(data, new_bytes ? new_bytes : 1);
    if (resized)
        data = static_cast<char*>(resized);
    else if (new_cells > old_cells)
        return E_OUTOFMEMORY;
    // A failed shrink keeps the larger block, which still holds every surviving element.
    if (new_cells > old_cells)
        std::memset(data + old_cells * element_size, 0, (new_cells - old_cells) * element_size);
    array->pvData = data;
    array->rgsabound[0] = *bound;
    return S_OK;
}
