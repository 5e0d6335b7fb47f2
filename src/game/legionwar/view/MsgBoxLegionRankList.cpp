/*
 * Shows the war's two rankings, guilds and players, each in a list of its own, and below them the
 * player's own standing with its reward. The open tab sets the ranking type that the standing, the
 * award request and the tab's request use. A ranking's answer fills the list of its own type and
 * then refreshes the standing. Rewards are laid out by a row of buttons that grows by cloning its
 * first one.
 */
#include "game/legionwar/view/MsgBoxLegionRankList.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/RankMedal.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"
#include "game/legionwar/view/NewWarViews.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

using WarEvent = HandlerLegionEvent;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

/// The tab of each ranking: tab 0 the guilds, tab 1 the players.
E_GW_REWARDTYPE typeOfTab(int tab) {
    // Relies on the ranking types being numbered in the order of the tabs from 1: tab 0 gives 1,
    // tab 1 gives 2. A new tab or type must keep that step.
    return static_cast<E_GW_REWARDTYPE>(tab + 1);
}

} // namespace

// Makes as many buttons as the range needs and hides the surplus instead of removing it, so a row
// used again for a shorter range keeps its buttons. A first button must have been bound before, as
// it is the model for the copies.
void RankRewardRow::show(const WQXReward& range, bool shown) {
    const size_t count = range.rewards.size();
    ButtonReward* first = m_buttons.front();
    IWindow* parent = first->getParent();
    while (m_buttons.size() < count && parent) {
        auto copy = cloneWindow(*first);
        // Without a copy the loop must end, or it would try for ever; the row then shows only as
        // many rewards as it has buttons.
        if (!copy)
            break;
        Vector3 position = first->getPosition();
        // Each copy stands to the right of the first by the scaled width times the buttons already
        // there. With a width of 80 and a scale of 0.5, the third button is moved by 2 * 80 * 0.5
        // = 80.
        position.x += static_cast<float>(m_buttons.size()) * first->getSize().x * first->getScale().x;
        copy->setPosition(position);
        // The parent window takes ownership of the copy, and the row keeps only a pointer to it.
        m_buttons.push_back(parent->addChild(std::move(copy)));
    }
    for (size_t j = 0; j < m_buttons.size(); ++j) {
        // The test against the count also guards the access below, since there may be more buttons
        // than rewards.
        const bool visible = shown && j < count;
        m_buttons[j]->setVisible(visible);
        if (visible) {
            const RewardItem& reward = range.rewards[j];
            m_buttons[j]->setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = true});
        }
    }
}

// A line.

bool NewWarRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblMilitaryExploit = bind<RichLabel>("m_LblMilitaryExploit");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_rewards.bind(bind<ButtonReward>("m_BtnReward"));
    return true;
}

void NewWarRankItem::setupUi(int32_t index) {
    m_index = index;
    const E_GW_REWARDTYPE type = rankType();
    const int32_t rank = index + 1;
    const WQXUserBetScoreInfo entry = war().rankings().getUserInfoByRank(type, rank);
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
    // The same field holds a banner in the guild ranking and a hero in the players', so it must be
    // read by the ranking's type.
    if (type == GW_REWARD_GUILD)
        m_PicHead->setPieceInfo(guildBannerPiece(entry.heroId));
    else
        m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    m_LblMilitaryExploit->setText(trMarkup("LEGION_MILITARY_EXPLOIT_#0", entry.score));
    RankMedal::show(rank, *m_PicRankIcon, *m_LblRank);
    m_rewards.show(war().rankings().getAwardItemData(type, rank));
}

// The box.

bool MsgBoxLegionRankList::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionRankList::closeModal);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_GuildMarkRank = bind<PictureMarking>("m_TabBar/m_TB_Exploits/m_GuildMarkRank");
    m_PersonalMarkRank = bind<PictureMarking>("m_TabBar/m_TB_Constru/m_PersonalMarkRank");
    m_GuildRankFastList = bind<GuildRankFastList>("m_PanelGuildRank/m_GuildRankFastList");
    m_GuildEmpty = bind<Picture>("m_PanelGuildRank/m_PicEmpty");
    m_PersonalRankFastList = bind<PersonalRankFastList>("m_PanelPersonalRank/m_PersonalRankFastList");
    m_PersonalEmpty = bind<Picture>("m_PanelPersonalRank/m_PicEmpty");
    m_BtnGetAward = bindButton("m_SelfRankInfo/m_BtnGetAward", [this] { war().requestGetRewardReq(m_type); });
    m_rewards.bind(bind<ButtonReward>("m_SelfRankInfo/m_BntReward"));
    m_BtnShowInGuildRank = bindButton("m_SelfRankInfo/m_BtnShowInGuildRank", [] {
        MsgBoxPersonInGuildRankList& box = *MsgBoxPersonInGuildRankList::getInstance();
        box.showModal();
        goWithGuildScreen(box);
    });
    m_LblMilitaryExploit = bind<RichLabel>("m_SelfRankInfo/m_LblMilitaryExploit");
    m_LblName = bind<RichLabel>("m_SelfRankInfo/m_LblName");
    m_PicHead = bind<PictureCard>("m_SelfRankInfo/m_PicHeadBg/m_PicHead");
    m_LblRank = bind<RichLabel>("m_SelfRankInfo/m_LblRank");
    m_LblRankText = bind<RichLabel>("m_SelfRankInfo/m_LblRankText");
    m_LabGetAwardInfo = bind<RichLabel>("m_SelfRankInfo/m_LabGetAwardInfo");

    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &MsgBoxLegionRankList::onTabChanged);
    LegionNewWar& handler = war();
    // The type is bound to the event, not taken from the open tab, so an answer that arrives after
    // a change of tab still fills the right list.
    m_handlerEvents.listen(handler, WarEvent::LEGION_GUILD_RANK_LIST, [this] { onRankList(GW_REWARD_GUILD); });
    m_handlerEvents.listen(handler, WarEvent::LEGION_PERSON_RANK_LIST, [this] { onRankList(GW_REWARD_PERSON); });
    // These two events change the own standing and the award's state, not the lists.
    for (const auto& name : {WarEvent::GET_REWARD, WarEvent::LEGION_NEWWAR_MAIN})
        m_handlerEvents.listen(handler, name, &MsgBoxLegionRankList::updateMyRankPanelInfo);
    // The marks start at 0 and get their true counts with the first refresh of the standing.
    m_GuildMarkRank->setCount(0);
    m_PersonalMarkRank->setCount(0);
    return true;
}

