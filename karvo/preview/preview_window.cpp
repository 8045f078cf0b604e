/*
 * Implements the preview host with one preview form that is created at construction and reused for
 * every preview. Each show prepares the report afresh, shows it modally and clears it afterwards.
 * The form's settings button runs the page settings command against the client.
 */
#include "karvo/preview/preview_window.h"

#include "platform/report/designer_form.h"

#include "karvo/preview/page_settings_command.h"
#include "karvo/preview/t_preview_form.h"
#include "karvo/report/preview_client.h"
#include "platform/com/com_error.h"
#include "platform/report/prepared_report.h"
#include "platform/report/preview_control.h"

namespace tavlo::karvo {

PreviewWindow::PreviewWindow(PreviewClient& client)
    : m_client(client)
    , m_form(std::make_unique<TPreviewForm>())
{
    // The callback captures this, and the window owns the form, so the callback cannot outlive the
    // window.
    m_form->on_settings = [this](TPreviewForm& form) { run_page_settings(m_client, form); };
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::show_preview(const std::string& language)
{
    m_form->set_language(language);
    m_form->preview().clear();
    m_form->preview().set_report(std::make_shared<report::PreparedReport>(m_client.prepare_report()));
    m_form->show_modal();
    // The pages go with the window's showing; the next preview prepares anew.
    m_form->preview().clear();
}

void PreviewWindow::show_designer()
{
    report::show_designer(m_client.report(), nullptr, m_client.template_file());
}

std::unique_ptr<PreviewHost> make_preview_window(PreviewClient& client)
{
    return std::make_unique<PreviewWindow>(client);
}

} // namespace tavlo::karvo
