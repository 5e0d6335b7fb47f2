#pragma once

#include "game/common/view/FastListBase.h"

namespace qf {

/// Gems of the bag, by instance id. The layout's sample item is a gem button.
class GemFastList : public FastListBase {
public:
    QF_RTTI(GemFastList, FastListBase);

    void addChildList(const std::vector<int>& ids, bool toggleEnabled = true);
    /// For a selection that is full: only what is in it can be toggled, and only with `toggleEnabled`. Otherwise every
    /// gem can. It shows when the items are next bound.
    void setWithoutSelectGray(bool isFull) { m_isSelectionFull = isFull; }
    void setShowOperateBtn(bool shown);
    /// Those gems are listed, but cannot be toggled. It shows when the items are next bound.
    void setToggleDisabled(IdSet ids) { m_untoggled = std::move(ids); }
    /// A tap no longer opens the gem: it only reaches the list.
    void unRegisterBtnEvent();

protected:
    bool showEntry(int64_t id, IWindow& item) override;

private:
    bool m_toggleEnabled = true;
    bool m_isSelectionFull = false;
    IdSet m_untoggled;
};

/// Types of gems, at their first level.
class GemsInfoList final : public GemFastList {
public:
    QF_RTTI(GemsInfoList, GemFastList);

protected:
    bool showEntry(int64_t typeId, IWindow& item) override;
};

} // namespace qf
