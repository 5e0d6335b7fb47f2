/*
 * Fills one line of the spending ranking from the state that HandlerActivity holds when setupUi is
 * called. The index finds the entry, and the entry's rank then finds the medal and the award. The
 * award's rewards go through showRankRewards, a free function that works on a list of reward
 * buttons bound by its caller.
 */
#include "game/activity/view/PanelConsumeRankItem.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
void showRankRewards(RowList<ButtonReward>& buttons, const RankAward& award) {
    buttons.show(award.rewards, [](ButtonReward& button, const RewardItem& reward) {
        button.setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = true});
    });
}

bool PanelConsumeRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblReward = bind<RichLabel>("m_LblReward");
    m_LstReward = bind<IWindow>("m_LstReward");
    m_rewards.bind(*this, "m_LstReward/m_BtnReward");
    return true;
}

void PanelConsumeRankItem::setupUi(int32_t index) {
    const ConsumeRankingState& consume = HandlerActivity::getInstance()->getConsume();
    if (index < 0 || static_cast<size_t>(index) >= consume.rankList.size())
        return;
    const TowerUserRankInfo& entry = consume.rankList[static_cast<size_t>(index)];
    RankMedal::show(entry.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    // Another player's name, bounded by its record: shown as written.
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
    m_LblReward->setText(trMarkup("MSGBOX_CONSUMERANK_C_CASH_#0", entry.score));
    // The award follows the rank that the entry carries, not the line's index, which counts from
    // 0.
    const RankAward* award = HandlerActivity::getInstance()->getConsumeRankAward(entry.rank);
    // A rank without an award hides the list. Its buttons are left as they were, and the next
    // award fills them again before they matter.
    m_LstReward->setVisible(award != nullptr);
    if (award)
        showRankRewards(m_rewards, *award);
}

} // namespace qf
