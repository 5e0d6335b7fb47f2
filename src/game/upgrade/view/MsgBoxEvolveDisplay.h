#pragma once

#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"
#include "game/upgrade/view/EvolveCardAct.h"

namespace qf {

class ButtonCard;
class PanelPlayShineAct;
class Picture;
class PictureMask;
class RichLabel;
class SkillItemBase;
class Sprite;

/// Celebrates a growth result in its turn among the boxes: a card that has evolved, with its animation, or a skill that
/// has been inherited or that an upgrade has made. Closing it raises EVENT_DISPLAY_END on HandlerCardEvolve.
class MsgBoxEvolveDisplay final : public MsgBox<MsgBoxEvolveDisplay, PanelOverlay> {
public:
    QF_RTTI(MsgBoxEvolveDisplay, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_evolve_display.ui";

    enum class TYPE_DISPLAY : int32_t { Evolve, Inherit, SkillUpgrade };

    static constexpr float ALPHA_BLACK_MASK_EVOLVE = 0.5f;
    static constexpr float ALPHA_BLACK_MASK_INHERIT = 0.75f;

    bool postAttachedFromXml() override;

    /// Shows nothing yet.
    void setupUi(TYPE_DISPLAY type, int skillId);
    /// Takes a turn in the queue with what `setupUi` gave; each call is a turn.
    void queue();
    /// The reveal of the skill, which begins by queueing the box. Whoever runs it owns it.
    ActionPtr getInheritAction();
    /// The evolution of the card; `hideMaterials` plays as the materials set off.
    ActionPtr getEvolveAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr hideMaterials);

    TYPE_DISPLAY getType() const { return m_type; }
    int getSkillId() const { return m_skillId; }

    /// A restart forgets the session: what its show left playing stops here.
    void onGameReset() override;

protected:
    void onClose() override;
    /// A tap anywhere closes the box, but on the card, which opens its details.
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void doShowEvolveDisplay(TYPE_DISPLAY type, int skillId);
    void resetPanel();
    void resetEvolvePanel();
    ActionPtr getSkillRevealAction();
    void onBtnCardView();

    TYPE_DISPLAY m_type = TYPE_DISPLAY::Evolve;
    int m_skillId = -1;
    WindowPropCache m_props;
    EvolveCardAct m_evolveAct;
    std::array<IWindow*, 4> m_evolveTexts{};

    IWindow* m_PanelEvolveResult = nullptr;
    ButtonCard* m_BtnCardEvolved = nullptr;
    SkillItemBase* m_PanelNewSkillEvolve = nullptr;
    Picture* m_PicIcon = nullptr;
    Picture* m_pic = nullptr;
    PictureMask* m_PictureMaskSkill = nullptr;
    IWindow* m_PicInfoBg = nullptr;
    Sprite* m_SpriteBoom = nullptr;
    IWindow* m_PanelInheritResult = nullptr;
    IWindow* m_PanelBlackMask = nullptr;
    PanelPlayShineAct* m_PanelSuccess = nullptr;
    IWindow* m_PicBg = nullptr;
    IWindow* m_PanelNewSkill = nullptr;
    SkillItemBase* m_PanelNewSkillInherit = nullptr;
    RichLabel* m_LblNewSkillTitle = nullptr;
    RichLabel* m_LblSuccessTip = nullptr;
    RichLabel* m_LblTip = nullptr;
};

} // namespace qf
