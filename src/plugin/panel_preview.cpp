#include "plugin/panel_preview.h"

#include <memory>

#include "plugin/callbacks.h"
#include "plugin/plugin.h"

namespace qav {

namespace {
// Gives the callbacks back to the plugin they reached before, however the preview ends.
struct BindingRestore {
    Plugin* before;
    ~BindingRestore() { swapBoundPlugin(before); }
};
}  // namespace

bool previewPanel(const char* configPath, const char* languagePath, const HostApi& host,
                  const std::function<void(const PreviewSources&)>& run)
{
    const auto plugin = std::make_unique<Plugin>();
    plugin->paths.config = configPath;
    plugin->paths.valueFolder = nullptr;  // a preview moves no stored look
    if (languagePath != nullptr)
        plugin->paths.language = languagePath;
    else
        plugin->panel.languageLoaded = true;  // the default texts, and no message about a missing file
    const BindingRestore restore{swapBoundPlugin(nullptr)};
    receiveHostApi(*plugin, &host);
    if (plugin->panel.drawApi == nullptr)
        return false;
    run(PreviewSources{plugin->labels, plugin->widgets.labels, plugin->controls});
    return true;
}

}  // namespace qav
