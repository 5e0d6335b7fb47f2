/*
 * Takes a fight from its request to its end. A request or a script at hand starts a playback;
 * script parts are joined, inflated, decoded and added to the model in m_battle, from which the
 * playback shows them. Playback and model come and go separately, so either can be there without
 * the other. A bad script or a server error ends in failCombat, which stops the playback before
 * the model goes. m_state mixes flags of one battle with the player's lasting choice of automatic
 * play, and m_last still describes a battle after it has been dropped.
 */
#include "game/combat/model/HandlerCombat.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/combat/model/BattleFiles.h"
#include "game/combat/model/BattlePlayback.h"
#include "game/combat/model/ICombatView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/Prompts.h"
#include "net/IMsgMgr.h"
#include "net/TransportMessages.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/System.h"
#include "protocol/messages/Tournament.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

// Limits the joined parts while they are still compressed: 4 << 20 is 4194304 bytes.
constexpr size_t kMaxCompressedSize = 4 << 20;
/// How the arena's plain battle steps open: with the opening step. Anything else the server sends is compressed.
constexpr std::string_view kArenaPlainHead = R"([{"o":0,")";
// Cleared with each battle. AutoChosen is missing on purpose from this set, since it has to carry
// over to the next one.
constexpr uint32_t kStatesOfOneBattle =
    HandlerCombat::Paused | HandlerCombat::AwaitsAnswer | HandlerCombat::AutoPlay | HandlerCombat::Skipped;

// Gives nothing when the block cannot be uncompressed, which lets startHeldScript fall back to
// reading it as plain text.
std::optional<std::string> inflate(std::string_view block) {
    const std::optional<Bytes> text = StringUtil::uncompressData(asBytes(block));
    return text ? std::optional<std::string>(asText(*text)) : std::nullopt;
}

bool isAlwaysAutomatic(CombatType type) {
    return type == CombatType::Ladder || type == CombatType::LegionWar || type == CombatType::SuperPvp;
}

/// The first card whose definition the tables lack, or null.
const CombatCard* findUnknownCard(const BattleScript& script) {
    // A script without a setup only continues a battle. The loop is then skipped, and just the
    // summoned cards are checked.
    for (size_t side = 0; script.setup && side < script.setup->players.size(); ++side) {
        const CombatPlayer& player = script.setup->players[side];
        for (const int32_t id : player.getCardIds(CardContainer::All)) {
            if (player.getCardById(id)->getTypeId() == 0)
                return player.getCardById(id);
        }
    }
    for (const BattleStep& step : script.steps) {
        if (step.op == BattleOp::Summon && step.summoned.getTypeId() == 0)
            return &step.summoned;
    }
    return nullptr;
}

} // namespace

HandlerCombat* HandlerCombat::getInstance() {
    static auto* instance = new HandlerCombat;
    return instance;
}

bool HandlerCombat::initialize() {
    CampaignHooks& prefetching = GameResMgr::getInstance()->getCampaignHooks();
    prefetching.collectFilesByCardDefId = collectFilesByCardDefId;
    prefetching.collectFilesByHeroDefId = collectFilesByHeroDefId;

    // Automatic play counts as chosen until the cache holds another answer.
    setCombatState(AutoChosen, Cache::getBool(AUTO_COMBAT_STATE, true));
    subscribe(&HandlerCombat::onCombatSequeuce);
    subscribe(&HandlerCombat::onCombatError);
    subscribe<MsgVidieoError>(&HandlerCombat::onMsgVidieoError);
    // The handler takes no argument from which the message could be deduced, so the type is named
    // here and in the line above.
    subscribe<MsgGodRuinsGetVideoFail>(&HandlerCombat::onMsgVidieoError);
    subscribe(&HandlerCombat::onMsgReportError);
    subscribe(&HandlerCombat::onMsgMagicBookFightReportSkip);
    subscribe(&HandlerCombat::onConnectionState);
    subscribe(&HandlerCombat::onMsgPvPFightRes);
    subscribe(&HandlerCombat::onMsgPvPPreFightInfo);
    subscribe(&HandlerCombat::onMsgPvPCombatInitInfo);
    return true;
}

