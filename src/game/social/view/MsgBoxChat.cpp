/*
 * Drives the chat window: it fills a list of rows from the chat handler, follows the handler's
 * events while the window shows, and sends what the player writes. The channel number doubles as
 * the tab number, so the current tab decides what is listed, whether writing is possible and where
 * a line goes. Rows travel in a circle: getMsgItem takes one from the pool or clones a template,
 * addChatItemContent fills and lists it, and addMsgItemPool returns it to the pool. Tab changes
 * run through onBarClicked, which picks a whisper target and then refreshes everything, so
 * m_whisperTarget has to be settled before it is called. The cool-down of the world channel rests
 * on m_lastSendTime and is worked out anew on each tick.
 */
#include "game/social/view/MsgBoxChat.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/LinkElement.h"
#include "game/common/view/PictureMarking.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatMarkup.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/view/ChatCommands.h"
#include "game/social/view/MsgBoxChatEmoticon.h"
#include "game/social/view/MsgBoxLanguageSetting.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/List.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/controls/ToggleButton.h"
#include "gui/richtext/ElementParsers.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {
namespace {

using enum E_CHAT_CHANNEL;
// TabBar and the chat handler take plain integers, and a scoped enum does not convert to one by
// itself.
constexpr int32_t channelOf(E_CHAT_CHANNEL channel) {
    return static_cast<int32_t>(channel);
}

constexpr std::string_view kWhisperSound = "sound/effect/whisper_msg.mp3";
constexpr const char* kHeroLinkColor = "cs_yellowTxt";
constexpr const char* kShortened = "...";

HandlerChat& chat() {
    return *HandlerChat::getInstance();
}

// An id of 0 or below counts as having no guild.
bool isInGuild() {
    return HandlerRole::getInstance()->getGuildId() > 0;
}

// The guild's answers to an application sent from a guild's offer in the chat, by code.
constexpr std::string_view kApplicationTexts[] = {
    "LEGION_SEARCH_APP_OK",           "LEGION_SEARCH_IN_LEGION",       "LEGION_SEARCH_DUPLICATE_APP",
    "LEGION_SEARCH_LEGION_NOT_FOUND", "LEGION_SEARCH_LEGION_APP_FULL", "LEGION_SEARCH_APPLICATION_CD_#0_#1",
    "LEGION_SEARCH_JOIN_TOO_MUCH_#0", "LEGION_SEARCH_LIMITED_LEVEL",   "LEGION_SEARCH_YOUR_APP_FULL",
    "LEGION_SEARCH_LEGION_NOT_OPEN",  "LEGION_SEARCH_SYSTEM_ERROR",
};
// These two are positions in kApplicationTexts whose texts have placeholders to fill. Inserting or
// reordering texts there means changing these numbers as well.
constexpr int32_t kCoolingDown = 5;
constexpr int32_t kTooManyJoins = 6;

// The answer's code is the index into the text table: 0 shows LEGION_SEARCH_APP_OK, 10 the last
// text. A code outside the table is dropped without a notice, which keeps the array access within
// bounds.
void onSentLegionApplication(const HandlerChatEvent& answer) {
    if (answer.result < 0 || static_cast<size_t>(answer.result) >= std::size(kApplicationTexts))
        return;
    const std::string_view key = kApplicationTexts[answer.result];
    if (answer.result == kCoolingDown) {
        // The text for this code takes two arguments, hours and minutes of the remaining time, in
        // that order.
        const TimeUtil::TimeInfo left = TimeUtil::getTimeInfo(answer.seconds);
        notice(key, TimeUtil::twoDigits(left.hours), TimeUtil::twoDigits(left.minutes));
    } else if (answer.result == kTooManyJoins) {
        notice(key, HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildMaxApplications));
    } else {
        notice(key);
    }
}

} // namespace

