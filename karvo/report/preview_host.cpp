#include "karvo/report/preview_host.h"

#include "platform/com/com_error.h"

namespace tavlo::karvo {

namespace {

// FIXME: the preview window and the designer are not built yet; until they
// are, asking for them fails rather than pretending something was shown.
class MissingPreviewHost final : public PreviewHost {
public:
    void show_preview(const std::string&) override
    {
        throw com::ComError(E_NOTIMPL, "ShowPreview is not implemented yet: there is no preview window");
    }
    void show_designer() override
    {
        throw com::ComError(E_NOTIMPL, "ShowDesigner is not implemented yet: there is no report designer");
    }
};

PreviewHostFactory& current_factory()
{
    static PreviewHostFactory factory;
    return factory;
}

} // namespace

PreviewHost::~PreviewHost() = default;

PreviewHostFactory set_preview_host_factory(PreviewHostFactory factory)
{
    PreviewHostFactory previous = std::move(current_factory());
    current_factory() = std::move(factory);
    return previous;
}

std::unique_ptr<PreviewHost> create_preview_host(PreviewClient& client)
{
    if (const PreviewHostFactory& factory = current_factory())
        return factory(client);
    return std::make_unique<MissingPreviewHost>();
}

} // namespace tavlo::karvo
