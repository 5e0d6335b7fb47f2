#pragma once

#include "game/common/view/MsgBox.h"
#include "game/role/model/PlayerFormation.h"

namespace qf {

class IButtonCard;
class IButtonHero;
class PictureLoading;
class RichLabel;

/// Another player's formation. It waits for one answer a showing, which the mode's handler hands it:
///
///     MsgBoxPlayerInfo::getInstance()->setupId(playerId, MsgBoxPlayerInfo::VIEW_BY_LADDER)->showModal();
class MsgBoxPlayerInfo final : public MsgBox<MsgBoxPlayerInfo> {
public:
    QF_RTTI(MsgBoxPlayerInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_player_info.ui";

    enum VIEW_MODE {
        VIEW_NONE,
        VIEW_BY_VIDEO,
        VIEW_BY_LADDER,
        VIEW_HURT_RANK,
        VIEW_TOWER_RANK,
        VIEW_LOOT_TARGET,
        VIEW_GUILD_WAR
    };

    /// How the box asks for a player when it shows in that mode. The guild war's callers ask by themselves.
    static void supplyRequest(VIEW_MODE mode, const Callback<int64_t>& request);

    bool postAttachedFromXml() override;

    MsgBoxPlayerInfo* setupId(int64_t playerId, VIEW_MODE mode);
    /// A rank or honour below 0 is left out.
    /// Whether an answer about that player is the one the box waits for. Asked by a log, the box knows no player,
    /// and any is.
    bool awaits(int64_t playerId) const { return m_isWaiting && (m_mode == VIEW_BY_VIDEO || playerId == m_playerId); }
    void showPlayer(int rank, int honor, const PlayerCombatDataEx4& side);
    /// A stronghold-war troop's deck, and its refusal.
    void showTroop(const MirroCardGroup& troop);
    void showTroopFailure();

protected:
    void onShow() override;
    void onClose() override;

private:
    /// False unless the box is waiting for that kind of answer.
    bool takeAnswer(bool isTroop);
    void clearUi();
    void showFormation(PlayerFormation formation);
    void updateUi();
    void onBtnViewClicked();

    IButtonHero* m_BtnHero = nullptr;
    RichLabel* m_LblPlayerName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblHonor = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblAddition = nullptr;
    RichLabel* m_PicPower = nullptr;
    RichLabel* m_BtnView = nullptr;
    PictureLoading* m_PicLoading = nullptr;
    /// As many as a deck shows at the most.
    static constexpr size_t kCardHeads = 10;
    std::array<IButtonCard*, kCardHeads> m_heads{};

    int64_t m_playerId = 0;
    VIEW_MODE m_mode = VIEW_NONE;
    bool m_isWaiting = false;
    bool m_showsArtifacts = false;
    PlayerFormation m_formation;
};

} // namespace qf
