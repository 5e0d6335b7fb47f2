// The messages about the player's profile.

#include "base/Log.h"
#include "game/common/model/HostActions.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Session.h"

namespace qf {
namespace {

using BuyResult = MsgNormalBuyRes::Result;

// Used by onMsgPlayerInfo when the profile names deck 0. It is a deck id, not a position in the
// list.
constexpr int kFirstDeck = 1;

// BuyResult::Ok has no row, because onMsgNormalBuyReturn branches on it before it turns to this
// table.
constexpr ResultText<BuyResult> kBuyRefusals[] = {
    {BuyResult::NotEnoughCash, "dai bi bu zhu"},
    {BuyResult::LimitReached, "da dao gou mai shang xian"},
    {BuyResult::EnergyFull, "chao guo xing dong li shang xian"},
    {BuyResult::NotNeeded, "wu xu gou mai ci shu"},
    {BuyResult::Failed, "gou mai shi bai"},
};

} // namespace

void HandlerRole::subscribeToProfile() {
    subscribe(&HandlerRole::onMsgPlayerInfo);
    subscribe(&HandlerRole::onMsgPlayerProp);
    subscribe(&HandlerRole::onMsgRoleLevelUp);
    subscribe(&HandlerRole::onMsgRoleChgUserNameRes);
    subscribe(&HandlerRole::onGenderChanged);
    subscribe(&HandlerRole::onMsgChargeCash);
    subscribe(&HandlerRole::onMsgTermsOfServiceRes);
    subscribe(&HandlerRole::onMsgNormalBuyReturn);
    subscribe(&HandlerRole::onMsgInviteInfoResult);
    subscribe(&HandlerRole::onMsgInviteVertifyResult);
    subscribe(&HandlerRole::onMsgShareNotify);
    // The message type is spelled out here because onMsgShareCheck takes no parameter from which
    // it could be deduced.
    subscribe<MsgShareCheckReq>(&HandlerRole::onMsgShareCheck);
}

void HandlerRole::onMsgPlayerInfo(const MsgPlayerInfo& info) {
    // Read before storeProfile overwrites it, otherwise the comparison below would set the new
    // number against itself.
    const int knownCardSlots = getProfile().deckCardSlots;
    storeProfile(info);
    // With 8 slots known and 10 arriving, the event carries 10. With 0 known, as before the first
    // profile, nothing counts as unlocked, and an equal or smaller number raises nothing either.
    if (knownCardSlots > 0 && knownCardSlots < info.deckCardSlots)
        notifyRoleEvent(HandlerRoleEvent::CARD_SLOT_UNLOCK, info.deckCardSlots);
    selectDeck(info.currentDeckId != 0 ? info.currentDeckId : kFirstDeck);
    setDeckSlots(info.deckCardSlots, info.deckHeroSlots);
    // Set only once the profile, the chosen deck and the slot numbers are in place, so that
    // whatever waits for this state finds them ready.
    setRoleState(ProfileArrived, true);

    // Sent with dispatchEvent, since energy is one of the events that need not wait for the cards,
    // heroes and decks.
    dispatchEvent(HandlerRoleEvent::ROLE_ENERGY_UPDATE);
    onEnergyUpdate();
    tellHostOfPlayer();
}

void HandlerRole::onMsgPlayerProp(const MsgPlayerProp& change) {
    // These two kinds are passed over before storeProperty sees them, so they neither reach the
    // error log nor raise an event.
    if (change.kind == PlayerProperty::Unused15 || change.kind == PlayerProperty::Unused17)
        return;
    // Taken before storeProperty, which may change the cash; onCashUpdate needs the old balance to
    // work out what was spent.
    const int previousCash = getCash();
    if (!storeProperty(change.kind, change.value)) {
        logError("unknown player property %d", static_cast<int>(change.kind));
        return;
    }

    if (change.kind == PlayerProperty::Energy) {
        dispatchEvent(HandlerRoleEvent::ROLE_ENERGY_UPDATE);
        onEnergyUpdate();
    }
    // Called whatever the kind was: if the cash did not move, the difference is 0 and the call
    // ends without effect.
    onCashUpdate(previousCash);
    notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

void HandlerRole::onCashUpdate(int previousCash) {
    // Widened before the subtraction, so two int balances far apart cannot overflow. Going from
    // 500 to 380 gives 120 spent; going from 380 to 500 gives -120, and a gain is not reported.
    const int64_t spent = int64_t{previousCash} - getCash();
    if (spent <= 0)
        return;
    hooks.cashSpent();
    tellHostOfAction(MsgLocAction::ACTION_TYPE::PremiumBalanceChanged, spent);
}

void HandlerRole::onMsgRoleLevelUp(const MsgNotifyPlayerLevelup& levelUp) {
    // Level 0 is ignored, which leaves the stored level as it was.
    if (levelUp.level == 0)
        return;
    // Stored before the event is raised, so a listener that reads the profile sees the level that
    // the event carries.
    editProfile().level = levelUp.level;
    notifyRoleEvent(HandlerRoleEvent::ROLE_LEVEL_UP, levelUp.level);
    tellHostOfAction(MsgLocAction::ACTION_TYPE::LevelUp, levelUp.level);
}

// Reads the id, name and level from the stored profile, so callers must store their changes first.
void HandlerRole::tellHostOfPlayer() const {
    tellHostOfAction(MsgLocAction::ACTION_TYPE::ProfileChanged, getPlayerId(), getName(), getLevel());
}

// The profile keeps its old name here; only an Ok answer in onMsgRoleChgUserNameRes changes it.
void HandlerRole::requestRoleCreateName(const std::string& name) {
    MsgChgUserName request;
    request.playerId = getPlayerId();
    request.name = name;
    sendMessage(request);
}

void HandlerRole::onMsgRoleChgUserNameRes(const MsgChgUserNameRes& answer) {
    if (answer.playerId != getPlayerId())
        return;
    // Raised for success and refusal alike, and before the new name is stored. Listeners that need
    // the name itself should wait for the ROLE_INFO_UPDATE below.
    notifyRoleEvent(HandlerRoleEvent::ROLE_CREATE_NAME, static_cast<int>(answer.result));
    if (answer.result != PlainResult::Ok)
        return;
    editProfile().name = answer.name;
    ++editProfile().renameCount;
    tellHostOfPlayer();
    notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

void HandlerRole::onGenderChanged(const MsgSelectUserSexRes& answer) {
    editProfile().gender = static_cast<GENDER>(answer.gender);
    notifyRoleEvent(HandlerRoleEvent::ROLE_GENDER_CHANGED);
    notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

void HandlerRole::setVip(bool isVip) {
    editProfile().isVip = isVip;
    notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

void HandlerRole::onQuitLegion() {
    editProfile().guildId = 0;
    notifyRoleEvent(HandlerRoleEvent::ROLE_INFO_UPDATE);
}

// The event goes out through dispatchEvent, so it is not held back while other parts of the role
// are still arriving.
void HandlerRole::onMsgChargeCash(const MsgChargeCash& message) {
    editProfile().purchasedCash = message.purchasedCash;
    dispatchEvent(HandlerRoleEvent::ROLE_CHARGE_CASH);
}

// Asks to accept the newest version known to the profile. The accepted version is stored only when
// onMsgTermsOfServiceRes brings it.
void HandlerRole::requestTermsOfServiceUpdate() {
    MsgServiceNotifyVersionUp request;
    request.acceptedTermsVersion = getProfile().newestTermsVersion;
    sendMessage(request);
}

void HandlerRole::onMsgTermsOfServiceRes(const MsgServiceNotifyVersionInfo& message) {
    editProfile().acceptedTermsVersion = message.termsVersion;
}

// A refusal is looked up in kBuyRefusals. Of the successes only a purchase of energy is announced
// here; other types pass without a notice.
void HandlerRole::onMsgNormalBuyReturn(const MsgNormalBuyRes& answer) {
    Prompts::get().clearDoubles();
    if (answer.result != BuyResult::Ok)
        noticeResult(kBuyRefusals, answer.result);
    else if (E_NORMAL_BUY_TYPE{answer.type} == E_NORMAL_BUY_TYPE::Energy)
        notice("gou mai cheng gong");
}

void HandlerRole::onMsgInviteInfoResult(const MsgInviteInfoResult& info) {
    // Without the lobby menu the whole message is dropped: the code and texts are not stored and
    // no event is raised.
    if (!hooks.hasLobbyMenu())
        return;
    Profile& profile = editProfile();
    profile.inviteCode = info.inviteCode;
    profile.inviteAndroidText = info.androidText;
    profile.inviteIosText = info.iosText;
    // Only the value 1 counts as verified; any other clears the flag.
    profile.isInviteVerified = info.codeEntered == 1;
    dispatchEvent(HandlerRoleEvent::INVITE_INFO_UPDATE);
}

// A refusal alerts the player and leaves the stored flag untouched, without an event.
void HandlerRole::onMsgInviteVertifyResult(const MsgInviteVertifyResult& answer) {
    if (answer.result != MsgInviteVertifyResult::Result::Ok) {
        alert(tr("SOCIAL_ENTERTAINYARDS_INVALID"));
        return;
    }
    editProfile().isInviteVerified = true;
    dispatchEvent(HandlerRoleEvent::INVITE_VERIFIED);
}

void HandlerRole::onMsgShareNotify(const MsgShareNotify& share) {
    if (!isFeatureOn(Feature::Share))
        return;
    dispatchEvent(
        HandlerShareEvent::SHARE_NOTIFY,
        {.shareId = share.shareId, .shareKind = static_cast<int>(share.shareKind), .subjectId = share.subjectId});
}

void HandlerRole::onMsgShareCheck() {
    dispatchEvent(HandlerRoleEvent::ROLE_SHARE_CHECK);
}

} // namespace qf
