#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class ButtonAction;
class ButtonHero;
class MoneyButton;
class Particle;
class Picture;
class ProgressBarH;
class RichLabel;
class Sprite;
class ToggleButton;
struct MsgBoxTalentEvent;
struct PanelHeroSelectEvent;

/// Strengthens one of the player's heroes: its skill rises a level for honour and pieces of the hero, which universal
/// pieces of its star may top up; and each of its three talents may be rolled anew, for honour or cash, after which
/// the player keeps the old talent or takes the new. The server decides every change.
class PanelHeroUpgrade final : public ScreenPanel {
public:
    QF_RTTI(PanelHeroUpgrade, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/hero_upgrade.ui";

    static constexpr int kNoHero = 0;
    static constexpr int kTalentSlots = 3;
    /// The screen argument "op" with this value starts again from the current deck's hero.
    static constexpr std::string_view kOperation = "op";
    static constexpr std::string_view kOperationReset = "reset";

    /// Null until the screens have been made.
    static PanelHeroUpgrade* getInstance();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    void setUpgradeHeroId(int heroId);
    /// The next entry starts from the current deck's hero; so does a new game.
    void reset() override { m_heroId = kNoHero; }
    void updateUi();

    int getHeroId() const { return m_heroId; }
    int getSelectedSlot() const { return m_slot; }
    int getUniversalToUse() const { return m_universalToUse; }

private:
    struct TalentSlot {
        IWindow* panel = nullptr;
        Picture* icon = nullptr;
        RichLabel* level = nullptr;
        RichLabel* name = nullptr;
    };

    void updateHero();
    void updateSkill();
    void updateTalent();
    /// The player's hero records have changed.
    void onHeroTalentUpdate();
    void updateSkillUpgradeBtn(bool enabled);

    void onBtnViewClicked();
    void onBtnHeroClicked();
    void onBtnTipClicked();
    void onSelectHero(const PanelHeroSelectEvent& event);

    void onUnUpgradeCheck();
    void sendSkillUpgrade();
    void onHeroSkillUpdate();
    /// The upgrade's effects, one after the other: the bar's flash has ended, then the first particle.
    void onActionStop1();
    void onActionStop2();
    /// A skill that reached the awakening level says so once, as its upgrade's effects end.
    void tellAwakening();

    void onBtnPreViewTanlent(int slot);
    void onBtnUpgradeTanlent(int slot);
    void showMsgBoxHeroTalentResult();
    void onTalentCallback(const MsgBoxTalentEvent& event);
    /// Drops the roll that waits for the hero and slot on show, if there is one.
    void dropRoll();
    void commitTalentByHonor();
    void commitTalentByCash();
    void sendTalentRoll(bool paysCash);
    int talentRollCost() const;

    int m_heroId = kNoHero;
    int m_slot = 0;
    int m_universalToUse = 0;
    int m_universalCap = 0;
    std::array<TalentSlot, kTalentSlots> m_talents{};

    ButtonHero* m_BtnHero = nullptr;
    Picture* m_PicSkillIcon = nullptr;
    RichLabel* m_LblSkillLevel = nullptr;
    RichLabel* m_LblSkillName = nullptr;
    RichLabel* m_LblSkillDes = nullptr;
    ProgressBarH* m_PreViewBar = nullptr;
    RichLabel* m_LblPercent = nullptr;
    Picture* m_PicAction1 = nullptr;
    ToggleButton* m_BtnOk = nullptr;
    MoneyButton* m_BtnMoney = nullptr;
    Particle* m_ParticleSkill2 = nullptr;
    Particle* m_ParticleSkill3 = nullptr;
    Sprite* m_SpriteSkill3 = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenHeroUpgrade final : PanelScreen<PanelHeroUpgrade, ScreenId::HeroUpgrade> {
    QF_RTTI(ScreenHeroUpgrade, VykScreen);
};

} // namespace qf
