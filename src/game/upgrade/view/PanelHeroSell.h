#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "game/upgrade/view/PanelSaleTab.h"

namespace qf {

class HeroFastList;
class Picture;
struct HandlerRoleEvent;
struct MsgBoxFilterMenuEvent;

/// The sell screen's tab of heroes: those in no deck and carrying no gem, for honour. It keeps the screen's honour
/// display up to date.
class PanelHeroSell final : public PanelSaleTab {
public:
    QF_RTTI(PanelHeroSell, PanelSaleTab);

    bool postAttachedFromXml() override;

    /// At each entry to the sell screen.
    void resetUi();
    void updateUi() override;
    void updatePreView() override;
    void onShowFilter();

private:
    void onSelectAll() override;
    void onBtnSellClicked() override;
    std::optional<ToggledItem> toggledItem(const FastListEvent& event) const override;
    void onBtnShowPicClicked(const FastListEvent& event);
    void onHeroMenuSelected(const MsgBoxFilterMenuEvent& event);
    std::vector<int> selectedIds() const;
    void doSellHero();
    void onHeroSellUpdate(const HandlerRoleEvent& event);

    HeroFastList* m_GridList = nullptr;
    Picture* m_PicHonor = nullptr;
    RichLabel* m_LblHonor = nullptr;
    CardListRules::TS_SORTPARAM_tag m_sortParam;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
