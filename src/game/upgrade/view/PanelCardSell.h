#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "game/upgrade/view/PanelSaleTab.h"

namespace qf {

class CardFastList;
class Picture;
struct HandlerUpgradeEvent;
struct MsgBoxArtifactFilterMenuEvent;
struct MsgBoxFilterMenuEvent;
struct PanelCardViewEvent;

/// The sell screen's tabs of cards and artifacts, for gold. One panel serves four tabs, each a deck usage and a card
/// usage: plain cards, artifacts, and the cards of usage 2 and 3.
class PanelCardSell final : public PanelSaleTab {
public:
    QF_RTTI(PanelCardSell, PanelSaleTab);
    using CARD_USAGE = GameDefine::CARD_USAGE;
    using DECK_USAGE = GameDefine::DECK_USAGE;

    bool postAttachedFromXml() override;

    /// Empties the selection, clears both boxes and restores both orders.
    void resetUi();
    /// Lists that kind from now on.
    void updateUi(DECK_USAGE deckUsage, CARD_USAGE cardUsage);
    void updateUi() override { updateUi(m_deckUsage, m_cardUsage); }
    void updatePreView() override;
    void onShowFilter();

private:
    bool listsArtifacts() const { return m_deckUsage == DECK_USAGE::Artifact; }
    std::vector<int64_t> listArtifacts() const;
    std::vector<int> listCards() const;
    std::vector<int64_t> selectedIds() const;

    void onSelectAll() override;
    void onBtnSellClicked() override;
    std::optional<ToggledItem> toggledItem(const FastListEvent& event) const override { return toggledCard(event); }
    void onBtnShowPicClicked(const FastListEvent& event);
    void onBtnCardLock(const PanelCardViewEvent& event);
    void onCardMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event);
    void doSellCard();
    void sendSale();
    void onCardSellUpdate(const HandlerUpgradeEvent& event);

    CardFastList* m_GridList = nullptr;
    Picture* m_PicCoin = nullptr;
    RichLabel* m_LblCoin = nullptr;
    CardListRules::TS_SORTPARAM_tag m_sortParam;
    ArtifactListRules::TS_SORTPARAM_tag m_artifactSortParam;
    DECK_USAGE m_deckUsage = DECK_USAGE::Card;
    CARD_USAGE m_cardUsage = CARD_USAGE::Plain;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
