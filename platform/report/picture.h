#pragma once
// A picture object. Without picture data it prints nothing but its frame.

#include <memory>

#include "platform/report/frame.h"
#include "platform/report/picture_data.h"
#include "platform/report/report_object.h"

namespace tavlo::report {

enum class PictureSizing : std::uint8_t {
    stretch, // fills the object's rectangle
    keep_aspect, // as large as fits, centred, proportions kept
    center, // actual size, centred, clipped
    top_left, // actual size from the top left corner, clipped
};

class Picture : public ReportObject {
public:
    Picture() = default;

    ComponentKind kind() const override { return ComponentKind::picture; }
    std::string_view class_name() const override { return "ReportPicture"; }

    const std::shared_ptr<const PictureData>& data() const { return m_data; }
    void set_data(std::shared_ptr<const PictureData> data) { m_data = std::move(data); }

    PictureSizing sizing() const { return m_sizing; }
    void set_sizing(PictureSizing sizing) { m_sizing = sizing; }

    Frame& frame() { return m_frame; }
    const Frame& frame() const { return m_frame; }
    void set_frame(Frame frame) { m_frame = frame; }

protected:
    Picture(const Picture&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    std::shared_ptr<const PictureData> m_data;
    PictureSizing m_sizing = PictureSizing::keep_aspect;
    Frame m_frame;
};

} // namespace tavlo::report
