#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/CardEventRecords.h"
#include "game/activity/view/ActivityTabView.h"
#include "game/activity/view/CardPackItem.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

#include <memory>

namespace qf {

class GridList;
class RichLabel;

/// The card packs of one of the hub's three pack tabs, largest order first, with a line of their activity's time
/// left at the top while it runs. The hub hands it the current tab's packs as the server sends them.
class PanelCardPack final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelCardPack, Panel);

    PanelCardPack();
    ~PanelCardPack() override;

    bool postAttachedFromXml() override;

    /// From the top of the list.
    void setupUi(const std::vector<TS_CARDPACK_INFO_tag>& packs);
    /// Where the list stands.
    void updateUi(const std::vector<TS_CARDPACK_INFO_tag>& packs);
    /// Once a second: packs that leave the store go, and the activity's time counts down.
    void updateCD();

    bool tick() override;

private:
    void onCardPackPreview();
    void showActivityTip(bool shown);

    GridList* m_ListCardPack = nullptr;
    RowList<CardPackItem> m_lines;
    Panel* m_PanelActTip = nullptr;
    std::unique_ptr<IWindow> m_tipOutOfList;
    RichLabel* m_LblActivityTime = nullptr;
    int64_t m_activityStart = 0;
    int64_t m_activityEnd = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
