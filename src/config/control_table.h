// The quick-morph buttons and slider morphs that the configuration defines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "storage/look_layout.h"
#include "storage/value_record.h"

namespace qav {

struct MessageLog;
struct PanelSwitches;

struct ButtonDef {
    std::string name;
    std::string morph;
};

struct SliderDef {
    std::string name;
    std::string morph;
    int32_t divider = 10;
};

// The amounts before a configuration sets them.
inline constexpr int32_t DefaultButtonAmount = 4;
inline constexpr int32_t DefaultSliderAmount = 43;

struct ControlTable {
    int32_t buttonAmount = DefaultButtonAmount;
    int32_t sliderAmount = DefaultSliderAmount;
    std::array<ButtonDef, ButtonCount> buttons;
    std::array<SliderDef, SliderCount> sliders;
    // These always follow the current names and dividers. Every change of a definition
    // rebuilds them, so that a frame only reads them.
    std::array<const char*, ButtonCount> buttonCaptions{};
    std::array<const char*, SliderCount> sliderCaptions{};
    std::array<int32_t, SliderCount> sliderTops{};
};

void resetControlTable(ControlTable& table);
void setButtonDef(ControlTable& table, int index, const std::string& name, const std::string& morph);
void setSliderDef(ControlTable& table, int index, const std::string& name, const std::string& morph, int32_t divider);

// How many controls the panel draws, sends and resets: the amount, held within the
// table's size.
int shownButtonCount(const ControlTable& table);
int shownSliderCount(const ControlTable& table);
// A slider's top position. The conversion takes any number as a divider, so one out of
// range is held at the nearer end rather than making a slider that cannot move.
int32_t sliderTop(const SliderDef& slider);
// What each stored position holds under this table: every slider's and button's morph,
// shown or not, as the value file keeps a hidden control's number too, and a placeholder
// where the configuration left the placeholder morph.
// Filled in place, so that a layout refilled with equal texts allocates nothing.
void fillLookLayout(const ControlTable& table, LookLayout& layout);

// What the control check after a conversion found; each finding is logged as its code and text.
struct ControlCheck {
    bool noControls = false;      // A002: every switch off and no button or slider: an empty panel
    bool buttonsTooHigh = false;  // A003: more buttons asked for than the table holds; the rest never show
    bool slidersTooHigh = false;  // A004: the same for the sliders
};
ControlCheck checkControls(const PanelSwitches& switches, const ControlTable& table, MessageLog& log);

}  // namespace qav