bool MsgBoxChat::postAttachedFromXml() {
    m_MsgTip = bind<RichLabel>("m_Panel/m_Panel1/m_MsgTip");
    m_List = bind<List>("m_Panel/m_Panel1/m_List");
    m_CommonMsgItem = bind<CommonMsgItem>("m_Panel/m_Panel1/m_List/m_CommonMsgItem");
    m_LegionMsgItem = bind<LegionMsgItem>("m_Panel/m_Panel1/m_List/m_LegionMsgItem");
    // Both rows from the layout serve as templates for cloneWindow. They are detached before
    // removeAllChildren, so that clearing the list does not take them along.
    m_List->detachChild(m_CommonMsgItem);
    m_List->detachChild(m_LegionMsgItem);
    m_List->removeAllChildren();
    m_EditBoxTo = bind<EditBox>("m_Panel/m_Panel/m_EditBoxTo");
    m_EditBox = bind<EditBox>("m_Panel/m_Panel/m_EditBox");
    m_EditBox->setMaxChars(kMaxInputChars);
    m_EditBox->registerEvent(EditBoxEvent::EDITBOX_EVENT_COMMIT, this, &MsgBoxChat::commitTextWithXml);
    m_EditBox->registerEvent(EditBoxEvent::EDITBOX_SHOW_INPUT, this, [this] { m_EditBoxTo->setTips({}); });
    // The layout's own place and size of the input line are noted here, before any whisper prefix
    // moves it. updateChatState and resetInput work from these values, so shifts do not add up.
    m_inputPosition = m_EditBox->getPosition();
    m_inputSize = m_EditBox->getSize();
    m_EditBoxTo->setText({});
    bindButton("m_BtnClose", &MsgBoxChat::closeByAction);
    m_PicMsgNum = bind<PictureMarking>("m_BtnClose/m_PicMsgNum");
    m_BtnEnter = bindButton("m_Panel/m_Panel/m_BtnEnter", &MsgBoxChat::commitTextWithXml);
    m_LblLimitTime = bind<RichLabel>("m_Panel/m_Panel/m_BtnEnter/m_LblLimitTime");
    m_LblLimitTime->setVisible(false);
    m_BtnEmot = bindButton("m_Panel/m_Panel/m_BtnEmot", &MsgBoxChat::onBtnShowEmoticonsClicked);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxChat::onBarClicked);
    m_TabBtnWhisper = bind<TabButton>("m_TabBar/m_TabBtnWhisper");
    m_TabBtnLegion = bind<TabButton>("m_TabBar/m_TabBtnLegion");
    m_TabBar->selectTab(channelOf(World));
    m_TlePause = bind<ToggleButton>("m_TlePause");
    m_TlePause->setChecked(false);
    m_TlePause->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &MsgBoxChat::onPauseChecked);
    bindButton("m_BtnFans", [] { OutsidePages::openWebPageFbFansWall(); });
    bindButton("m_BtnSetting", &MsgBoxChat::onBtnSettingClicked);

    // The same method hears all three kinds of news and tells them apart by name. These
    // subscriptions belong to the box itself, not to one showing, so onChatInfoUpdate has to check
    // whether the box shows.
    for (const auto& name :
         {HandlerChatEvent::CHAT_INFO_UPDATE, HandlerChatEvent::CHAT_NEW_UPDATE, HandlerChatEvent::CHAT_CLEAN_UPDATE})
        m_events.listen(chat(), name, &MsgBoxChat::onChatInfoUpdate);
    // One id serves the blink for the life of the box, so updateChatState can ask whether it runs,
    // start it and remove it without keeping anything else.
    m_blinkActionId = ActionMgr::genId();
    return true;
}

// Both flags are added whatever the caller passes, so a direct call and showByAction open the box
// with the same two set.
bool MsgBoxChat::showModal(uint32_t flags) {
    return MsgBox::showModal(flags | MODAL_DIM_BACKGROUND | MODAL_KEEP_POSITION);
}

void MsgBoxChat::onGameReset() {
    // The chat's pause ends with the session: the switch says so as it did at the start. The rest of the box, its tab
    // and addressee among it, stays as the player left it.
    m_TlePause->setChecked(false);
}

// Chat events are ignored while the box is closed, so each opening ends with updateUi, which fills
// the list afresh. The answer to a guild application is listened to only while the box shows, and
// the tick keeps the countdown moving.
void MsgBoxChat::onShow() {
    whileShown().listen(chat(), HandlerChatEvent::GUILD_APPLICATION_ANSWERED, &onSentLegionApplication);
    m_TabBar->showTab(channelOf(Guild), chat().hooks.isGuildFeatureOn(), true);
    tickWhileShown({this, &MsgBoxChat::updateCd});
    updateUi();
}

