#pragma once

#include "gui/core/Panel.h"
#include "protocol/records/Kinds.h"

#include <string_view>

namespace qf {

class Picture;
class RichLabel;

/// A line of an order's content: a text, or a reward's icon with its count and multiple.
class PanelTraderRewardItem final : public Panel {
public:
    QF_RTTI(PanelTraderRewardItem, Panel);

    /// Lines stand in steps of this height.
    static constexpr float kLineHeight = 30;

    bool postAttachedFromXml() override;
    void setupUi(std::string_view text);
    void setupUi(ERewardItemType type, int32_t id, int32_t count, int32_t multiple);

private:
    Picture* m_Picture = nullptr;
    RichLabel* m_LbDesc = nullptr;
    RichLabel* m_LblMultiple = nullptr;
};

} // namespace qf
