#pragma once

#include "net/IMsgHandler.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/SkyGate.h"

#include <vector>

namespace qf {

/// Each event carries the copy of the message that raised it; the others stay empty. Rankings are read from the
/// handler.
struct HandlerSkyGateEvent : Event<HandlerSkyGateEvent> {
    QF_EVENT(SKYGATE_ZETATAURIINFORES);
    /// Raised at once, before the fight's script is asked to play.
    QF_EVENT(SKYGATE_ZETATAURIFIGHTRES);
    QF_EVENT(SKYGATE_ZETATAURISWEETRES);
    QF_EVENT(SKYGATE_ZETATAURIAWARDSINFO);
    QF_EVENT(SKYGATE_NORMALBUYRES);
    QF_EVENT(SKYGATE_ZETATAURIFIGHTLOGINFOS);
    QF_EVENT(SKYGATE_ZETATAURIRANKLIST);
    QF_EVENT(SKYGATE_LADDERBUFFBUYRES);
    QF_EVENT(SKYGATE_LADDERBUFFREFRESH);
    QF_EVENT(SKYGATE_LADDERBUFFSHOPUPDATE);
    QF_EVENT(SKYGATE_LADDERBUFFSCORERES);
    QF_EVENT(SKYGATE_LADDERBUFFTIME);
    QF_EVENT(SKYGATE_PIECESHOPINFO);
    QF_EVENT(SKYGATE_PIECESHOPREFRESH);
    QF_EVENT(SKYGATE_PIECESHOPBUYRES);

    MsgZetaTauriInfoRes m_info;
    MsgZetaTauriFightRes m_fightRes;
    MsgZetaTauriSweetRes m_sweepRes;
    MsgZetaTauriAwardsInfo m_awardsInfo;
    MsgNormalBuyRes m_normalBuyRes;
    MsgZetaTauriFightlogInfos m_fightLogInfos;
    MsgBuyLadderBuffResult m_ladderBuffBuyRes;
    MsgLadderBuffShopUpdate m_ladderShop;
    MsgRefreshLadderBuffShopResult m_ladderShopRefreshRes;
    MsgBuyLadderScoreResult m_ladderScoreRes;
    MsgBuyLadderShopRefleshTimeResult m_ladderShopTimeRes;
    MsgZetaPieceShopStatRes m_pieceShop;
    MsgZetaPieceShopRefreshRes m_pieceShopRefreshRes;
    MsgZetaPieceShopBuyRes m_pieceShopBuyRes;
};

/// The rules of a climb, on the state that the server last reported.
namespace SkyGateRules {

/// Gate g is bit g - 1 of the climb's mask; gates outside 1..256 are never passed.
bool hasPassedGate(const MsgZetaTauriInfoRes& info, int gate);
/// The gate a sweep aims at: the one after the last passed, while that lies below the best; else 0.
int getNextChallengeGate(const MsgZetaTauriInfoRes& info);
/// Only the gate after the last passed may be fought, and only within the table's gates.
bool mayFight(const MsgZetaTauriInfoRes& info, int gateCount, int gate);
/// Every fifth gate holds a chest.
constexpr bool hasChest(int gate) {
    return gate % 5 == 0;
}

struct SweepFacts {
    int curGateId = 0;
    int bestGateId = 0;
    int minSweepGate = 0;
    bool isSweepOpen = false; ///< The sweep function is unlocked.
    bool isVipExpired = false;
    int level = 0;
    int sweepLevel = 0; ///< The level that allows a sweep without the function.
};
/// Before the first fight of a climb, with a best gate that reaches the table's minimum: by the function, unless the
/// VIP that opened it has expired, or else by level.
bool maySweep(const SweepFacts& facts);

} // namespace SkyGateRules

/// The sky gate: a climb through numbered gates against the server's opponents, with chests at every fifth gate,
/// sweeps, rankings by level bracket and a piece shop paid in sky-gate score. It keeps what the server last said of
/// each of these and sends the player's requests.
class HandlerSkyGate final : public IMsgHandler {
public:
    QF_RTTI(HandlerSkyGate, IMsgHandler);

    static constexpr int kReviveBuyType = static_cast<int>(E_NORMAL_BUY_TYPE::SkyGateRevive);

    static HandlerSkyGate* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the rankings, the score and what has come since the last fight. The climb and the last answers stay
    /// for the same player's return; another account finds none of them.
    bool reset() override;