void MsgBoxChat::showByAction(const Vector3& point) {
    if (isShowing())
        return;
    showModal(MODAL_DIM_BACKGROUND);
    // The box is nearly as tall as the screen, and wider than a narrow screen's margin beside a centred page: where the
    // point would leave a part of it, its tabs or its input line, beyond an edge, it stops short of the point.
    const Vector3 room = getParent() ? getParent()->getSize() : getSize();
    // Caps a coordinate so that the box ends inside the space, and never goes below 0. With a size
    // of 700 in a space of 1000, a point at 400 becomes 300; a box larger than the space lands at
    // 0.
    const auto within = [](float at, float size, float space) { return std::max(0.0F, std::min(at, space - size)); };
    const Vector3 end{within(point.x, getWidth(), room.x), within(point.y, getHeight(), room.y), getPosition().z};
    // Only the height is set here: the slide below supplies the x, starting one box width to the
    // left of the end point.
    setPosition(getPosition().x, end.y, end.z);
    ActionMgr& actions = *ActionMgr::getInstance();
    // A slide-out that still runs here belongs to a box that was closed meanwhile: when it stopped, it would close
    // the box again.
    actions.removeActionById(m_slideOutAction);
    actions.removeActionById(m_slideInAction);
    m_slideInAction = ActionMgr::genId();
    actions.runAction(std::make_unique<ActionMoveTo>(this, Vector3{end.x - getWidth(), end.y, end.z}, end,
                                                     kSlideSeconds, m_slideInAction));
}

// Closing takes two steps: this starts the slide, and onSlideOutStopped closes the modal when the
// slide stops. A true result therefore means that the closing has begun, not that the box is gone.
bool MsgBoxChat::closeByAction() {
    if (!isShowing())
        return false;
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_slideOutAction);
    m_slideOutAction = ActionMgr::genId();
    const Vector3 start = getPosition();
    // The end lies one width to the left, less kSlideOutRest. A box 700 wide that starts at x 10
    // ends at 10 - 700 + 120 = -570, which puts its right edge at 130.
    auto slide = std::make_unique<ActionMoveTo>(
        this, start, Vector3{start.x - getWidth() + kSlideOutRest, start.y, start.z}, kSlideSeconds, m_slideOutAction);
    slide->registerEvent(ActionEvent::ACTION_STOPPED, this, &MsgBoxChat::onSlideOutStopped);
    actions.runAction(std::move(slide));
    return true;
}

void MsgBoxChat::onSlideOutStopped() {
    closeModal();
}

// The tab's number is used as the channel without any mapping, so the tabs have to be numbered
// like the values of E_CHAT_CHANNEL.
int32_t MsgBoxChat::getCurrentChannel() const {
    return m_TabBar->getCurrentTab();
}

void MsgBoxChat::selectTab(int32_t channel) {
    m_EditBox->requestFocus();
    m_TabBar->selectTab(channel);
    // Cleared before onBarClicked runs: on the whisper tab, that call then looks for a new
    // addressee among the stored whispers.
    m_whisperTarget.clear();
    onBarClicked();
}

void MsgBoxChat::onWhisperPlayer(const std::string& name) {
    m_EditBox->requestFocus();
    m_TabBar->selectTab(channelOf(Private));
    // Set before onBarClicked, whose search for an addressee runs only while the target is empty
    // and so leaves this name alone.
    m_whisperTarget = name;
    onBarClicked();
}

// Brings the whole box in line with the current tab. The system channel is read only, so its input
// fields are hidden and its buttons disabled. A whisper target that is already set outlives a
// change of tab made by the player.
void MsgBoxChat::onBarClicked() {
    const int32_t channel = getCurrentChannel();
    const bool writable = channel != channelOf(System);
    // The prefix of a whisper must not linger on another tab; updateChatState writes it again
    // where there is a target.
    m_EditBoxTo->setText({});
    m_EditBoxTo->setVisible(writable);
    m_EditBox->setVisible(writable);
    m_BtnEmot->setEnabled(writable);
    if (!writable)
        m_BtnEnter->setEnabled(false);
    else
        updateEnter();
    if (channel == channelOf(Private) && m_whisperTarget.empty()) {
        // Answer the newest whisper that somebody else wrote; a system line has nobody to answer.
        const int64_t ownId = HandlerRole::getInstance()->getPlayerId();
        if (const HandlerChat::Channel* whispers = chat().getChannelChatInfo(channel)) {
            // Runs from the highest id down, so the first match is the newest. If nobody else has
            // written, the target stays empty and commitText refuses to send.
            for (auto entry = whispers->rbegin(); entry != whispers->rend(); ++entry) {
                const auto* line = dynamic_cast<const CommonChatInfo*>(entry->second.get());
                if (line && line->senderId != 0 && line->senderId != ownId) {
                    m_whisperTarget = line->senderName;
                    break;
                }
            }
        }
    }
    updateUi();
    // Works out m_canSend for the new channel at once instead of leaving the previous channel's
    // state until the next tick.
    updateCd();
}

