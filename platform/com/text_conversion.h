#pragma once
// UTF-8 (our own text) to and from UTF-16 (text at the automation boundary):
// the text library's conversions, under the names the runtime's callers use.
// Malformed input never fails: each maximal ill-formed subsequence of UTF-8,
// and each unpaired surrogate of UTF-16, becomes U+FFFD.

#include "platform/text/utf16.h"

namespace tavlo::com {

using text::utf16_to_utf8;
using text::utf8_to_utf16;

} // namespace tavlo::com