void MsgBoxLegionRankList::onShow() {
    // The tab bar may stand on either tab when the box opens, so the type is read from it before
    // the standing is filled.
    m_type = typeOfTab(m_TabBar->getCurrentTab());
    war().requestRangeInitList();
    updateMyRankPanelInfo();
}

void MsgBoxLegionRankList::onTabChanged() {
    m_type = typeOfTab(m_TabBar->getCurrentTab());
    // The own standing follows with the ranking's answer, as the list does.
    war().requestGWRankInfoReq(m_type);
}

void MsgBoxLegionRankList::onRankList(E_GW_REWARDTYPE type) {
    const int32_t count = war().rankings().getRankListCount(type);
    const bool guilds = type == GW_REWARD_GUILD;
    (guilds ? m_GuildEmpty : m_PersonalEmpty)->setVisible(count < 1);
    // The two lists are of different types, and the conditional needs a common one; casting one to
    // the base lets the other convert.
    FastScroll* list = guilds ? static_cast<FastScroll*>(m_GuildRankFastList) : m_PersonalRankFastList;
    list->setVisible(count >= 1);
    // An empty ranking hides its list and leaves its lines as they were, with the empty picture in
    // its place.
    if (count >= 1) {
        if (guilds)
            m_GuildRankFastList->addDataList(count);
        else
            m_PersonalRankFastList->addDataList(count);
    }
    // Refreshes the standing of the open tab, which may be another ranking than the one just
    // filled.
    updateMyRankPanelInfo();
}

// Fills the standing for the open tab from the held rankings, and both tabs' marks along with it.
// It sends no request, so it can be called on any event.
void MsgBoxLegionRankList::updateMyRankPanelInfo() {
    const LegionNewWar& handler = war();
    const NewWarRankings& rankings = handler.rankings();
    const int32_t rank = rankings.getMyRankGrade(m_type);
    const WQXUserBetScoreInfo entry = rankings.getUserInfoByRank(m_type, rank);
    // Decided by the entry that was found, not by the grade asked for; an entry with a rank below
    // 1 means that there is no standing to show.
    const bool ranked = entry.rank >= 1;
    const auto& profile = HandlerRole::getInstance()->getProfile();

    m_BtnShowInGuildRank->setVisible(m_type == GW_REWARD_PERSON);
    m_LblRankText->setVisible(!ranked);
    m_LblRank->setVisible(ranked);
    m_LblRank->setText(formatText("#0", entry.rank));
    m_LblMilitaryExploit->setText(trMarkup("LEGION_MILITARY_EXPLOIT_#0", rankings.getMyRankExploit(m_type)));
    // One picture serves for banners and for heroes, so it is cleared before either is set.
    m_PicHead->reset();
    if (m_type == GW_REWARD_GUILD) {
        // An entry without a rank has no name or picture to offer, so the name then comes from the
        // player's profile and the banner from the war.
        m_LblName->setText(ranked ? StringUtilEx::formatSystemFont(entry.name.str(), true)
                                  : StringUtilEx::formatSystemFont(profile.guildName, false));
        m_PicHead->setPieceInfo(guildBannerPiece(ranked ? entry.heroId : handler.getWarGuildBanner()));
    } else {
        m_LblName->setText(StringUtilEx::formatSystemFont(ranked ? entry.name.str() : profile.name, true));
        // A player without a rank is shown with the head chosen in the game menu.
        m_PicHead->setHeroInfo(ranked ? entry.heroId : HandlerGameMenu::getInstance()->getCurrentHeadFace(),
                               GameDefine::CARD_SIZE::Small);
    }
    // Without a rank the reward buttons are hidden, whatever the range holds.
    m_rewards.show(rankings.getAwardItemData(m_type, rank), ranked);

    const E_NEWWAR_STAGE stage = handler.getNewWarStage();
    m_LabGetAwardInfo->setVisible(stage != NEWWAR_STAGE_REWARD && stage != NEWWAR_STAGE_OVER);
    // Needs both an award to fetch and the reward stage; an award still open after that stage
    // leaves the button disabled.
    m_BtnGetAward->setEnabled(handler.getGetHaveAward(m_type) >= 1 && stage == NEWWAR_STAGE_REWARD);
    m_BtnGetAward->setText(tr(rankings.isCanGetAward(m_type) ? "LEGION_RANK_RECEIVE" : "LEGION_RANK_RESULT_GET"));
    // Both marks are set whichever tab is open, so the other tab shows its waiting awards too.
    m_GuildMarkRank->setCount(handler.getGetHaveAward(GW_REWARD_GUILD));
    m_PersonalMarkRank->setCount(handler.getGetHaveAward(GW_REWARD_PERSON));
}

} // namespace qf
