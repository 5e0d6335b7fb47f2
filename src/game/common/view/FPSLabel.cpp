/*
 * Draws an overlay that measures its own redraws and rewrites its text once a second. Drawing and
 * reporting meet in one frame counter: each draw raises it, and each tick takes the value and sets
 * it back to zero. The tick gathers the created textures, turns them into lines by group, puts the
 * frame and memory line beneath them, then fits the label to the text. The grouping works on plain
 * values and needs no render system.
 */
#include "game/common/view/FPSLabel.h"

#include "base/StringBuilder.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/StyleMgr.h"
#include "platform/system/ISystemUtil.h"

#include <algorithm>
#include <map>

namespace qf {
namespace {

constexpr int kFontSize = 24;
constexpr int64_t kMegabyte = 1 << 20;
/// Sorts behind every group.
constexpr const char* kAllGroups = "~total_texture";

constexpr std::string_view kTextureLine =
    "+ <font color=\"cs_yellowTxt\">#0</font>,#1 c=<font color=\"cs_RedColor\">#2</font>, "
    "am=<font color=\"cs_RedColor\">#3</font>mb, tm=<font color=\"cs_RedColor\">#4</font>mb";
constexpr std::string_view kFrameLine =
    "FPS:<font color=\"cs_RedColor\">#0</font>,DRAW:<font color=\"cs_RedColor\">#1</font>,"
    "MAX MEM:<font color=\"cs_RedColor\">#2</font>M,NOW MEM:<font color=\"cs_RedColor\">#3</font>M";

/// Cut to one decimal.
double toMegabytes(size_t bytes) {
    // Whole tenths are counted in integers, so the printing formats have nothing left to round up.
    // 1670000 bytes hold 15 full tenths of 104857 bytes and give 1.5, where rounding would give
    // 1.6.
    constexpr size_t kTenths = 10;
    const size_t tenths = bytes / (kMegabyte / kTenths);
    return static_cast<double>(tenths) / kTenths;
}

} // namespace

FPSLabel::FPSLabel() {
    setFontId("debug");
    setFontSize(kFontSize);
    setTextAlignH(TEXT_ALIGN_H::Left);
    setBgStyle(StyleMgr::CS_BLACK_TRANS);
}

void FPSLabel::render(const RenderData& data) {
    // It counts the frames, so each must be drawn.
    ++m_frames;
    markForRedraw();
    RichLabel::render(data);
}

void FPSLabel::onUpdate() {
    const ISystemUtil& system = *ISystemUtil::getInstance();
    const std::string frameLine = StringBuilder(kFrameLine)
                                      .add(std::exchange(m_frames, 0))
                                      .add(IRenderSystem::getInstance()->getLastFrameDrawCalls())
                                      .add(system.getTotalPhysicsMemory() / kMegabyte)
                                      .add(static_cast<double>(system.getProcessMemoryHWM()) / kMegabyte, "%-5.3f")
                                      .build();
    setText(collectTextureInfo() + frameLine);
    // The order matters: the size depends on the new text, and the position below depends on the
    // new height. More texture lines therefore make the label grow upwards from the parent's
    // bottom edge.
    setSize(getTextSize());
    if (const IWindow* parent = getParent())
        setPosition(0, parent->getHeight() - getHeight(), 0);
}

std::string FPSLabel::collectTextureInfo() {
    std::vector<TextureUse> live;
    for (const auto& [name, texture] : IRenderSystem::getInstance()->getTextures()) {
        // Textures in any other state are left out of both the counts and the sums.
        if (texture->hasTexState(TextureState::Created))
            live.push_back({texture->getGroup(), texture->getTexMemoryDataSize()});
    }
    return formatTextureInfo(live);
}

std::string FPSLabel::formatTextureInfo(const std::vector<TextureUse>& textures) {
    struct Total {
        int count = 0;
        size_t bytes = 0;
    };
    std::map<std::string, Total> groups;
    size_t nameWidth = 0;
    for (const TextureUse& texture : textures) {
        // Every texture is added twice, to its own group and to the total. Textures of 100 and 300
        // bytes in one group and 200 in another give 2/400, 1/200 and a total of 3/600. With no
        // textures there is no total line either.
        for (const std::string& name : {texture.group, std::string(kAllGroups)}) {
            ++groups[name].count;
            groups[name].bytes += texture.bytes;
            nameWidth = std::max(nameWidth, name.size());
        }
    }

    std::string lines;
    for (const auto& [name, total] : groups) {
        lines += StringBuilder(kTextureLine)
                     .add(name)
                     .add(std::string(nameWidth - name.size(), ' '))
                     .add(total.count, "%-3d")
                     .add(toMegabytes(total.bytes / total.count), "%-4.1f")
                     .add(toMegabytes(total.bytes), "%-5.1f")
                     .build();
        lines += '\n';
    }
    return lines;
}

} // namespace qf
