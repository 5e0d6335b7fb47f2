#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class ButtonAction;
class ButtonCard;
class MoneyButton;
class Particle;
class ProgressBarH;
class RichLabel;
class Sprite;
class ToggleButton;
struct PanelCardSelectEvent;

/// Raises one of the player's artifacts a level at a time, for pieces of its kind and gold. A check box lets the
/// universal artifact pieces make up for missing ones.
class PanelArtifactUpgrade final : public ScreenPanel {
public:
    QF_RTTI(PanelArtifactUpgrade, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/artifacts_upgrade.ui";

    static constexpr int64_t kNoArtifact = -1;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    /// The level-up's effects are drawn only with the screen: left, they end there, not at the next visit.
    void onPostExitScreen() override;

    /// kNoArtifact asks the player for one.
    void setupUi(int64_t artifact);
    void updateUi();
    int64_t getArtifactId() const { return m_artifactId; }

private:
    struct SkillLabels {
        RichLabel* level = nullptr;
        RichLabel* desc = nullptr;

        void show(int skillId) const;
        void hide() const;
    };

    std::string dropSourceTip(int typeId) const;
    void onBtnUpgradeClicked();
    void onMsgBoxUpgradeConfirm();
    void onBtnSwitchClicked();
    void onSelectUpgradeCard(const PanelCardSelectEvent& event);
    void onRoleUpdate();
    void onArtifactLevelUp();
    void onParticleStop(const IEvent& event);
    void onSpriteStop();
    void dropEffectListeners();

    int64_t m_artifactId = kNoArtifact;
    /// The picker is open for this panel, so that coming back keeps the check box.
    bool m_isPicking = false;
    Subscriptions m_roleEvents{*this};

    MoneyButton* m_BtnUpgrade = nullptr;
    IWindow* m_BtnHelp = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblProgress = nullptr;
    ButtonCard* m_BtnCard = nullptr;
    ToggleButton* m_BtnSelectMain = nullptr;
    IWindow* m_PicCombat = nullptr;
    RichLabel* m_LblPower = nullptr;
    SkillLabels m_currentSkill;
    SkillLabels m_nextSkill;
    IWindow* m_Panel2 = nullptr;
    Particle* m_Particle1 = nullptr;
    Particle* m_Particle2 = nullptr;
    Sprite* m_SpriteCard = nullptr;
    ToggleButton* m_BtnCheckBox = nullptr;
};

struct ScreenArtifactUpgrade final : PanelScreen<PanelArtifactUpgrade, ScreenId::ArtifactUpgrade> {
    QF_RTTI(ScreenArtifactUpgrade, VykScreen);
};

} // namespace qf