// The order matters: the open channel's count is cleared first, so that updateChatState reads the
// new counts for the tab captions, the blink and the marking on the close button.
void MsgBoxChat::updateUi() {
    chat().cleanNewMsgNum(getCurrentChannel());
    updateChatState();
    updateChannelInfo();
}

void MsgBoxChat::updateChatState() {
    const int32_t channel = getCurrentChannel();
    if (channel == channelOf(Private) && !m_whisperTarget.empty()) {
        const auto showPrefix = [this](std::string_view name) {
            m_EditBoxTo->setText(trMarkup("CHAT_PRIVATE_TO_PLAYER_#0", name));
            return m_EditBoxTo->getTextSize().x;
        };
        // A long name would push the input line out of the box: it is shortened until it leaves room to write.
        const float most = m_inputSize.x * kMostPrefixShare;
        float prefix = showPrefix(m_whisperTarget);
        // Drops one UTF-16 unit a turn and measures again until the prefix fits. "Christopher" is
        // tried whole, then as "Christophe...", then "Christoph..."; at worst only the dots
        // remain, and the loop ends even if those are too wide.
        for (int kept = StringUtil::utf16strlen(m_whisperTarget) - 1; prefix > most && kept >= 0; --kept)
            prefix = showPrefix(StringUtil::utf16substr(m_whisperTarget, 0, kept) + kShortened);
        // The input line starts after the prefix and loses the same width, so its right edge stays
        // put. With a width of 400 the prefix may take 200; one of 150 leaves 250 for writing.
        m_EditBox->setPosition(m_inputPosition.x + prefix, m_inputPosition.y, m_inputPosition.z);
        m_EditBox->setSize(m_inputSize.x - prefix, m_inputSize.y, m_inputSize.z);
    } else if (channel != channelOf(Private)) {
        m_EditBox->setPosition(m_inputPosition);
        m_EditBox->setSize(m_inputSize);
    }

    const int32_t whispers = chat().getNewMsgNum(channelOf(Private));
    ActionMgr& actions = *ActionMgr::getInstance();
    if (whispers > 0) {
        m_TabBtnWhisper->setText(tr("MSGBOX_CHAT_ONE_TO_ONE_#0_#1", tr("MSGBOX_CHAT_WHISPER"), whispers));
        // The blink goes on while the box is closed, so that the sound tells of a whisper once, not at each opening.
        if (!actions.isActionRunning(m_blinkActionId)) {
            // The blink starts from the full colour; the branch without new whispers restores it,
            // since a removed blink may stop at any shade.
            m_TabBtnWhisper->setColorScale({1, 1, 1, 1});
            actions.runWindowAction(m_TabBtnWhisper, m_blinkActionId);
            SoundMgr::getInstance()->playEffect(kWhisperSound);
        }
    } else {
        m_TabBtnWhisper->setText(tr("MSGBOX_CHAT_WHISPER"));
        actions.removeActionById(m_blinkActionId);
        m_TabBtnWhisper->setColorScale({1, 1, 1, 1});
        if (getCurrentChannel() == channelOf(Private) && !isShowing())
            SoundMgr::getInstance()->playEffect(kWhisperSound);
    }
    m_PicMsgNum->setCount(whispers);

    const int32_t guildLines = chat().getNewMsgNum(channelOf(Guild));
    m_TabBtnLegion->setText(guildLines > 0 ? tr("MSGBOX_CHAT_ONE_TO_ONE_#0_#1", tr("MSGBOX_CHAT_GROUP"), guildLines)
                                           : tr("MSGBOX_CHAT_GROUP"));
}

