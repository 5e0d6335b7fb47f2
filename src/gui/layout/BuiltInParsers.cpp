// The controls that every layout may name. The game's own classes are listed in app/.

#include "gui/controls/ButtonParser.h"
#include "gui/controls/EditBoxParser.h"
#include "gui/controls/RichLabelParser.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"

namespace qf {

bool UiParser::initialize() {
    addParser<PanelParser>();
    addParser<ButtonParser>();
    addParser<LabelParser>();
    addParser<RichLabelParser>();
    addParser<EditBoxParser>();

    // TODO(text): TabButton, ToggleButton, TabBar, ButtonAction

    // TODO(pictures): Picture, ProgressBarH, PictureMask, PictureMirror

    // TODO(scrolling): ScrollContainer, Slider, SliderBar, List, ScrollAction, FastScroll, Grid, GridList

    // TODO(animation): Sprite, Particle, FlashSprite, Mesh
    return true;
}

} // namespace qf
