#pragma once
// The report object's window side in a real window: the preview window,
// created hidden with the report object and shown modally by each
// ShowPreview, with the page settings command behind its settings button.

#include <memory>

#include "karvo/report/preview_host.h"

namespace tavlo::karvo {

class TPreviewForm;

class PreviewWindow final : public PreviewHost {
public:
    explicit PreviewWindow(PreviewClient& client);
    ~PreviewWindow() override;

    void show_preview(const std::string& language) override;
    void show_designer() override;

    TPreviewForm& form() { return *m_form; }

private:
    PreviewClient& m_client;
    std::unique_ptr<TPreviewForm> m_form;
};

// What the report object's host factory gives by default.
std::unique_ptr<PreviewHost> make_preview_window(PreviewClient& client);

} // namespace tavlo::karvo
