#pragma once

#include "game/cards/model/CardData.h"
#include "game/combat/model/FailureTipConfig.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHeadPiece;
class RichLabel;

struct PanelCombatResultItemEvent : Event<PanelCombatResultItemEvent> {
    QF_EVENT(NAVIGATE_TO);

    AdviceKind kind = AdviceKind::None;
    CardData card; ///< Only for AdviceKind::Explore.
};

/// One piece of advice after a defeat, with a button that follows it.
class PanelCombatResultItem : public Panel {
public:
    QF_RTTI(PanelCombatResultItem, Panel);

    bool postAttachedFromXml() override;
    void setKind(AdviceKind kind) { m_kind = kind; }

protected:
    virtual void dispatchNavigateEvent();

    AdviceKind m_kind = AdviceKind::None;
    RichLabel* m_LblDesc = nullptr;
};

/// The advice to explore for the card that helps in the lost level.
class PanelCombatResultExplore final : public PanelCombatResultItem {
public:
    QF_RTTI(PanelCombatResultExplore, PanelCombatResultItem);

    bool postAttachedFromXml() override;
    /// False if no card is recommended there.
    bool setupUi(int32_t mapId, int32_t gateId, int32_t level);

private:
    void dispatchNavigateEvent() override;

    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
};

} // namespace qf
