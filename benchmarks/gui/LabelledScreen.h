#pragma once

#include "gui/controls/RichLabel.h"
#include "gui/style/StyleMgr.h"
#include "tests/support/StubbedUi.h"

namespace qf {

/// 500 boxes, each with a background and a caption, already drawn once.
class LabelledScreen : public StubbedUi {
public:
    static constexpr int kBoxes = 500;

    LabelledScreen() {
        constexpr int kColumns = 20;
        for (int index = 0; index < kBoxes; ++index) {
            auto* label = labels.emplace_back(screen->createChild<RichLabel>());
            label->setPosition(static_cast<float>(index % kColumns * 48), static_cast<float>(index / kColumns * 25), 0);
            label->setSize(46, 24, 0);
            label->setBgStyle(StyleMgr::CS_BLACK_TRANS);
            label->setFontSize(12);
            label->setText(captionOf(index));
        }
        runFrame();
    }

    static std::string captionOf(int number) { return "Card " + std::to_string(number % 1000); }

    std::vector<RichLabel*> labels;
};

} // namespace qf
