# The input box's keywords on the example configuration. A long report shows its first 4
# lines; of 'panel' only the controls row, the companion rows' heading, the colour rows, the
# input box and the headings of the quick morphs and sliders are kept.
qav-sim <<'END' | awk -v most=4 -v keep='^\[Pause|Select a specific|Color command|Skin tone =| color =|Input:|Amount:|Quick morph|Slider morph' -f "$examples/brief.awk"
frame
type showConvert
frame
type showSentences
frame
type loadLanguage
frame
type companionOff
type SkintoneOff
frame
panel
type companionOn
type EyecolorOff
type HaircolorOff
type BrowcolorOff
frame
panel
type buttonAmount
frame
panel
type 9
type 1
type x
type sliderAmount
frame
type 0
type x
frame
panel
type initial
frame
type Initial
type closeIn
frame
panel
END
