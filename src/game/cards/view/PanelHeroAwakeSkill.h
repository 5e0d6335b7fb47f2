#pragma once

#include "game/hero/model/HeroData.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;
class List;
class PanelHeroAwakeSkillItem;
class Particle;
class Picture;
class ProgressBarH;
class RichLabel;
class Sprite;

/// The hero view's page of awakening: what the present level gives, and the way to the next.
class PanelHeroAwakeSkill final : public Panel {
public:
    QF_RTTI(PanelHeroAwakeSkill, Panel);

    bool postAttachedFromXml() override;
    /// `mode` is the hero view's.
    void setupUi(const HeroData& hero, uint32_t mode);
    /// Cuts the show of an awakening short, and the wait for its answer, at a restart. Closing the box lets it play
    /// on.
    void stopShow();

private:
    /// Pieces and steps are listed under the definition of level 1.
    const HeroConfig::HERO_DEF_tag* getBaseDef() const;
    int countPieces() const;
    /// The show of an awakening plays, from its answer to the last of its sprite.
    bool isShowing() const;
    void showProgress();
    void showGains();
    /// Stops the show, reloads the hero that awakened and tells its gains.
    void endShow();
    void announceGains() const;

    void onBtnPreViewClicked();
    void onBtnAwakeClicked();
    void onMsgConfirm();
    // The show, in order.
    void onHeroUpdate();
    void onParticleStop();
    void onSpriteStop();

    HeroData m_hero;
    uint32_t m_mode = 0;
    /// The hero whose awakening is awaited or shown, which another hero may have replaced on the page since.
    HeroData m_awakening;
    int m_awakenIdBefore = 0;
    Subscriptions m_awaited{*this};

    IWindow* m_PanelAwakeTip = nullptr;
    RichLabel* m_LblWhen = nullptr;
    IWindow* m_PanelAwake = nullptr;
    std::array<Button*, 2> m_previewButtons{};
    IWindow* m_PanelProgressBar = nullptr;
    ButtonReward* m_BtnReward = nullptr;
    RichLabel* m_LblAwakeExp = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    Button* m_BtnAwake = nullptr;
    List* m_List = nullptr;
    RowList<PanelHeroAwakeSkillItem> m_gains;
    IWindow* m_AwakenTip = nullptr;
    Picture* m_AwakenPic = nullptr;
    Particle* m_AwakenParticle = nullptr;
    RichLabel* m_AwakenLevel = nullptr;
    Sprite* m_AwakenSprite = nullptr;
    RichLabel* m_iconLevel = nullptr;
    Sprite* m_iconSprite = nullptr;
};

} // namespace qf