    // Requests; each answer comes as an event.
    void requestZetaTauriInfo();
    /// Fights the gate; the info and awards that follow belong to this fight.
    void requestZetaTauriFight(int gateId);
    void requestZetaTauriSweet();
    void requestZetaTauriFightLogInfo(int gateId);
    void requestZetaTauriRank(int rankType);
    void requestNormalBuy();
    void requestLadderBuffFresh();
    void requestLadderBuffBuy(int buffId);
    void requestLadderScore();
    void requestLadderUpdate();
    void requestLadderShopTime();
    void requestPieceShopStat();
    void requestPieceShopRefresh();
    void requestPieceShopBuy(int goodsIndex);

    // The climb
    const MsgZetaTauriInfoRes& getSkyGateInfo() const { return own(m_info); }
    int getCurPassedGateId() const { return getSkyGateInfo().curGateId; }
    int getNextChanllengeGateId() const { return SkyGateRules::getNextChallengeGate(getSkyGateInfo()); }
    bool hasPassedGate(int gate) const { return SkyGateRules::hasPassedGate(getSkyGateInfo(), gate); }
    int getReliveCount() const { return getSkyGateInfo().counters[0] + getSkyGateInfo().counters[1]; }
    bool isAllowedCombatting(int gate) const;
    bool isAllowedCombatting() const { return isAllowedCombatting(getCurPassedGateId() + 1); }
    bool isAllowedSweeping() const;
    static bool hasTreasureBoxAtGate(int gate) { return SkyGateRules::hasChest(gate); }

    // The last answers
    const MsgZetaTauriFightRes& getFightRes() const { return own(m_fightRes); }
    const MsgZetaTauriSweetRes& getSweepRes() const { return own(m_sweepRes); }
    const MsgZetaTauriAwardsInfo& getAwardsInfo() const { return own(m_awardsInfo); }
    const MsgZetaTauriFightlogInfos& getFightLogInfos() const { return own(m_fightLogInfos); }
    const MsgZetaPieceShopStatRes& getPieceShop() const { return own(m_pieceShop); }
    /// An info, and awards, have come since the last fight request.
    bool hasInfoSinceFight() const { return m_infoSinceFight; }
    bool hasAwardsSinceFight() const { return m_awardsSinceFight; }

    // The ranking
    const std::vector<CHARTS_ZETATAURI_INFO_DB>& getRankList() const { return m_rankList; }
    /// Below 1: not ranked.
    int getMyRank() const { return m_myRank; }
    /// -1 until a ranking has come.
    int getRankType() const { return m_rankType; }

    /// The currency of the piece shop.
    int getScore() const { return m_score; }
    int getLastLadderBuffId() const { return m_lastLadderBuffId; }

private:
    HandlerSkyGate() { reset(); }

    void onMsgInfo(const MsgZetaTauriInfoRes& message);
    void onMsgFight(const MsgZetaTauriFightRes& answer);
    void onMsgSweep(const MsgZetaTauriSweetRes& answer);
    void onMsgAwards(const MsgZetaTauriAwardsInfo& message);
    void onMsgNormalBuy(const MsgNormalBuyRes& answer);
    void onMsgFightLogs(const MsgZetaTauriFightlogInfos& message);
    void onMsgRank(const MsgZetaTauriRankInfoRes& answer);
    void onMsgLadderShop(const MsgLadderBuffShopUpdate& message);
    void onMsgPieceShop(const MsgZetaPieceShopStatRes& message);

    /// The answers kept are the player's who received them; another player sees them empty.
    template <class Answer>
    const Answer& own(const Answer& answer) const {
        static const Answer kNone;
        return ownsAnswers() ? answer : kNone;
    }
    bool ownsAnswers() const;
    /// An answer for another player than the last starts the kept answers afresh.
    void claimAnswers();

    std::vector<CHARTS_ZETATAURI_INFO_DB> m_rankList;
    int m_myRank = 0;
    int m_rankType = -1;
    int m_score = 0;
    int m_lastLadderBuffId = 0;
    MsgZetaTauriInfoRes m_info;
    MsgZetaTauriFightRes m_fightRes;
    MsgZetaTauriSweetRes m_sweepRes;
    MsgZetaTauriAwardsInfo m_awardsInfo;
    MsgZetaTauriFightlogInfos m_fightLogInfos;
    MsgZetaPieceShopStatRes m_pieceShop;
    int64_t m_answersOwner = 0;
    bool m_infoSinceFight = false;
    bool m_awardsSinceFight = false;
};

} // namespace qf
