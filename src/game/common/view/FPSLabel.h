#pragma once

#include "game/common/view/Guards.h"
#include "gui/controls/RichLabel.h"

namespace qf {

/// A diagnostic overlay in a corner of its parent: frames a second, draw calls, memory, and the textures by group.
class FPSLabel final : public RichLabel {
public:
    QF_RTTI(FPSLabel, RichLabel);

    struct TextureUse {
        std::string group;
        size_t bytes = 0;
    };

    FPSLabel();

    /// A line for each group, and one for them all.
    static std::string formatTextureInfo(const std::vector<TextureUse>& textures);

private:
    void render(const RenderData& data) override;
    void onUpdate();
    static std::string collectTextureInfo();

    int m_frames = 0;
    Guard m_ticker = everySecond({this, &FPSLabel::onUpdate});
};

} // namespace qf
