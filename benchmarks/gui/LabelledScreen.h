#pragma once

#include "benchmarks/gui/PlainQuadLoop.h"
#include "gui/controls/RichLabel.h"
#include "gui/render/IRenderSystem.h"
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

    /// As many quads as the last frame drew, spread over the boxes: what writing every quad of the frame costs at
    /// the least.
    PlainQuadLoop loopOfTheFramesQuads() const {
        constexpr size_t kTrianglesAQuad = 2;
        const size_t count = IRenderSystem::getInstance()->getLastFrameTriangles() / kTrianglesAQuad;
        std::vector<Quad> quads;
        for (size_t index = 0; index < count; ++index) {
            const IWindow& box = *labels[index % labels.size()];
            quads.push_back({box.getPosition(), {8, 12, 0}, {}, {0.1f, 0.1f, 0}});
        }
        return {std::move(quads), IRenderSystem::getInstance()->getProjection() * ui.getViewMatrix()};
    }

    std::vector<RichLabel*> labels;
};

} // namespace qf