void HandlerCombat::terminate() {
    reset();
    unsubscribeAll();
    m_modes.clear();
    m_state = 0;
}

bool HandlerCombat::reset() {
    // The playback works on the model that dropBattle destroys, so it has to stop first.
    stopPlayback();
    dropBattle();
    // Keeps the choice of automatic play and clears every other flag; terminate() clears that one
    // too.
    m_state &= AutoChosen;
    m_last = {};
    m_roundScripts.clear();
    m_numRoundsPlayed = 0;
    return true;
}

ICombatView& HandlerCombat::getView() const {
    return m_view ? *m_view : ICombatView::none();
}

// Starting

bool HandlerCombat::isCombatRunning() const {
    // A playback that has ended may still be held here, and it does not count as running.
    return m_playback && !m_playback->isEnded();
}

bool HandlerCombat::refuseWhileRunning() const {
    if (isCombatRunning())
        logError("combat is running");
    return isCombatRunning();
}

bool HandlerCombat::requestFight(const IMsg& request, std::string splashText) {
    if (refuseWhileRunning() || !sendMessage(request))
        return false;
    // Dropped only once the message has gone out, so a failed send leaves the previous battle and
    // its result in place. It must also come before startCombat, because it clears m_isStarted.
    dropBattle();
    startCombat(std::move(splashText));
    return true;
}

bool HandlerCombat::beginFight() {
    if (refuseWhileRunning())
        return false;
    // A battle that is not over stays, so that a script which arrived before this call is there
    // for the new playback.
    if (m_battle && m_battle->data.checkCombatState(CombatData::Over))
        dropBattle();
    startCombat({});
    return true;
}

void HandlerCombat::dropIdleBattle() {
    if (!isCombatRunning())
        dropBattle();
}

void HandlerCombat::startCombat(std::string splashText) {
    ++m_numBattlesStarted;
    m_isStarted = true;
    m_splashText = std::move(splashText);
    // The hook may give no playback. The fight then counts as started, but isCombatRunning() stays
    // false.
    if (std::unique_ptr<BattlePlayback> playback = hooks.makePlayback(*this))
        m_playback = RootTimeLine::getInstance()->addSubTimeLine(std::move(playback));
}

bool HandlerCombat::playScript(std::string_view script) {
    return startHeldScript(script, true);
}

bool HandlerCombat::startMonoPolyComat(std::string_view fightData) {
    constexpr std::string_view kPlainHead = "[";
    if (refuseWhileRunning())
        return false;
    // Inflated here and not left to startHeldScript, which would take unreadable data for plain
    // text after it had already dropped the current battle.
    std::optional<std::string> script = fightData.starts_with(kPlainHead) ? std::string(fightData) : inflate(fightData);
    if (!script) {
        logError("the board's fight data cannot be inflated");
        return false;
    }
    return startHeldScript(*script, false);
}

// Accepts compressed and plain text alike: what does not inflate is used as it stands. The script
// must not be a view of m_joinedParts, which dropBattle clears before the text is read. The
// playback starts before decoding, so a bad script cancels it again.
bool HandlerCombat::startHeldScript(std::string_view script, bool isOwnFight, bool mustEnd) {
    if (refuseWhileRunning())
        return false;
    dropBattle();
    startCombat({});
    return initializeCombatData(isOwnFight, inflate(script).value_or(std::string(script)), mustEnd);
}

void HandlerCombat::settleFight(CombatType type, bool isWon) {
    settleFight(type, int{isWon});
}

void HandlerCombat::settleFight(CombatType type, int outcome) {
    // Only a playback that still waits for its script can be settled this way. Once there is a
    // battle, its own script decides.
    if (!isCombatRunning() || m_battle)
        return;
    // Made beforehand with its type, because the script below has no setup to name one. A victory
    // becomes a single End step whose "d" is 1.
    m_battle = std::make_unique<Battle>(Battle{.data = CombatData(type)});
    initializeCombatData(true, formatText(R"([{"o":#0,"d":#1}])", static_cast<int>(BattleOp::End), outcome));
}

