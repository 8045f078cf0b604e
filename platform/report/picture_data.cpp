/*
 * Keeps a picture's encoded bytes together with its pixel size and decoded form, decoding again
 * from the bytes only when no decoded form is held.
 */
#include "platform/report/picture_data.h"

#include "platform/ui/picture.h"

namespace tavlo::report {

std::shared_ptr<const PictureData> PictureData::from_bytes(std::span<const std::uint8_t> bytes)
{
    auto decoded = std::make_unique<ui::Picture>();
    // Decoding comes first, so bytes that fail to decode throw before any data is made.
    decoded->load_from_bytes(bytes);
    std::shared_ptr<PictureData> data(new PictureData());
    data->m_bytes.assign(bytes.begin(), bytes.end());
    data->m_width = decoded->width();
    data->m_height = decoded->height();
    data->m_decoded = std::move(decoded);
    return data;
}

PictureData::~PictureData() = default;

const ui::Picture& PictureData::decoded() const
{
    if (!m_decoded) {
        m_decoded = std::make_unique<ui::Picture>();
        m_decoded->load_from_bytes(m_bytes);
    }
    return *m_decoded;
}

} // namespace tavlo::report
