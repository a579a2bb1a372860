// The panel preview: a fresh plugin's frame drawn from the files a tool names, and the
// callbacks given back to the plugin they reached before.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "plugin/panel_preview.h"
#include "plugin_rig.h"

using namespace qav;
using namespace qav_sim;

TEST(PanelPreview, DrawsTheNamedFilesAndGivesTheCallbacksBack)
{
    PluginRig rig;  // the game folder holds no configuration: the rig's plugin shows its defaults
    std::vector<std::string> config = validConfigLines();
    config[26] = "Cheeks";
    const std::string path = (rig.folder.root / "elsewhere.txt").string();
    std::ofstream(path, std::ios::binary) << joinLines(config, "\n");

    RecordingHost host;
    bindRecordingHost(host);
    bool ran = false;
    EXPECT_TRUE(previewPanel(path.c_str(), nullptr, host.api, [&](const PreviewSources& sources) {
        drawFrame(host);
        ran = true;
        const auto slider = std::find_if(host.frameWidgets.begin(), host.frameWidgets.end(), [&](const Widget& widget) {
            return widget.labelPointer == sources.controls.sliderCaptions[0];
        });
        ASSERT_NE(slider, host.frameWidgets.end());
        EXPECT_EQ(slider->label, "Cheeks");
    }));
    EXPECT_TRUE(ran);

    rig.frame();
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "Skin tone"), nullptr);
    EXPECT_EQ(rig.findWidget(WidgetKind::IntSlider, "Cheeks"), nullptr);

    host.api.drawApi = nullptr;
    EXPECT_FALSE(previewPanel(path.c_str(), nullptr, host.api, [&](const PreviewSources&) { ADD_FAILURE(); }));
    rig.frame();
    EXPECT_NE(rig.findWidget(WidgetKind::IntSlider, "Skin tone"), nullptr);
}
