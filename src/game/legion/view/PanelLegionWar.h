#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/legionwar/model/ShipWarState.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/ButtonAction.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class Button;
class ButtonCD;
class FlashSprite;
class Picture;
class RichLabel;
class Sprite;
struct HandlerLegionEvent;
struct PanelCommonDeckEditorEvent;

/// One guild's convoy in the transport war: its ships, its name, and the horse that leads the strongest.
class BtnLegion final : public ButtonAction {
public:
    QF_RTTI(BtnLegion, ButtonAction);
    static constexpr size_t kShips = 6;
    /// Without the horse the name stands this much lower.
    static constexpr float kNameDrop = 10;
    static constexpr float kMirrorMargin = 40;

    bool postAttachedFromXml() override;
    void setupUi(const ST_LEGION_IN_WAR& guild);
    int64_t getGuildId() const { return m_guildId; }

private:
    int64_t m_guildId = 0;
    FlashSprite* m_FlashSpriteHorse = nullptr;
    Picture* m_PictureMirror = nullptr;
    RichLabel* m_LblName = nullptr;
    std::array<FlashSprite*, kShips> m_ships{};
    std::array<Vector3, kShips> m_shipPositions{};
    Vector3 m_namePosition;
    Vector3 m_mirrorPosition;
    Vector3 m_mirrorSize;
};

/// The guild's window on the transport war: a countdown to its start, then the join button or, once joined, the
/// convoys of the guilds in the war, the own convoy, the team list, a refresh and the rankings.
class PanelLegionWar final : public Panel {
public:
    QF_RTTI(PanelLegionWar, Panel);
    static constexpr size_t kConvoys = 7;
    static constexpr int kRefreshCooldownSeconds = 5;
    static constexpr float kTickSeconds = 1;
    static constexpr float kRotateSeconds = 60;
    static constexpr float kFadeSeconds = 0.36F;
    static constexpr float kFightDelaySeconds = 0.5F;
    // How far each layer of the background turns in one rotation.
    static const float ROTATE_SPEED_FRONT;
    static const float ROTATE_SPEED_MID;
    static const float ROTATE_SPEED_BACK;
    static const float ROTATE_SPEED_SKY;

    PanelLegionWar();
    ~PanelLegionWar() override;

    int getWheelSector() const { return m_wheelSector; }

    bool postAttachedFromXml() override;
    /// Draws the page from the war's state.
    void setupUi();
    void onPreEnterScreen();
    void onPostExitScreen();
    /// Set while the player chooses an attack team, so that coming back asks for nothing.
    bool isReturning() const { return m_isReturning; }
    void clearReturning() { m_isReturning = false; }

private:
    void startWarCD();
    void endWarCD();
    void showJoinHint();
    void onBtnTreasureClicked();
    void onBtnMyTeamClicked();
    void onBtnShipClicked(const BtnLegion* ship);
    void onBtnRefreshClicked();
    void onBtnRankClicked(bool world);
    void showRanking(bool world);
    void onAttackLegionResult(const HandlerLegionEvent& event);
    void onEnterWarResult(const HandlerLegionEvent& event);
    void onShipDeckEditResult(const PanelCommonDeckEditorEvent& event);
    void onTransportResult(const HandlerLegionEvent& event);
    void onTargetLegionDetail(const HandlerLegionEvent& event);
    void onBattleCardInfoUpdate();
    void onBattleDeckEditResult(const PanelCommonDeckEditorEvent& event);
    void onSelectScrollStop();
    void endSpinCallback();
    void onCombatEnd();
    void onSelfTeamsChanged();
    void closeWheel();
    void rotateBg(bool on);
    void playBgRefreshAct();
    void onActRotateStop();
    void onActRefreshStop();

    std::array<IWindow*, 4> m_layers{}; ///< The background's: sky, back, middle and front.
    std::array<BtnLegion*, kConvoys> m_convoys{};
    BtnLegion* m_BtnShipSelf = nullptr;
    IWindow* m_PanelLegions = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblTreasureNum = nullptr;
    RichLabel* m_LblTreasureRank = nullptr;
    RichLabel* m_LblTeamNum = nullptr;
    RichLabel* m_LblWarBeginCD = nullptr;
    RichLabel* m_LblWarEndCD = nullptr;
    RichLabel* m_LblJoinWarTip = nullptr;
    Picture* m_PicBgCD = nullptr;
    Picture* m_PicBanner = nullptr;
    Button* m_BtnTreasure = nullptr;
    Sprite* m_Sprite = nullptr;
    Button* m_BtnMyTeam = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    Guard m_startTimer;
    Guard m_endTimer;
    ActionId m_rotateActionId;
    ActionId m_refreshActionId;
    int64_t m_targetGuildId = 0;
    int m_wheelSector = 0; ///< Where the match wheel stops for the last accepted attack.
    /// The battles that had failed when the last attack was sent: one more, and the attack's battle was refused.
    uint32_t m_failuresAtAttack = 0;
    bool m_isReturning = false;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
