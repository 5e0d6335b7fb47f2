#pragma once

#include "base/events/Hook.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/CombatRequests.h"
#include "game/combat/model/ScriptArchive.h"
#include "game/common/model/PlatformLogUtil.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Common.h"

#include <functional>

namespace qf {

class BattleATL;
class BattlePlayback;
class ICombatView;
struct MsgCombatError;
struct MsgCombatSequenceAll;
struct MsgConnectionState;
struct MsgProphesyFightResult;
struct MsgPVPCombatInitInfo;
struct MsgPVPFightRes;
struct MsgPVPPreFightInfo;
struct MsgReportBattleErrorResult;

struct HandlerCombatEvent : Event<HandlerCombatEvent> {
    QF_EVENT(COMBAT_SEQUEUE_RECEIVED);
    /// Follows every battle that was started, whether it was played to its end or not.
    QF_EVENT(COMBAT_END);
    /// Raised at once, so that a listener can pause the battle there.
    QF_EVENT(COMBAT_MOMENT);
    /// The server has accepted the player's report of a faulty battle.
    QF_EVENT(REPORT_SUCCEED);
    /// The server has no such replay.
    QF_EVENT(VIDEO_FAILED);

    bool wasCancelled = false;
    /// Cancelled because the connection broke: the server may play the battle on.
    bool byBreak = false;
    CombatMoment moment{};
};

/// What a game mode does differently while one of its battles plays. Any of it may be left out.
struct CombatMode {
    /// In place of MsgContinueCombatReq.
    std::function<bool(const std::vector<KEY_VAL>& choices, bool isAuto)> sendChoices;
    /// The server time that the battle counts down to.
    std::function<int64_t()> getEndTime;
};

/// Starts battles and replays, takes in their scripts, and sends the player's choices. A mode starts its own with
/// `requestFight`, `beginFight` or `playScript`, all of which answer false while a battle runs.
class HandlerCombat final : public IMsgHandler, public CombatRequests {
public:
    QF_RTTI(HandlerCombat, IMsgHandler);

    enum State : uint32_t {
        AutoChosen = 1, ///< In the settings. It alone outlasts a battle, with the tutorial's two.
        Paused = 2,
        TutorialMark = 4,
        HeldByTutorial = 8,
        AwaitsAnswer = 16,
        AutoPlay = 32,
        Skipped = 64,
    };

    static constexpr std::string_view AUTO_COMBAT_STATE = "AUTO_COMBAT_STATE";

    /// What the battle screen's side supplies. Without it, no battle plays.
    struct Hooks {
        Hook<std::unique_ptr<BattlePlayback>(HandlerCombat&)> makePlayback{"HandlerCombat.makePlayback"};
        /// Closes the battle screen.
        Hook<void()> leaveScreen{"HandlerCombat.leaveScreen"};
    } hooks;

    /// What the real-time arena makes of the answers that its battles bring; its handler fills these.
    struct ArenaHooks {
        /// A match was found, and its battle is started; or it was refused, with its code.
        Hook<void(const MsgPVPPreFightInfo& info)> matched{"HandlerCombat.arena.matched"};
        /// Shows the code unless told otherwise.
        Hook<void(int32_t result, bool isShown)> refused{"HandlerCombat.arena.refused"};
        /// Whether a battle that was running when the client lost it may come back: only while the season fights.
        Hook<bool()> mayResume{"HandlerCombat.arena.mayResume"};
        /// Such a battle has come back.
        Hook<void()> resumed{"HandlerCombat.arena.resumed"};
        /// Every step of the round has been shown: the arena is told, and names the next turn.
        Hook<void()> roundShown{"HandlerCombat.arena.roundShown"};
    } arena;

    static HandlerCombat* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The battle screen sets itself, and null when it goes. Without one, battles play unseen.
    void setView(ICombatView* view) { m_view = view; }
    ICombatView& getView() const;
    void setMode(CombatType type, CombatMode mode) { m_modes[type] = std::move(mode); }

    // Starting

    /// Sends the request for a fight or a replay, and plays the script that answers it. The rich text opens the battle.
    bool requestFight(const IMsg& request, std::string splashText = {}) override;
    /// Plays the script that the server is about to send, or has just sent. A script that came before, for a flow
    /// that has gone, is replaced by the fight's own when that comes.
    bool beginFight();
    /// Before a fight that `beginFight` is to play is asked for: lets go of a battle that does not play, such as one
    /// that ended out of sight, which the new fight's opening would otherwise cancel and start at once.
    void dropIdleBattle();
    /// Plays a whole battle from its text, plain or compressed, as a fight of the player's own.
    bool playScript(std::string_view script);
    /// Replays a board-game fight that the server has already fought, from its whole script: plain when it opens as
    /// the script's JSON array does, compressed otherwise. False, with nothing shown, when the text is no script.
    bool startMonoPolyComat(std::string_view fightData);
    /// Stands in for the script that a started battle waits for: it ends at once, with that result.
    void settleFight(CombatType type, bool isWon);

    bool startTestComat(const std::string& fileName);

    /// A fight of several battles. Plays the first script; `continueSuperFight` plays each of the others.
    bool beginSuperPvpFight(bool hasResult, std::vector<std::string> scripts);

    // The real-time arena

    /// Asks the arena for an opponent; the battle starts when the match is found.
    bool requestPvPFight();
    /// A recorded arena fight.
    bool requestPvPFightVideo(int64_t fightId, int64_t videoId);
    /// A recorded battle of the betting tournament.
    bool requestChampionFightLog(int64_t videoId);
    bool continueSuperFight();

