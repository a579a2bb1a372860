#include "config/control_table.h"

#include "base/integers.h"
#include "config/panel_switches.h"
#include "log/message_log.h"

namespace qav {

// The placeholder captions are "-" and a tag. The colour rows' minus buttons own "-##1" to
// "-##5"; the quick-morph buttons' defaults follow them, "-##6" to "-##10" (drawn as one
// row, they never meet another ID). The sliders' count by slider, "-##1" to "-##100", so
// the first five repeat the colour rows' tags in the same window, and the ID pass
// (sections/widget_labels.h) gives those five a tag of their own.
static constexpr int FirstDefaultButtonNumber = 6;

void resetControlTable(ControlTable& table)
{
    table.buttonAmount = DefaultButtonAmount;
    table.sliderAmount = DefaultSliderAmount;
    for (int i = 0; i < ButtonCount; i++) {
        table.buttons[i].name = "-##" + std::to_string(FirstDefaultButtonNumber + i);
        table.buttons[i].morph = PlaceholderText;
        table.buttonCaptions[i] = table.buttons[i].name.c_str();
    }
    for (int i = 0; i < SliderCount; i++) {
        table.sliders[i].name = "-##" + std::to_string(i + 1);
        table.sliders[i].morph = PlaceholderText;
        table.sliders[i].divider = 10;
        table.sliderCaptions[i] = table.sliders[i].name.c_str();
        table.sliderTops[i] = sliderTop(table.sliders[i]);
    }
}

void setButtonDef(ControlTable& table, int index, const std::string& name, const std::string& morph)
{
    table.buttons[index].name = name;
    table.buttons[index].morph = morph;
    // The caption points at the characters of the table's own string, and assigning a name may
    // move them, so it is taken again after each change. `index` is not checked and must be below
    // ButtonCount.
    table.buttonCaptions[index] = table.buttons[index].name.c_str();
}

void setSliderDef(ControlTable& table, int index, const std::string& name, const std::string& morph, int32_t divider)
{
    table.sliders[index].name = name;
    table.sliders[index].morph = morph;
    table.sliders[index].divider = divider;
    table.sliderCaptions[index] = table.sliders[index].name.c_str();
    // Computed from the divider stored just above, so it has to come after that assignment.
    table.sliderTops[index] = sliderTop(table.sliders[index]);
}

// An amount of 7 shows 5 buttons, while `buttonAmount` itself stays 7.
int shownButtonCount(const ControlTable& table) { return clampIndex(table.buttonAmount, 0, ButtonCount); }

int shownSliderCount(const ControlTable& table) { return clampIndex(table.sliderAmount, 0, SliderCount); }

int32_t sliderTop(const SliderDef& slider) { return sliderTopOf(slider.divider); }

void fillLookLayout(const ControlTable& table, LookLayout& layout)
{
    const auto setMorph = [&layout](int position, const std::string& morph) {
        if (morph == PlaceholderText)
            layout.morphs[position].clear();
        else
            layout.morphs[position] = morph;
    };
    for (int i = 0; i < SliderCount; i++) {
        setMorph(ValueIndex::FirstSlider + i, table.sliders[i].morph);
        layout.dividers[i] = table.sliders[i].divider;
    }
    for (int n = 0; n < ButtonCount; n++)
        setMorph(ValueIndex::FirstButton + n, table.buttons[n].morph);
}

ControlCheck checkControls(const PanelSwitches& switches, const ControlTable& table, MessageLog& log)
{
    // The input line's switch does not count here: with only `showInput` on and both amounts 0,
    // `noControls` is still set.
    bool anySwitch = switches.showCompanions;
    for (bool shown : switches.showColorRow)
        anySwitch = anySwitch || shown;
    ControlCheck check;
    check.noControls = !anySwitch && table.buttonAmount == 0 && table.sliderAmount == 0;
    // Compares the raw amount, since the shown count can never exceed the table's size.
    check.buttonsTooHigh = table.buttonAmount > ButtonCount;
    check.slidersTooHigh = table.sliderAmount > SliderCount;
    if (check.noControls)
        logCoded(log, MessageCode::NoControls);
    if (check.buttonsTooHigh)
        logCoded(log, MessageCode::TooManyButtons);
    if (check.slidersTooHigh)
        logCoded(log, MessageCode::TooManySliders);
    return check;
}

}  // namespace qav
