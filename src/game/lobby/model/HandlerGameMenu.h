#pragma once

#include "base/events/Hook.h"
#include "game/lobby/model/Mail.h"
#include "net/IMsgHandler.h"

#include <bitset>
#include <functional>

namespace qf {

struct MsgAcceptMailInviteRes;
struct MsgInvitesRes;
struct MsgMailInvitesRes;
struct MsgOpenFaceId;
struct MsgSetFace;

struct HandlerGameMenuEvent : Event<HandlerGameMenuEvent> {
    QF_EVENT(MAIL_READ);
    QF_EVENT(MAIL_DELETE);
    QF_EVENT(MAIL_REFRESH);
    QF_EVENT(REWARD_CLAIM);
    QF_EVENT(REWARD_DELETE);
    QF_EVENT(REWARD_REFRESH);
    /// What waits for the player may have changed.
    QF_EVENT(MAILINFO_UPDATE);
    static constexpr EventName<HandlerGameMenuEvent> HEAD_FACE_CHANGE{"HEAD_FACE_SET"};
    QF_EVENT(HEAD_FACE_LIST);

    /// Of the mail or the reward.
    int64_t id = 0;
};

/// The mailbox, the reward inbox and the player's face.
class HandlerGameMenu final : public IMsgHandler {
public:
    QF_RTTI(HandlerGameMenu, IMsgHandler);

    static constexpr size_t kFaceCount = 320;
    /// Bit n stands for entry n of SettingConfig's list.
    using Faces = std::bitset<kFaceCount>;

    enum class GuildStanding { NoGuild, Member, OfficerOfFullGuild, Officer };

    /// The modules that know fill these in when they initialise.
    struct Hooks {
        Hook<GuildStanding()> getGuildStanding{"HandlerGameMenu.getGuildStanding"}; ///< The guild fills it in.
        /// False refuses the claim, having told the player why. The board game refuses its own while it is closed or
        /// its tickets or bag are full.
        Hook<bool(const RewardItem&)> mayClaim{"HandlerGameMenu.mayClaim", [](const RewardItem&) { return true; }};
    } hooks;

    static HandlerGameMenu* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// Asks for all three lists.
    void requestMailInfo();

    void queryMailList();
    void readMail(int64_t mailId);
    void deleteMail(int64_t mailId);
    /// Invitations first.
    std::vector<Mail> getMails() const;
    const Mail* findMail(int64_t mailId) const;
    int getUnreadMailCount() const;

    void queryRewardList();
    void claimReward(int64_t entryId);
    void deleteReward(int64_t entryId);
    const std::vector<RewardMail>& getRewards() const { return m_session.rewards; }
    const RewardMail* findReward(int64_t entryId) const;
    int getUnclaimedRewardCount() const;

    void requestMailInvite();
    /// Invites a player into the own guild.
    void requestInviteJoin(int64_t playerId);
    void requestAcceptInvite(int64_t mailId, int64_t guildId);

    int32_t getCurrentHeadFace() const;
    /// The face that stands for the player wherever they are shown: the current head face, or, while the player has
    /// chosen none, the guide of their gender.
    int32_t getShownHeadFace() const;
    void setHeadFace(int32_t faceId);
    const Faces& getUnlockedFaces() const { return m_session.unlockedFaces; }

private:
    /// What a reset forgets.
    struct SessionState {
        std::vector<Mail> mails;
        std::vector<Mail> invitations;
        std::vector<RewardMail> rewards;
        bool mailsPending = false;
        bool rewardsPending = false;
        bool invitationsAsked = false;
        int32_t chosenFace = 0;
        Faces unlockedFaces;
    };

    HandlerGameMenu() = default;

    void onMsgMailList(const MsgMailListItems& part);
    void onMsgMailRead(const MsgReadAMailResult& answer);
    void onMsgMailDeleted(const MsgDeleteAMailResult& answer);
    void onMsgNewMail();
    void onMsgRewardList(const MsgRewardListItems& part);
    void onMsgRewardClaimed(const MsgGetARewardResult& answer);
    void onMsgRewardDeleted(const MsgDeleteARewardResult& answer);
    void onMsgMailInvitesRes(const MsgMailInvitesRes& part);
    void onMsgInvitesRes(const MsgInvitesRes& answer);
    void onMsgAcceptMailInviteRes(const MsgAcceptMailInviteRes& answer);
    void onMsgHeadFaceList(const MsgOpenFaceId& faces);
    void onMsgHeadFaceSet(const MsgSetFace& answer);

    void publish(const EventName<HandlerGameMenuEvent>& list);

    SessionState m_session;
};

} // namespace qf
