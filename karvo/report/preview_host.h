#pragma once
// The report object's window side: its preview window (with the page
// settings command) and the designer. The report object creates one host at
// construction, through the process's preview host factory, and frees it at
// destruction before the report it shows.
//
// By default the factory gives the preview window of karvo/preview; tests
// may install a host of their own (set_preview_host_factory).

#include <functional>
#include <memory>
#include <string>

namespace tavlo::karvo {

class PreviewClient;

class PreviewHost {
public:
    virtual ~PreviewHost();

    // Shows the prepared report (client.prepare_report()) modally and
    // returns when the user closes the window. `language` is the report
    // object's language code ("KOR", "ENG"; anything else keeps the
    // window's own texts).
    virtual void show_preview(const std::string& language) = 0;
    // Opens the designer on the report modally.
    virtual void show_designer() = 0;
};

using PreviewHostFactory = std::function<std::unique_ptr<PreviewHost>(PreviewClient& client)>;

// The factory report objects use from now on; returns the previous one. An
// empty factory restores the default.
PreviewHostFactory set_preview_host_factory(PreviewHostFactory factory);

// A host from the current factory.
std::unique_ptr<PreviewHost> create_preview_host(PreviewClient& client);

} // namespace tavlo::karvo
