#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/map/model/MapRecords.h"
#include "game/map/view/ExploreButton.h"

namespace qf {

class ButtonReward;
class IButtonHero;
class PanelSidesPreview;
class TabBar;
struct HandlerMapEvent;
struct MsgBoxEvent;

/// An area of the campaign: its three levels with their conditions, rewards and opponents, and the way into the fight.
class MsgBoxMission final : public MsgBox<MsgBoxMission> {
public:
    QF_RTTI(MsgBoxMission, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/map_mission.ui";

    bool postAttachedFromXml() override;

    /// `pointsAtExplore` is for a player who has come in search of a card.
    void setupUi(int32_t mapId, const MAP_AREA_tag& area, bool pointsAtExplore);
    /// From 1.
    void selectStar(int32_t level);

private:
    static constexpr size_t kNumRewards = 4;

    const MAP_AREA_tag* findArea() const;
    std::optional<AreaEnemy> findEnemy() const;

    void showFightButton();
    void showLevel();
    /// Whether the deck has a hero to show.
    bool showOwnHero();
    void showEnemyHero();
    void updateEnemyCardGroup();

    void onBtnTabChange();
    void onBtnGuideClicked();
    void onBtnFightClicked();
    void onConfirmContinueFight(const MsgBoxEvent& answer);
    void fight();
    void onHeroClicked();
    void onMapAreaMonsterInfo(const HandlerMapEvent& event);

    /// With the level whose tab is selected.
    CampaignStage m_stage;
    int32_t m_numStars = 0;
    Vector4 m_haloColor;
    ExploreButton m_explore;

    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblCostEnergy = nullptr;
    RichLabel* m_LblMission = nullptr;
    TabBar* m_TabBar = nullptr;
    /// By level; a level's tab has that many.
    std::array<std::vector<Picture*>, kLevelsPerArea> m_starIcons;
    Button* m_BtnFight = nullptr;
    Picture* m_PictureHalo = nullptr;
    std::array<ButtonReward*, kNumRewards> m_rewards{};
    ButtonReward* m_Panel4 = nullptr; ///< The pieces that exploring gives.
    IButtonHero* m_BtnHero0 = nullptr;
    IButtonHero* m_BtnHero1 = nullptr;
    PanelSidesPreview* m_PanelSidesPreview = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