// The outcome stands for the fight's sequence, which is told as arrived before the fight is settled by its one step.
void HandlerCombat::onMsgMagicBookFightReportSkip(const MsgProphesyFightResult& answer) {
    IMsgMgr::getInstance()->invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE,
                                        {.msgId = MsgCombatSequenceAll::ID, .source = IMsgMgr::MSG_SOURCE_LOCAL});
    setCombatState(AwaitsAnswer, false);
    settleFight(CombatType::MagicBook, int{answer.outcome});
}

bool HandlerCombat::startTestComat(const std::string& fileName) {
    std::string script;
    if (!IFileUtil::getInstance()->readFileIntoString(script, fileName)) {
        logError("read file %s failed", fileName.c_str());
        return false;
    }
    return startHeldScript(script, false);
}

bool HandlerCombat::beginSuperPvpFight(bool hasResult, std::vector<std::string> scripts) {
    if (scripts.empty() || refuseWhileRunning())
        return false;
    if (m_battle)
        logInfo("duplicate combat data initialize");
    m_roundScripts = std::move(scripts);
    // Counts the rounds begun, and is thereby the index of the next script: of three scripts, the
    // first starts here, and continueSuperFight takes index 1 and then 2.
    m_numRoundsPlayed = 1;
    return startHeldScript(m_roundScripts.front(), hasResult);
}

bool HandlerCombat::requestWarFight(int64_t heroId, const std::vector<int64_t>& cardIds,
                                    const std::vector<int64_t>& artifactIds, int32_t power) {
    MsgBattleLogisticsFightReq request;
    request.cardIds = cardIds;
    request.heroId = heroId;
    request.power = power;
    request.artifactIds = artifactIds;
    return requestFight(request);
}

bool HandlerCombat::requestWarFightLog(int64_t videoId, int64_t fightTime) {
    MsgBattleVedioReq request;
    request.videoId = videoId;
    request.fightTime = fightTime;
    return requestFight(request);
}

// Starts no playback, because an opponent has yet to be found. That happens in
// onMsgPvPPreFightInfo, through beginFight.
bool HandlerCombat::requestPvPFight() {
    return !refuseWhileRunning() && sendMessage(MsgPVPFightReq{});
}

bool HandlerCombat::requestPvPFightVideo(int64_t fightId, int64_t videoId) {
    MsgPVPSeeVideoReq request;
    request.fightId = fightId;
    request.videoId = videoId;
    return requestFight(request, {});
}

bool HandlerCombat::requestChampionFightLog(int64_t videoId) {
    MsgWQXGetVideoReq request;
    request.videoId = videoId;
    return requestFight(request, {});
}

void HandlerCombat::onMsgPvPFightRes(const MsgPVPFightRes& answer) {
    // Accepted: the match is awaited, and the pre-fight information ends the matching.
    if (answer.result == E_PVP_RES::Ok)
        return;
    // Already in a room: the battle that runs there is asked for again, and comes back by itself.
    const bool isInRoom = answer.result == E_PVP_RES::InRoom;
    if (isInRoom)
        sendMessage(MsgPVPCombatInitInfoReq{});
    arena.refused(static_cast<int32_t>(answer.result), !isInRoom);
}

void HandlerCombat::onMsgPvPPreFightInfo(const MsgPVPPreFightInfo& info) {
    // Only a match that the server reports as made starts a battle; every other code is shown, where it has a text.
    if (info.result != E_PVP_RES::Ok)
        return arena.refused(static_cast<int32_t>(info.result), true);
    if (!beginFight())
        return;
    arena.matched(info);
}

void HandlerCombat::onMsgPvPCombatInitInfo(const MsgPVPCombatInitInfo& info) {
    // An empty script: no battle runs for the player. One that does is shown from its opening, and goes on from there.
    if (info.combatScript.empty() || !arena.mayResume())
        return;
    if (startArenaScript(info.combatScript))
        arena.resumed();
}

// An arena battle arrives round by round, so its script may stop short of an end, and both calls
// pass false for mustEnd.
bool HandlerCombat::startArenaScript(std::string_view text) {
    if (text.starts_with(kArenaPlainHead))
        return startHeldScript(text, true, false);
    if (refuseWhileRunning())
        return false;
    m_joinedParts += text;
    // The exchange empties the buffer even if inflating fails, so a bad part cannot spoil the next
    // script.
    const std::optional<std::string> script = inflate(std::exchange(m_joinedParts, {}));
    if (!script || script->empty()) {
        logError("the arena's battle data cannot be inflated");
        return false;
    }
    return startHeldScript(*script, true, false);
}

