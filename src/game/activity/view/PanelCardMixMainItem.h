#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/Mixing.h"

#include <optional>

namespace qf {

class Button;
class ButtonCard;
class ButtonHero;
class RichLabel;
class ToggleButton;
struct PanelCardSelectEvent;
struct PanelHeroSelectEvent;

/// The mix screen's own events.
struct MsgboxMixEvent : Event<MsgboxMixEvent> {
    /// The lucky box has closed: its choice may have changed.
    QF_EVENT(MIX_LUCKY_UPDATE);
    /// A slot's protection was switched by touch.
    QF_EVENT(MIX_MAT_PROTECT_UPDATE);
};

/// One material slot of the mix screen: what the formula asks for, the card or hero that the player picked for it,
/// and its protection, which keeps the pick if the mix fails.
class PanelCardMixMainItem final : public Panel {
public:
    QF_RTTI(PanelCardMixMainItem, Panel);

    bool postAttachedFromXml() override;

    void setupUiByType(const MIX::Material& required);
    /// Shows the requirement, and forgets the pick.
    void updateCardByType();
    /// Shows a pick of the required kind.
    void updateCardbyInstId(int32_t instanceId);

    /// As the mix request sends it: the required mode, the kind of the pick and its instance.
    const MIX::Material& getMaterial() const { return m_chosen; }
    bool hasPick() const { return m_chosen.value != 0; }
    int32_t getChosenTypeId() const { return m_chosenTypeId; }
    bool getIsProtect() const;
    /// The cash that protecting the pick costs; 0 while it is not protected.
    int32_t getStarConst() const;

private:
    bool requiresCard() const;
    bool requiresHero() const;
    void onBtnSelect();
    void onSelectMateriaCard(const PanelCardSelectEvent& event);
    void onSelectMateriaHero(const PanelHeroSelectEvent& event);
    /// The first id of a picker's answer, or none.
    void takePick(ERewardItemType kind, std::optional<int32_t> picked);
    void onBtnCardPreView();
    void onBtnHeroPreView();
    void onBtnProtected();

    RichLabel* m_LblSameStar = nullptr;
    ButtonCard* m_BtnCardSmall = nullptr;
    ButtonHero* m_BtnHeroSmall = nullptr;
    Button* m_BtnSelect = nullptr;
    ToggleButton* m_BtnProtect = nullptr;

    MIX::Material m_required;
    MIX::Material m_chosen;
    int32_t m_chosenTypeId = 0;
};

} // namespace qf