// Only the whisper and guild tabs have a tip. On other tabs it stays hidden whatever the caller
// asks, so a text left from an earlier tab does not show.
void MsgBoxChat::updateChannelTip(bool show) {
    const int32_t channel = getCurrentChannel();
    if (channel == channelOf(Private))
        m_MsgTip->setText(tr("CHAT_PM_TIP"));
    else if (channel == channelOf(Guild))
        m_MsgTip->setText(tr("CHAT_LEGION_TIP"));
    m_MsgTip->setVisible(show && (channel == channelOf(Private) || channel == channelOf(Guild)));
}

// Rebuilds the list from the handler's entries, after sending all present rows to the pool for
// reuse. It does not ask whether the chat is paused, so opening the box or changing tabs also
// lists what the pause held back.
void MsgBoxChat::updateChannelInfo() {
    addMsgItemPool(0);
    m_List->setScrollPosition(0, 0, 0);
    const HandlerChat::Channel* entries = chat().getChannelChatInfo(getCurrentChannel());
    if (entries) {
        // Entries come in ascending id and each is inserted at the top, so ids 1, 2, 3 end up as
        // 3, 2, 1.
        for (const auto& [id, entry] : *entries)
            addChatItemContent(*entry);
    }
    updateChannelTip(!entries || entries->empty());
}

// The entry's class decides the kind of row. An entry of neither class, or a row that could not be
// cloned, adds nothing. The row is filled before it joins the list, because its height can depend
// on its text.
void MsgBoxChat::addChatItemContent(const ChatInfo& entry) {
    std::unique_ptr<IMsgItem> item;
    if (const auto* line = dynamic_cast<const CommonChatInfo*>(&entry)) {
        item = getMsgItem(ChatInfo::Player);
        if (auto* row = dynamic_cast<CommonMsgItem*>(item.get()))
            row->addContent(*line);
    } else if (const auto* offer = dynamic_cast<const legionChatInfo*>(&entry)) {
        item = getMsgItem(ChatInfo::GuildOffer);
        if (auto* row = dynamic_cast<LegionMsgItem*>(item.get()))
            row->addContent(*offer);
    }
    if (!item)
        return;
    m_List->addChild(std::move(item), 0);
    m_List->requestLayout();
}

// May return null when cloning fails, which the caller has to expect. A row from the pool still
// holds its former entry, so addContent has to overwrite everything the row shows.
std::unique_ptr<IMsgItem> MsgBoxChat::getMsgItem(ChatInfo::CONTENT_TYPE type) {
    std::vector<std::unique_ptr<IMsgItem>>& pool = m_itemPool[type];
    if (!pool.empty()) {
        std::unique_ptr<IMsgItem> item = std::move(pool.back());
        pool.pop_back();
        return item;
    }
    std::unique_ptr<IMsgItem> item;
    if (type == ChatInfo::GuildOffer)
        item = cloneWindow(*m_LegionMsgItem);
    else
        item = cloneWindow(*m_CommonMsgItem);
    if (!item)
        logError("A chat row of kind %d could not be made; the entry is left out", static_cast<int>(type));
    return item;
}

// Keeps the first `keep` rows and moves the rest to the pool; 0 empties the list. Since the newest
// rows stand at the top, the oldest go first out of sight.
void MsgBoxChat::addMsgItemPool(size_t keep) {
    while (m_List->getChildCount() > static_cast<int>(keep)) {
        // Always takes the same index, because the rows below move up after each removal: with 103
        // rows and 100 to keep, index 100 is taken three times.
        std::unique_ptr<IWindow> child = m_List->takeChild(m_List->getChildByIndex(static_cast<int>(keep)));
        if (auto* item = dynamic_cast<IMsgItem*>(child.get())) {
            // Ownership passes from the window pointer to the pool's row pointer. Without the
            // release, both would delete the row. A child that is no chat row is not released and
            // is destroyed at the end of the turn.
            child.release();
            // Anything but a guild offer is filed under Player, which matches the choice of
            // template in getMsgItem.
            m_itemPool[item->getContentType() == ChatInfo::GuildOffer ? ChatInfo::GuildOffer : ChatInfo::Player]
                .emplace_back(item);
        }
    }
}