void HandlerCombat::announce(CombatMoment moment) {
    invokeEvent(HandlerCombatEvent::COMBAT_MOMENT, {.moment = moment});
    // Looked up only after the event, because a listener may have cancelled the battle and
    // destroyed the model.
    const CombatData* battle = m_battle ? &m_battle->data : nullptr;
    // The arena hears of each sequence shown, except once the battle's end has come: then there is
    // no further round to prepare for.
    if (moment == CombatMoment::SequencePlayed && battle && battle->isArena() &&
        !battle->checkCombatState(CombatData::EndReceived))
        arena.roundShown();
}

bool HandlerCombat::continueSuperFight() {
    if (m_last.type != CombatType::SuperPvp || isFinalRoundSuperFight() || isCombatRunning())
        return false;
    return startHeldScript(m_roundScripts[m_numRoundsPlayed++], m_last.isOwnFight);
}

// Scripts

void HandlerCombat::onCombatSequeuce(const MsgCombatSequenceAll& part) {
    setCombatState(AwaitsAnswer, false);
    if (part.opening) {
        // A battle that a playback has shown, playing or behind its result, is replaced, and its playback with it.
        // One that none has shown came for a flow that has gone: it is let go of, and a playback that waits takes the
        // new one.
        if (m_battle && m_battle->isShown) {
            logError("duplicate received combat initialize message");
            cancelCombat();
            // cancelCombat has stopped the playback but leaves m_splashText alone, so the new one
            // opens with the same text.
            startCombat(m_splashText);
        } else if (m_battle) {
            letGoOfUnshownBattle();
        }
        m_joinedParts.clear();
    } else if (!m_battle && !isCombatRunning() && m_joinedParts.empty()) {
        return; // The rest of a battle that was cancelled.
    }

    m_joinedParts += part.chunk;
    // Checked with every part, so that a script which never ends cannot grow without limit.
    if (m_joinedParts.size() > kMaxCompressedSize)
        return rejectScript("too long");
    if (part.marker != BatchMarker::Last)
        return;

    // The message's continuation field is what marks the fight as the player's own: any value but
    // 0 does.
    if (const auto text = inflate(std::exchange(m_joinedParts, {})))
        initializeCombatData(part.continuation != 0, *text);
    else
        rejectScript("cannot be inflated");
}

// Adds one script to the battle, and makes the battle if there is none. The first script also
// fills m_last and sets the flags that hold for the whole fight; later ones extend the model.
// After rejectScript the battle has been dropped, so each failing path returns at once and must
// not touch data again.
bool HandlerCombat::initializeCombatData(bool isOwnFight, std::string_view text, bool mustEnd) {
    if (!m_battle)
        m_battle = std::make_unique<Battle>();
    CombatData& data = m_battle->data;
    // Asked before addScript, which brings the players in; afterwards every script would look like
    // a later one.
    const bool isFirst = !data.hasPlayers();

    m_battle->archive.add(text);
    std::string error;
    std::optional<BattleScript> script = m_battle->decoder.decode(text, error);
    if (const CombatCard* card = script ? findUnknownCard(*script) : nullptr)
        error = formatText("unknown card definition #0", card->defId);
    if (!error.empty()) {
        rejectScript(error);
        return false;
    }

    data.addScript(std::move(*script));
    if (isFirst) {
        m_last = {.type = data.getCombatType(), .isOwnFight = isOwnFight, .params = data.getParams()};
        for (const CombatSide side : kCombatSides)
            data.getPlayer(side).name = MonsterNameConfig::getInstance()->getMonsterName(data.getPlayer(side).name);
        // A replay leaves the player nothing to decide, so it may be skipped and always plays
        // automatically.
        if (!isOwnFight)
            data.setCombatState(CombatData::MaySkip, true);
        if (!isOwnFight || isAlwaysAutomatic(m_last.type))
            setCombatState(AutoPlay, true);
    }
    m_last.isWon = data.checkCombatState(CombatData::Won);

    // Automatic play waits for no choices, so a script that stops halfway would leave the screen
    // waiting for steps that nobody asks for. The arena is exempt, because its rounds come one by
    // one.
    mustEnd |= checkCombatState(AutoPlay) && !data.isArena();
    if (mustEnd && !data.checkCombatState(CombatData::EndReceived)) {
        rejectScript("the battle does not end");
        return false;
    }

    data.setCombatState(CombatData::AwaitsShowOver, false);
    if (!isFirst)
        getView().cleanTargetList();
    if (data.isArena())
        getView().resetSpeed();
    // Comes before the event, so that its listeners already see whether automatic play is on.
    startAutoPlayIfDue();
    dispatchEvent(HandlerCombatEvent::COMBAT_SEQUEUE_RECEIVED);
    return true;
}