    // The faction war

    /// The mirror fight, of the war's copies by their instance ids.
    bool requestWarFight(int64_t heroId, const std::vector<int64_t>& cardIds, const std::vector<int64_t>& artifactIds,
                         int32_t power);
    /// A recorded war fight.
    bool requestWarFightLog(int64_t videoId, int64_t fightTime);
    bool isFinalRoundSuperFight() const { return m_numRoundsPlayed >= m_roundScripts.size(); }
    int32_t getNumSuperFightRoundsPlayed() const { return static_cast<int32_t>(m_numRoundsPlayed); }

    // The running battle

    /// From the request to the end of the playback.
    bool isCombatRunning() const;
    /// From the first script until the player has left the battle screen; null otherwise.
    CombatData* getCombatData() const { return m_battle && m_isStarted ? &m_battle->data : nullptr; }

    bool requestContinueCombat(const std::vector<std::vector<KEY_VAL>>& plays, bool isAuto);
    void pauseCombat(bool pause);
    /// Brings the model to the battle's end at once. Nothing until that end has been received.
    void skipCombat();
    /// Drops the battle and leaves its screen, without a result.
    void cancelCombat();
    /// Cancels the battle, and tells the player why in that rich text.
    void failCombat(std::string text);
    /// The battles that have failed so far, begun or not: refused by the server, or with a script that cannot be
    /// read. A flow that asks for a fight notes it, and takes a failure heard from then on, before the fight's
    /// answer as well as after it, for its own fight's: no battle plays for it, and nothing follows one.
    uint32_t getNumFailures() const { return m_numFailures; }

    /// Whether any of the bits is set.
    bool checkCombatState(uint32_t bits) const { return m_state & bits; }
    void setCombatState(uint32_t bits, bool on) { m_state = on ? m_state | bits : m_state & ~bits; }
    /// 0 unless the battle's mode supplies one.
    int64_t getBattleEndTime() const;

    // The last battle, also after it has gone

    CombatType getCombatType() const { return m_last.type; }
    /// The result flag: a fight of the player's own, with something to gain, rather than a replay.
    bool isOwnFight() const { return m_last.isOwnFight; }
    bool isWon() const { return m_last.isWon; }
    // Where the parameters of a fight hold its numbers: the id of a custom fight or of a sky gate's; a campaign
    // fight's map, area and level.
    static constexpr int32_t kIdParam = 0;
    static constexpr int32_t kMapParam = 1;
    static constexpr int32_t kAreaParam = 2;
    static constexpr int32_t kLevelParam = 3;
    /// 0 if there is none.
    int32_t getLastCombatParamInt(int32_t index) const;
    PlatformLogUtil::Battle getLogBattle() const;
    /// Sends the player's account of what went wrong in it.
    void reportBattleError(std::string description) const;

private:
    friend class BattleATL;

    struct Battle {
        CombatData data;
        BattleScriptDecoder decoder;
        ScriptArchive archive;
        /// Its playback has taken it to show: from then on, another battle's opening is a duplicate.
        bool isShown = false;
    };

    struct Outcome {
        CombatType type{};
        bool isOwnFight = false;
        bool isWon = false;
        std::vector<int32_t> params;
    };

    HandlerCombat() = default;

    bool refuseWhileRunning() const;
    void startCombat(std::string splashText);
    bool startHeldScript(std::string_view script, bool isOwnFight, bool mustEnd = true);
    /// The arena's battle data: plain steps when it opens as they do, otherwise compressed data that joins the
    /// pending parts and is inflated with them. Data that inflates to nothing starts no battle.
    bool startArenaScript(std::string_view text);
    void stopPlayback();
    void dropBattle();
    /// For the playback that is to show it: the battle whose script has come, or null while it has not.
    CombatData* takeBattleToShow();
    void letGoOfUnshownBattle();

    bool initializeCombatData(bool isOwnFight, std::string_view text, bool mustEnd = false);
    void startAutoPlayIfDue();
    void rejectScript(const std::string& reason);

    void announce(CombatMoment moment);
    void exitBattle();

    void onCombatSequeuce(const MsgCombatSequenceAll& part);
    void onCombatError(const MsgCombatError& error);
    void onMsgVidieoError();
    void onMsgReportError(const MsgReportBattleErrorResult& answer);
    /// The magic book's fights are not replayed: their answer is the outcome alone.
    void onMsgMagicBookFightReportSkip(const MsgProphesyFightResult& answer);
    void settleFight(CombatType type, int outcome);
    void onConnectionState(const MsgConnectionState& connection);
    /// `end` says why, for COMBAT_END.
    void cancelCombat(HandlerCombatEvent end);
    void onMsgPvPFightRes(const MsgPVPFightRes& answer);
    void onMsgPvPPreFightInfo(const MsgPVPPreFightInfo& info);
    void onMsgPvPCombatInitInfo(const MsgPVPCombatInitInfo& info);

    ICombatView* m_view = nullptr;
    std::map<CombatType, CombatMode> m_modes;
    uint32_t m_state = 0;

    Handle<BattlePlayback> m_playback;
    std::unique_ptr<Battle> m_battle;
    /// A script may come a moment before its battle is started, or long after it was cancelled.
    bool m_isStarted = false;
    /// Tells a queued exit whether its battle is still the one on the screen.
    uint32_t m_numBattlesStarted = 0;
    uint32_t m_numFailures = 0;
    std::string m_splashText;
    std::string m_joinedParts;
    Outcome m_last;

    std::vector<std::string> m_roundScripts;
    size_t m_numRoundsPlayed = 0;
};

} // namespace qf
