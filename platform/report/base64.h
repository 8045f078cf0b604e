#pragma once
// Base64 (RFC 4648, with padding) for the pictures a template embeds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::report {

std::string base64_encode(std::span<const std::uint8_t> bytes);
// Blanks and line breaks are skipped; anything else that is not base64, or
// wrong padding, gives nothing.
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

} // namespace tavlo::report
