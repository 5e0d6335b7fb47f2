/*
 * Lays arbitrary text out in a label under several styles, then gives it to an edit box, first as
 * typed input and then as its whole text. The screen outlives each input, so its children are
 * removed at the end.
 */
#include "gui/controls/EditBox.h"
#include "tests/support/StubbedUi.h"

#include <algorithm>
#include <cstdlib>

using namespace qf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto* label = stubbed->screen->createChild<RichLabel>();
    label->setSize(120, 90, 0);
    label->setText(text);
    // Each style gets a frame of its own, so the same text is drawn under every combination.
    for (const uint32_t style : std::initializer_list<uint32_t>{
             0, TextStyle::Ellipsis, TextStyle::Wrap | TextStyle::Underline, TextStyle::Wrap | TextStyle::Ellipsis}) {
        label->resetTextStyle(style);
        stubbed->runFrame();
    }

    // Whatever is typed stays text: the markup holds the two tags of one run, and no other.
    auto* box = stubbed->screen->createChild<EditBox>();
    box->insertText(text);
    if (std::count(box->getText().begin(), box->getText().end(), '<') > 2)
        std::abort();
    box->setText(text);
    stubbed->runFrame();

    stubbed->screen->removeAllChildren();
    return 0;
}
