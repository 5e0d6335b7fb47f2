#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Guard.h"
#include "game/upgrade/view/InheritCardAct.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"
#include "protocol/messages/Evolution.h"

#include <array>

namespace qf {

class Button;
class ButtonCardHeadMaterial;
class Particle;
class Picture;
class PanelInheritItem;
class ProgressBarH;
class RichLabel;

/// The inheritance tab: an evolved card, the apprentice, learns a skill of the instructor in its fourth place, using up
/// a material card. A junior attempt costs gold, a senior one cash and succeeds more often; each failure leaves
/// proficiency, and full proficiency always succeeds.
class PanelInheritCard final : public Panel {
public:
    QF_RTTI(PanelInheritCard, Panel);

    enum class INHERIT_STYLE { Junior, Senior };

    static constexpr int kNoCard = -1;
    static constexpr int kFullPercent = 100;
    static constexpr int kFullPbrParticles = 3;
    /// How far the proficiency moves right while the double rate is not on.
    static constexpr float kOffsetWithoutDoubleRadix = 50;

    bool postAttachedFromXml() override;

    void updateInheritApprenticeCard(int card);
    void reset();
    void onEnter() { updateUi(); }
    void onExit();

    int getApprenticeId() const;
    int getInstructorId() const;
    int getMaterialId() const { return m_materialId; }
    /// From the request to the moment its answer shows.
    bool isPending() const { return static_cast<bool>(m_pending); }

private:
    enum class Message : int {
        NoApprentice,
        NoMaterial,
        NoInstructor,
        GoldShort,
        CashShort,
        ProficiencyFull,
        InvalidApprentice,
        InvalidInstructor,
        InvalidMaterial,
        InvalidSlot,
        SkillCannotInherit,
        Failed,
        NoSkill,
        NeedsFiveStars
    };

    bool isReady() const { return !m_pending; }
    int getCurrTypeId() const;
    bool checkApprenticeHasThisSkill(int skillId) const;
    void updateUi();
    void updateInheritMaterials(int card);
    void updateInheritInstructor(int card, bool resetSelection);
    void updateShineMask();
    void updateInheritCfg();
    void updateInheritProgress(bool animate);
    void requestInherit(INHERIT_STYLE style);
    void startInherit();
    void onConfirmInerit();
    void showInheritMsgBox(Message message);
    void playInheritSuccessAct();
    void playInheritFailAct();
    void stopInheritAct();
    void playFullPbrParticle();
    void stopFullPbrPartilce();

    void pick(PanelCardSelect::SHOW_TYPE type, const std::vector<int>& ids, int current, std::string_view title,
              std::string_view subtitle, void (PanelInheritCard::*onPicked)(const PanelCardSelectEvent&));
    void onBtnInheritApprenticeSelectCard();
    void onBtnInheritInstructorSelectCard();
    void onBtnInheritSelectMaterialsClicked();
    void onInheritSelectedApprenticeCard(const PanelCardSelectEvent& event);
    void onInheritSelectedInstructorCard(const PanelCardSelectEvent& event);
    void onInheritSelectedMaterialCard(const PanelCardSelectEvent& event);
    void onInheritResult(const struct HandlerCardEvolveEvent& event);
    void onActPlayPbrAct();
    void onPlayActStopped();
    void onInheritCardLockChanged(const struct HandlerRoleEvent& event);

    int m_materialId = kNoCard;
    int m_juniorCost = 0;
    int m_seniorCost = 0;
    INHERIT_STYLE m_style = INHERIT_STYLE::Junior;
    /// Displays stand still meanwhile.
    Guard m_pending;
    /// The result whose show plays: a later answer may refuse a second request meanwhile.
    MsgInheritSkillResult::Result m_shownResult = MsgInheritSkillResult::Result::AttemptFailed;
    CardData m_apprentice;
    const ActionId m_inheritActionId = ActionMgr::genId();
    const ActionId m_particleActionId = ActionMgr::genId();
    const ActionId m_progressActionId = ActionMgr::genId();
    Vector3 m_proficiencyPos;
    Vector3 m_fullPbrPos;
    std::array<Particle*, kFullPbrParticles> m_particles{};
    WindowPropCache m_particleProps;
    WindowPropCache m_barProps;
    InheritCardAct m_inheritAct;

    Button* m_BtnInheritJunior = nullptr;
    Button* m_BtnInheritSenior = nullptr;
    RichLabel* m_LblJuniorRate = nullptr;
    RichLabel* m_LblSeniorRate = nullptr;
    IWindow* m_PanelProficiency = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblProgress = nullptr;
    IWindow* m_PicDoubleRadix = nullptr;
    IWindow* m_PanelInheritFullPbr = nullptr;
    PanelInheritItem* m_PanelApprentice = nullptr;
    PanelInheritItem* m_PanelInstructor = nullptr;
    Button* m_BtnUnSelectMate = nullptr;
    Picture* m_PicMaterMask = nullptr;
    ButtonCardHeadMaterial* m_BtnCardMaterial = nullptr;
    RichLabel* m_LblSelectInheritMater = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