void MsgBoxChat::onChatInfoUpdate(const HandlerChatEvent& event) {
    if (!isShowing())
        return;
    // News for a box in view counts as read at once. The event that itself reports a clean-up is
    // left out, or one clean-up could set off the next.
    if (event.getName() != HandlerChatEvent::CHAT_CLEAN_UPDATE.text)
        chat().cleanNewMsgNum(getCurrentChannel());
    // Runs for entries of every channel, since a line for another tab still changes that tab's
    // count; addChatItemInfo then lists only those of the open one.
    updateChatState();
    addChatItemInfo(event.chatId);
}

// Adds a single new row without rebuilding the list. Nothing happens during a pause or when the
// handler does not know the id. An entry that is added also brings the list back to its top.
void MsgBoxChat::addChatItemInfo(int32_t chatId) {
    if (chat().isPause())
        return;
    const ChatInfo* entry = chat().getChatInfoById(chatId);
    if (!entry)
        return;
    addMsgItemPool(kMaxListItems);
    if (entry->channel != getCurrentChannel() || isListed(chatId))
        return;
    addChatItemContent(*entry);
    updateChannelTip(false);
    m_List->setScrollPosition(0, 0, 0);
}

bool MsgBoxChat::isListed(int32_t chatId) const {
    // Ids grow, and the newest row stands at the top. An entry that was stored before the list was last filled is in
    // it already: its event comes after the filling when the line arrives in the frame that opens the box or a tab.
    const auto* newest =
        m_List->getChildCount() > 0 ? dynamic_cast<const IMsgItem*>(m_List->getChildByIndex(0)) : nullptr;
    // Comparing with the top row is enough because ids ascend. With 57 on top, 55 counts as listed
    // and 58 does not; an empty list has nothing listed.
    return newest && newest->getChatId() >= chatId;
}

void MsgBoxChat::commitTextWithXml() {
    const std::string text = m_EditBox->getText();
    if (text.empty()) {
        notice("MSGBOX_CHAT_EMPTY_STRING_NOT_ALLOWED");
        return;
    }
    commitText(text);
}

// The open tab decides the channel, and only a whisper carries a target. A refused line returns
// before resetInput, so the player's text stays for another try. Empty text is checked in
// commitTextWithXml, not here.
void MsgBoxChat::commitText(const std::string& text) {
    const int32_t tab = getCurrentChannel();
    int32_t channel = tab;
    std::string target;
    if (tab == channelOf(System) || tab == channelOf(World)) {
        // Only the button waits for the cool-down: a line from the return key goes out during it, and the countdown
        // runs on from the line that started it.
        channel = channelOf(World);
        if (m_canSend) {
            m_lastSendTime = HandlerHeartbeat::getInstance()->getServerTime();
            m_canSend = false;
            updateCd();
        }
        // updateCd has just worked the flag out again and may have set it to true if the
        // configured pause is 0. The button is locked after each line in any case, and a later
        // tick frees it.
        m_canSend = false;
        updateEnter();
    } else if (tab == channelOf(Private)) {
        if (m_whisperTarget.empty()) {
            notice("MSGBOX_CHAT_NO_PM_TARGET");
            return;
        }
        target = m_whisperTarget;
    } else if (tab == channelOf(Guild) && !isInGuild()) {
        notice("CHAT_NOTJION_LEGION");
        return;
    }
    // A line taken as a debug command is not sent to the chat. On the world tab it has started the
    // cool-down all the same, as that happens above.
    if (!commitClientGmCommand(text, channel, target))
        chat().sendChatMsg(channel, text, target);
    resetInput();
}

bool MsgBoxChat::commitClientGmCommand(const std::string& text, int32_t channel, const std::string& target) {
    return Config::getInstance()->hasDebugCommands() && runChatCommand(text, channel, target);
}

// Gives the input line its full width back. The whisper target is kept, so the next
// updateChatState on that tab writes the prefix again.
void MsgBoxChat::resetInput() {
    m_EditBoxTo->setText({});
    m_EditBox->setPosition(m_inputPosition);
    m_EditBox->setSize(m_inputSize);
    m_EditBox->setText({});
}

