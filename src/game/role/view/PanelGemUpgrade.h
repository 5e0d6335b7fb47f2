#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class RichLabel;

class ButtonGem;
class GemFastList;
class MoneyButton;
class Particle;
class ProgressBarH;
class Sprite;
class ToggleButton;
struct FastListEvent;
struct MsgBoxEvent;
struct PanelGemMaterialSelectEvent;
struct PanelGemSelectEvent;

/// The gem level-up: one gem of the bag and the gems that it eats, with the level, experience and gold that they
/// would come to before anything is sent, and the show when the server has levelled it.
class PanelGemUpgrade final : public ScreenPanel {
public:
    QF_RTTI(PanelGemUpgrade, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_upgrade.ui";

    /// Notices of the page.
    enum class Notice { ChooseGem, ChooseMaterial, MaxLevel, NotEnoughMoney };
    /// A material of more stars than this is worth asking about.
    static constexpr int kStarsWithoutQuestion = 3;

    bool postAttachedFromXml() override;
    /// No gem, no materials.
    void reset() override;
    void onPostExitScreen() override;

    void setUpgradeGemId(int gemId);
    int getUpgradeGemId() const { return m_upgradeGemId; }
    const std::vector<int64_t>& getMaterials() const;
    bool isEffectPlaying() const { return m_effectPlaying; }

private:
    static constexpr size_t kStars = 5;

    void onGemUpgradeChg();
    void onMaterialChg();
    void updateLevAndExp(int level, uint32_t exp);
    void updateBtnState();
    void showPrice(uint32_t price);
    void showMaterialLayout(bool hasMaterials);
    std::string describe(int level, const std::string& effect) const;
    static void showMsgBox(Notice notice);

    void onBtnBackClick();
    void onBtnSelectGemClick();
    void onBtnSelectMaterialClick();
    void onGemItemClicked(const FastListEvent& event);
    void onBtnUpgradeClick();
    void sendLevelUp();
    void onSelectUpgradeGem(const PanelGemSelectEvent& event);
    void onSelectMaterialGem(const PanelGemMaterialSelectEvent& event);
    void onGemLevelUp();
    void startUpgradeEffect();
    /// Cuts the level-up's effect short, with what it still had to play.
    void stopUpgradeEffect();
    void onSpriteStop();
    void onSprite1Stop();
    void onUpgradeEnd();
    void onResetEffectBtn();

    int m_upgradeGemId = 0;
    /// In gold, as the button shows it.
    int64_t m_price = 0;
    bool m_effectPlaying = false;
    bool m_spriteStopped = false;
    bool m_sprite1Stopped = false;
    Subscriptions m_maxLevelNotice{*this};
    Subscriptions m_life{*this};

    ButtonGem* m_BtnGem = nullptr;
    IWindow* m_PanelGemAtt = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    MoneyButton* m_BtnUpgrade = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
    ToggleButton* m_BtnSelectMaterial = nullptr;
    ToggleButton* m_BtnSelectGem = nullptr;
    IWindow* m_PicArrow = nullptr;
    RichLabel* m_RLDescBefore = nullptr;
    RichLabel* m_RLDescAfter = nullptr;
    IWindow* m_PanelDesc = nullptr;
    IWindow* m_PanelStar = nullptr;
    std::array<IWindow*, kStars> m_stars{};
    IWindow* m_PanelMat = nullptr;
    GemFastList* m_ListMaterial = nullptr;
    Particle* m_Particle1 = nullptr;
    Particle* m_Particle2 = nullptr;
    Sprite* m_Sprite = nullptr;
    Sprite* m_Sprite1 = nullptr;
    IWindow* m_PanelGemName = nullptr;
    RichLabel* m_RLGemName = nullptr;
};

/// Entered with a true "init", the page starts empty.
class ScreenGemUpgrade final : public PanelScreen<PanelGemUpgrade, ScreenId::GemUpgrade> {
public:
    QF_RTTI(ScreenGemUpgrade, VykScreen);

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
