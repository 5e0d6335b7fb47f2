#pragma once

#include "game/combat/model/FailureTipConfig.h"
#include "gui/core/Panel.h"

namespace qf {

class PanelCombatResultExplore;
class PanelCombatResultItem;
class RichLabel;
struct PanelCombatResultItemEvent;

/// After a defeat: a tip, and up to two ways to grow stronger.
class PanelResultLoseRecommend final : public Panel {
public:
    QF_RTTI(PanelResultLoseRecommend, Panel);

    bool postAttachedFromXml() override;
    /// Picks one of the tips that suit the last fight. Without any, the panel keeps what it showed.
    void setupUi();

private:
    /// Empties the container; the items live on, to be added back.
    void takeOutAdvice();
    void addAdvice(AdviceKind kind);
    void onNavigateToClicked(const PanelCombatResultItemEvent& event);

    RichLabel* m_LblLoseDesc = nullptr;
    IWindow* m_PanelContainer = nullptr;
    PanelCombatResultExplore* m_PanelExplore = nullptr;
    /// By kind. Only those that are advised are in the container.
    std::array<PanelCombatResultItem*, static_cast<size_t>(AdviceKind::None)> m_items{};
};

} // namespace qf
