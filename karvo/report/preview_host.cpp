/*
 * Decides how preview windows are made: an installed factory wins, else make_preview_window builds
 * the platform window.
 */
#include "karvo/report/preview_host.h"

#include "karvo/preview/preview_window.h"

namespace tavlo::karvo {

namespace {

PreviewHostFactory& current_factory()
{
    static PreviewHostFactory factory;
    return factory;
}

} // namespace

PreviewHost::~PreviewHost() = default;

PreviewHostFactory set_preview_host_factory(PreviewHostFactory factory)
{
    // Returns the previous factory so the caller can put it back. Installing an empty factory
    // restores the default window.
    PreviewHostFactory previous = std::move(current_factory());
    current_factory() = std::move(factory);
    return previous;
}

std::unique_ptr<PreviewHost> create_preview_host(PreviewClient& client)
{
    if (const PreviewHostFactory& factory = current_factory())
        return factory(client);
    return make_preview_window(client);
}

} // namespace tavlo::karvo