void HandlerCombat::startAutoPlayIfDue() {
    const bool isDue = checkCombatState(AutoChosen) && !checkCombatState(AutoPlay) && !m_battle->data.isArena() &&
                       FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::AutoBattle);
    if (!isDue)
        return;
    // With the end received, the server has nothing left to work out and the flag is enough.
    // Otherwise it is asked to finish the battle without choices, and the flag is set once that
    // request has gone out.
    if (m_battle->data.checkCombatState(CombatData::EndReceived))
        setCombatState(AutoPlay, true);
    else
        requestContinueCombat({}, true);
}

void HandlerCombat::rejectScript(const std::string& reason) {
    logError("bad battle script: %s", reason.c_str());
    failCombat(tr("COMBAT_BAD_SCRIPT"));
}

// The running battle

bool HandlerCombat::requestContinueCombat(const std::vector<std::vector<KEY_VAL>>& plays, bool isAuto) {
    if (!m_battle) {
        logError("combat is not running");
        return false;
    }
    // One request at a time: AwaitsAnswer stands until the next script part arrives or the battle
    // is dropped. Automatic play is not asked for twice.
    if (checkCombatState(AwaitsAnswer) || (isAuto && checkCombatState(AutoPlay)))
        return false;

    MsgContinueCombatReq request;
    request.automatic = isAuto;
    // The plays are flattened in their order: one of two pairs and one of three give five choices.
    for (const std::vector<KEY_VAL>& play : plays)
        request.choices.insert(request.choices.end(), play.begin(), play.end());

    // A mode may have registered its own way to send choices; without one, the common message is
    // used. The flags change only after sending has worked, so a failed attempt can be repeated.
    const auto mode = m_modes.find(m_last.type);
    const bool hasOwnWay = mode != m_modes.end() && mode->second.sendChoices;
    if (!(hasOwnWay ? mode->second.sendChoices(request.choices, isAuto) : sendMessage(request)))
        return false;
    setCombatState(AwaitsAnswer, true);
    if (isAuto) {
        setCombatState(AutoPlay, true);
        platformLog(LoginLogId::AutoPlayOn);
    }
    return true;
}

void HandlerCombat::pauseCombat(bool pause) {
    setCombatState(Paused, pause);
    if (isCombatRunning())
        m_playback->setPlaybackPaused(pause);
}

void HandlerCombat::skipCombat() {
    // Skipping runs to the end of what has been received, so the battle's end must be among it.
    const bool maySkip = isCombatRunning() && m_battle && m_battle->data.checkCombatState(CombatData::EndReceived);
    if (!maySkip || checkCombatState(Skipped))
        return;
    setCombatState(Skipped, true);
    // A playback left paused would not move on after the skip.
    pauseCombat(false);
    m_playback->skip();
    platformLog(LoginLogId::BattleSkipped);
}

void HandlerCombat::cancelCombat() {
    cancelCombat({});
}

void HandlerCombat::cancelCombat(HandlerCombatEvent end) {
    // Both are noted first, because stopPlayback and dropBattle clear what they are read from.
    const bool wasRunning = isCombatRunning();
    const bool wasShown = wasRunning || m_battle;
    stopPlayback();
    if (wasShown)
        hooks.leaveScreen();
    dropBattle();
    // Counts all rounds as played, so that a cancelled series is not continued.
    m_numRoundsPlayed = m_roundScripts.size();
    if (wasRunning) {
        // Told last, when playback and model are gone, so a listener may begin another fight at
        // once. Without a running playback there is no such event.
        end.wasCancelled = true;
        dispatchEvent(HandlerCombatEvent::COMBAT_END, end);
    }
}

