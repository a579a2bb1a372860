#include "plugin/panel_preview.h"

#include <memory>

#include "plugin/frame.h"
#include "plugin/plugin.h"
#include "plugin/registration.h"

namespace qav {

bool previewPanel(const char* configPath, const char* languagePath, const HostApi& host,
                  const std::function<void(const PreviewSources&)>& look)
{
    const auto plugin = std::make_unique<Plugin>();
    if (!registerWithHost(*plugin, &host, PluginCallbacks{}))
        return false;
    plugin->paths.config = configPath;
    if (languagePath != nullptr)
        plugin->paths.language = languagePath;
    else
        plugin->panel.languageLoaded = true;  // the default texts, and no message about a missing file
    drawPanel(*plugin);
    look(PreviewSources{plugin->labels, plugin->widgets.labels, plugin->controls});
    return true;
}

}  // namespace qav
