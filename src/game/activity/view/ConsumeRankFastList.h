#pragma once

#include "game/activity/view/PanelConsumeRankItem.h"
#include "game/common/view/CountedRowList.h"

namespace qf {

/// The spending ranking's lines, made as they scroll into view from the first line of the layout.
class ConsumeRankFastList final : public CountedRowList<PanelConsumeRankItem> {
public:
    QF_RTTI(ConsumeRankFastList, FastScroll);
};

} // namespace qf