void HandlerCombat::failCombat(std::string text) {
    ++m_numFailures;
    cancelCombat();
    alert(std::move(text));
}

void HandlerCombat::stopPlayback() {
    // Ended here and now, because the caller may be one of its own steps, and the model is about to go.
    if (const Handle<BattlePlayback> playback = std::exchange(m_playback, {})) {
        // m_playback is already empty here. Whatever end() calls back finds no battle running, and
        // a nested stopPlayback does nothing.
        playback->end();
        RootTimeLine::getInstance()->removeSubTimeLine(playback.get());
    }
}

// A playback that uses the model must have been stopped or have ended before this. m_last stays,
// so the type, parameters and outcome can be read afterwards.
void HandlerCombat::dropBattle() {
    m_battle.reset();
    m_isStarted = false;
    m_joinedParts.clear();
    setCombatState(kStatesOfOneBattle, false);
}

CombatData* HandlerCombat::takeBattleToShow() {
    CombatData* const battle = getCombatData();
    // From here on, a new opening part replaces this battle together with its playback, and no
    // longer lets go of the model alone.
    if (battle)
        m_battle->isShown = true;
    return battle;
}

void HandlerCombat::letGoOfUnshownBattle() {
    if (!isCombatRunning())
        return dropBattle();
    // The playback that was begun for the next script goes on, and waits for it.
    m_battle.reset();
    m_joinedParts.clear();
    // Paused stays, because it belongs to the playback that goes on waiting.
    setCombatState(kStatesOfOneBattle & ~Paused, false);
}

void HandlerCombat::exitBattle() {
    hooks.leaveScreen();
    announce(CombatMoment::Left);
    // A listener to Left may have begun another fight, whose battle must not be dropped here.
    if (!isCombatRunning())
        dropBattle();
}

int64_t HandlerCombat::getBattleEndTime() const {
    const auto mode = m_modes.find(m_last.type);
    return mode != m_modes.end() && mode->second.getEndTime ? mode->second.getEndTime() : 0;
}

// A negative index becomes a huge size_t and fails the same test as one past the end; both give 0.
int32_t HandlerCombat::getLastCombatParamInt(int32_t index) const {
    return static_cast<size_t>(index) < m_last.params.size() ? m_last.params[index] : 0;
}

PlatformLogUtil::Battle HandlerCombat::getLogBattle() const {
    return {static_cast<int32_t>(m_last.type), getLastCombatParamInt(kMapParam), getLastCombatParamInt(kAreaParam),
            getLastCombatParamInt(kLevelParam)};
}

void HandlerCombat::reportBattleError(std::string description) const {
    MsgReportBattleErrorReq request;
    request.description = std::move(description);
    sendMessage(request);
}

// Other news from the server

void HandlerCombat::onCombatError(const MsgCombatError& error) {
    // Cancelled first: a refusal can arrive before the loading box has opened, which would then cover it.
    failCombat(formatMarkup("Combat Error: #0", error.text.str()));
}

void HandlerCombat::onMsgVidieoError() {
    failCombat(tr("PVP_LOG_VIDEO_ERROR"));
    dispatchEvent(HandlerCombatEvent::VIDEO_FAILED);
}

void HandlerCombat::onMsgReportError(const MsgReportBattleErrorResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    ask({.message = trMarkup("COMBAT_REPORT_SUCCEED#0", answer.reportNumber), .messageAlignH = TextAlignH::Left});
    dispatchEvent(HandlerCombatEvent::REPORT_SUCCEED);
}

/// A battle whose end has come needs no server. Telling the player of the loss is the login's matter.
void HandlerCombat::onConnectionState(const MsgConnectionState& connection) {
    // Without a battle the script is still to come, so a playback that waits for it is cancelled
    // as well.
    const bool needsServer = !m_battle || !m_battle->data.checkCombatState(CombatData::EndReceived);
    if (connection.state == MsgConnectionState::STATE_CONNECTION_LOST && needsServer)
        cancelCombat({.byBreak = true});
}

} // namespace qf
