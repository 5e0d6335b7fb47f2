#pragma once

#include "gui/core/Panel.h"

#include <array>
#include <string>
#include <vector>

namespace qf {

class Picture;
class RichLabel;

/// A condition of the won area, met or not.
class PanelConditionItem final : public Panel {
public:
    QF_RTTI(PanelConditionItem, Panel);

    bool postAttachedFromXml() override;
    /// 1 met, 0 not; any other value shows neither mark.
    void setupUi(const std::string& text, int value);

private:
    RichLabel* m_RichLabel = nullptr;
    Picture* m_PicWin = nullptr;
    Picture* m_PicLose = nullptr;
};

/// The result box's panel for a won area of the race dungeon: which of its conditions the fight met.
class PanelResultDungeon final : public Panel {
public:
    QF_RTTI(PanelResultDungeon, Panel);
    static constexpr size_t kNumLines = 3;

    bool postAttachedFromXml() override;

    /// The last fight's result, now or once it arrives.
    void setupUi();
    void setupUi(const std::vector<int>& values, const std::vector<std::string>& texts);

private:
    void showResult();

    std::array<PanelConditionItem*, kNumLines> m_lines{};
    bool m_isWaiting = false;
};

} // namespace qf
