#pragma once
// The encoded bytes of a picture (PNG, a BMP file or a bare bitmap as bitmap
// resources hold it) with its pixel size. Immutable once made, so pictures
// share it freely; the decoded pixels are made once, on first use.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tavlo::ui {
class Picture;
}

namespace tavlo::report {

class PictureData {
public:
    // Throws std::runtime_error when the bytes are not a picture the kit
    // decodes.
    static std::shared_ptr<const PictureData> from_bytes(std::span<const std::uint8_t> bytes);

    ~PictureData();
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    int pixel_width() const { return m_width; }
    int pixel_height() const { return m_height; }

    // The decoded picture (user-interface thread only).
    const ui::Picture& decoded() const;

private:
    PictureData() = default;

    std::vector<std::uint8_t> m_bytes;
    int m_width = 0;
    int m_height = 0;
    mutable std::unique_ptr<ui::Picture> m_decoded;
};

} // namespace tavlo::report