void MsgBoxChat::updateCd() {
    // Until the server's clock is known, the time since the last line cannot be told.
    if (!HandlerHeartbeat::getInstance()->isServerTimeSynchronised())
        return;
    const int32_t channel = getCurrentChannel();
    if (channel == channelOf(World)) {
        // With a pause of 10, a last line at 1000 and a clock at 1004, 10 + 1000 - 1004 leaves 6.
        // Before the first line m_lastSendTime is 0, which lies so far back that sending is
        // allowed.
        const int64_t left = Config::getInstance()->getChatPauseDuration() + m_lastSendTime -
                             HandlerHeartbeat::getInstance()->getServerTime();
        m_LblLimitTime->setText(tr("MSGBOX_CHAT_SECONDS_#0", left));
        m_canSend = left <= 0;
    } else {
        // Other writable channels have no cool-down. The world channel's wait is not lost by
        // visiting them, since it is derived from m_lastSendTime on return.
        m_canSend = channel != channelOf(System);
    }
    // The countdown label sits on the send button, so the button's caption is emptied while it
    // shows.
    const bool cooling = channel == channelOf(World) && !m_canSend;
    m_LblLimitTime->setVisible(cooling);
    m_BtnEnter->setText(cooling ? std::string() : tr("MSGBOX_CHAT_SEND"));
    if (channel != channelOf(System))
        updateEnter();
}

void MsgBoxChat::updateEnter() {
    m_BtnEnter->setEnabled(m_canSend);
}

// The common end of all link methods: it packs type, id and extra into a link element and adds
// that to the input line. `type` has to be a value of LinkElement::E_TYPE, as it is cast
// unchecked.
void MsgBoxChat::addLink(int type, const std::string& id, const std::string& text, const std::string& colorStyle,
                         const std::string& extra) {
    const LinkElement::Target target{.type = static_cast<LinkElement::E_TYPE>(type), .id = id, .extra = extra};
    m_EditBox->addElement(LinkElementParser::createXmlElement(target, text, colorStyle), true);
}

void MsgBoxChat::addCardLink(int32_t defId, const std::string& name, const std::string& colorStyle,
                             const std::array<int32_t, 2>* extraSkills, int32_t usage) {
    std::string id = std::to_string(defId);
    if (extraSkills) {
        for (const int32_t skill : *extraSkills) {
            // A skill of -1 is left out of the id. Card 1201 with skills 35 and -1 gives
            // "1201,35", and without skills just "1201". With -1 in first place the result is the
            // same, so the id does not tell which slot a single skill came from.
            if (skill != -1)
                id += "," + std::to_string(skill);
        }
    }
    addLink(static_cast<int>(LinkElement::E_TYPE::Card), id, formatText("[#0]", name), colorStyle,
            std::to_string(usage));
}

void MsgBoxChat::addHeroLink(int32_t defId, const std::string& name) {
    addLink(static_cast<int>(LinkElement::E_TYPE::Hero), std::to_string(defId), formatText("[#0]", name),
            kHeroLinkColor, {});
}

void MsgBoxChat::addGemLink(int32_t defId, const std::string& name, const std::string& colorStyle) {
    addLink(static_cast<int>(LinkElement::E_TYPE::Gem), std::to_string(defId), formatText("[#0]", name), colorStyle,
            {});
}

// Unlike the other links, the text is used as given, without square brackets. A value of 0 is
// passed on as an empty extra, while 12 becomes "12".
void MsgBoxChat::addHoldLink(int32_t holdId, const std::string& text, const std::string& colorStyle, int32_t value) {
    addLink(static_cast<int>(LinkElement::E_TYPE::Stronghold), std::to_string(holdId), text, colorStyle,
            value == 0 ? std::string() : std::to_string(value));
}

void MsgBoxChat::onBtnShowEmoticonsClicked() {
    MsgBoxChatEmoticon::getInstance()->show({this, &MsgBoxChat::onBtnSelectEmoticon});
}

void MsgBoxChat::onBtnSelectEmoticon(const PanelChatEmoticonEvent& event) {
    m_EditBox->addElement(ImageElementParser::createXmlElement(event.pictureId, ChatMarkup::kEmoticonScale), false);
}

// The handler holds the pause, and addChatItemInfo asks it there before it adds a row. Counts on
// the tabs go on changing meanwhile.
void MsgBoxChat::onPauseChecked() {
    chat().setPause(m_TlePause->isChecked());
}

void MsgBoxChat::onBtnSettingClicked() {
    MsgBoxLanguageSetting::getInstance()->showModal(MODAL_DIM_BACKGROUND);
}

} // namespace qf
