// The controls that every layout may name. The game's own classes are listed in app/.

#include "gui/animation/AnimationParsers.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/ButtonParser.h"
#include "gui/controls/EditBoxParser.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Grid.h"
#include "gui/controls/GridList.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/PictureMirror.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabelParser.h"
#include "gui/controls/ScrollAction.h"
#include "gui/controls/Slider.h"
#include "gui/controls/SliderBar.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/controls/ToggleButton.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"

namespace qf {

// Registers one parser type for each control, so that layouts can name it. A parser built on
// ControlParser answers to the RTTI name of its window class, so renaming that class changes the
// name that layouts must use. A new built-in control needs its header above and a line here.
bool UiParser::initialize() {
    addParser<PanelParser>();
    addParser<ButtonParser>();
    addParser<LabelParser>();
    addParser<RichLabelParser>();
    addParser<EditBoxParser>();

    addParser<ButtonActionParser>();
    addParser<TabBarParser>();
    addParser<TabButtonParser>();
    addParser<ToggleButtonParser>();

    addParser<PictureParser>();
    addParser<PictureMaskParser>();
    addParser<PictureMirrorParser>();
    addParser<ProgressBarHParser>();

    // The entry lets a layout name this class itself. Parsers derived from it read its properties
    // through their base class, not through this registration.
    addParser<ScrollContainerParser>();
    addParser<SliderParser>();
    addParser<SliderBarParser>();
    addParser<ListParser>();
    addParser<ScrollActionParser>();
    addParser<FastScrollParser>();
    addParser<GridParser>();
    addParser<GridListParser>();

    addParser<SpriteParser>();
    addParser<ParticleParser>();
    addParser<FlashSpriteParser>();
    addParser<MeshParser>();
    // None of the calls above is checked, so the result is true on every path.
    return true;
}

} // namespace qf
