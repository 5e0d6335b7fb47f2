/*
 * Fills one reward line: an icon, a title, the items, the time left and a button to claim. How a
 * kind of reward looks is data in kLooks, so setupUi and updateUi ask lookOf instead of branching
 * on the kind. setupUi keeps a copy of the reward, which updateUi and the claim button work from
 * later.
 */
#include "game/cards/view/PanelCommonRewardItem.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/ConfigTable.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

using enum CommonRewardKind;

constexpr int kLastItemKind = 49;
constexpr int64_t kDaySeconds = 86400;
constexpr std::string_view kRankIcon = "lobby_icon_a126";
constexpr std::string_view kBattleIcon = "lobby_icon_a128";
constexpr std::string_view kTimeLeftKey = "COMMON_REWARD_TITLE_C_PVP_CD_#0";

struct Look {
    CommonRewardKind kind{};
    std::string_view icon;
    std::string_view titleKey;
    std::string_view timeKey;
    /// It cannot be claimed once its time is up.
    bool expires = false;
};

// An empty title key means that the reward brings its own title, and an empty time key means that
// no time is shown. A new kind needs a row here only if it differs from the blank look.
constexpr Look kLooks[] = {
    {TowerRank, kRankIcon, "COMMON_REWARD_TITLE_C_TOWER", "COMMON_REWARD_TITLE_C_TOWER_CD"},
    {LegionWar, kBattleIcon, "COMMON_REWARD_TITLE_C_LEGION_WAR"},
    {WarBattleRank, kRankIcon, "WAR_AWARD_BOX_BATTLE_RANK_TITLE"},
    {WarBuildRank, kRankIcon, "WAR_AWARD_BOX_BUILD_RANK_TITLE"},
    {PvpFirst, kBattleIcon, {}, kTimeLeftKey},
    {PvpSecond, kBattleIcon, {}, kTimeLeftKey},
    {PvpThird, kBattleIcon, {}, kTimeLeftKey},
    {.kind = MonopolyRank, .icon = kBattleIcon, .timeKey = kTimeLeftKey, .expires = true},
    {.kind = MonopolyFloor, .icon = kBattleIcon, .timeKey = kTimeLeftKey, .expires = true},
};

// A kind without a row gets a blank look: no icon, the reward's own title, no time and no expiry.
Look lookOf(CommonRewardKind kind) {
    const Look* look = findRow(kLooks, &Look::kind, kind);
    return look ? *look : Look();
}

} // namespace

bool PanelCommonRewardItem::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelCommonRewardItem::onBtnClaimClicked);
    bindEach(m_buttons, "m_Panel#0", 0);
    showItems();
    return true;
}

void PanelCommonRewardItem::setupUi(const COMMON_REWARD_tag& reward) {
    m_reward = reward;
    const Look look = lookOf(reward.kind);
    m_PicIcon->setPieceInfo(look.icon);
    // The text is a format either way, and the reward's number is filled into it.
    m_LblTitle->setText(formatText(look.titleKey.empty() ? reward.title : tr(look.titleKey), reward.number));
    // Only kinds marked as expiring can start with a disabled button. The others can be claimed
    // whatever time is left.
    m_BtnClaim->setEnabled(!look.expires || CommonRewards::getInstance()->getSecondsLeft(reward.kind) > 0);
    showItems();
    updateUi();
}

// The items that count are packed into the first buttons, without gaps, and the remaining buttons
// are hidden. With three items of which the second is Nothing, buttons 0 and 1 are shown and 2 to
// 6 are hidden. Items past the seventh that counts are left out.
void PanelCommonRewardItem::showItems() {
    size_t shown = 0;
    for (const RewardItem& item : m_reward.items) {
        const bool isReward = item.kind != ERewardItemType::Nothing && static_cast<int>(item.kind) <= kLastItemKind;
        if (isReward && shown < kButtonCount)
            m_buttons[shown++]->setReward(item);
    }
    for (size_t i = 0; i < kButtonCount; ++i)
        m_buttons[i]->setVisible(i < shown);
}

void PanelCommonRewardItem::updateUi() {
    const std::string_view key = lookOf(m_reward.kind).timeKey;
    m_LblTime->setVisible(!key.empty());
    if (key.empty())
        return;
    const int64_t seconds = CommonRewards::getInstance()->getSecondsLeft(m_reward.kind);
    // Below one day the time is given in the HMS form, from one day on in the DHM form: 86399
    // seconds takes the first, 86400 the second.
    m_LblTime->setText(tr(key, seconds < kDaySeconds ? TimeUtil::getTimeDurationStringHMS(seconds)
                                                     : TimeUtil::getTimeDurationStringDHM(seconds)));
}

void PanelCommonRewardItem::onBtnClaimClicked() {
    // A claim that returns true disables the button, so it cannot be sent twice. After false it
    // stays enabled for another try.
    m_BtnClaim->setEnabled(!CommonRewards::getInstance()->claim(m_reward));
}

} // namespace qf
