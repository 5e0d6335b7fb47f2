/*
 * Fills the box of one star chest and asks for its reward. setupUi stores the map and the chest's
 * index, and later steps look the award up again through findAward, so no pointer into the config
 * is kept. The rewards are laid out once per setupUi, while the button and the claimed notice are
 * worked out in onStarAwardUpdate, both on showing and on each MAP_STAR_AWARD_UPDATE.
 */
#include "game/map/view/MsgBoxStarAward.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/model/MissionRules.h"
#include "gui/controls/Button.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kChestNames[] = {"Tong Bao Xiang", "Yin Bao Xiang", "Jin Bao Xiang"};
/// The room between two rewards of a chest.
constexpr float kRewardSpacing = 24;

} // namespace

bool MsgBoxStarAward::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_zhuangshi1/m_RichLabel");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblTip = bind<RichLabel>("m_LblTip");
    m_Panel = bind("m_Panel");
    bindEach(m_rewardButtons, "m_Panel#0", 0);
    m_BtnOk = bindButton("m_BtnOk", &MsgBoxStarAward::onBtnOkClicked);
    bindButton("m_BtnClose", &MsgBoxStarAward::closeModal);
    return true;
}

// Null when the map has no award row or the index is past its end, so a row of three awards gives
// null for index 3. Callers check the result.
const DefineConfig::StarAward* MsgBoxStarAward::findAward() const {
    const auto* row = DefineConfig::getInstance()->getMapAwardById(m_mapId);
    return row && m_index < row->awards.size() ? &row->awards[m_index] : nullptr;
}

void MsgBoxStarAward::setupUi(int32_t mapId, size_t index) {
    m_mapId = mapId;
    m_index = index;
    const DefineConfig::StarAward* award = findAward();
    // The index is also checked against the names, because a row may hold more awards than there
    // are names; a fourth chest gets an empty name.
    m_RichLabel->setText(award && index < std::size(kChestNames) ? tr(kChestNames[index]) : "");
    m_LblTitle->setText(award ? tr("Can receive up to #0 <image id=\"formal_panel_star_01\"></image>", award->reqstars)
                              : "");
    platformLog(LoginLogId::ChestShown);

    // Only the buttons in use stand in the panel, lined up about its middle.
    const auto* gift = award ? DefineConfig::getInstance()->getGiftInfoById(award->giftId) : nullptr;
    for (size_t place = 0; place < kNumRewards; ++place) {
        ButtonReward* button = m_rewardButtons[place];
        // Detaching each button first lets setupUi run again on a filled panel. With two gift
        // items, places 0 and 1 return in order and 2 and 3 stay out.
        m_Panel->detachChild(button);
        if (gift && place < gift->items.size()) {
            const DefineConfig::GiftItem& item = gift->items[place];
            button->setData({.type = item.kind, .count = item.count, .id = item.id});
            m_Panel->addChild(button);
        }
    }
    UiAdaptUtil::lineUpShown(*m_Panel, {.spacing = kRewardSpacing});
}

void MsgBoxStarAward::onShow() {
    whileShown().listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_STAR_AWARD_UPDATE,
                        &MsgBoxStarAward::onStarAwardUpdate);
    // Listening brings only later changes, so the present state has to be read once here.
    onStarAwardUpdate();
}

void MsgBoxStarAward::onStarAwardUpdate() {
    const MAP_tag* map = HandlerMap::getInstance()->getMapById(m_mapId);
    const DefineConfig::StarAward* award = findAward();
    // A map or award that can't be found counts as too few stars, which leaves the button visible
    // but disabled.
    const auto status = map && award ? getAwardStatus(*map, m_index, award->reqstars) : AWARD_STATUS::TooFewStars;
    m_BtnOk->setVisible(status != AWARD_STATUS::Claimed);
    m_BtnOk->setEnabled(status == AWARD_STATUS::Ready);
    m_LblTip->setVisible(status == AWARD_STATUS::Claimed);
    m_LblTip->setText(tr("yi ling jiang"));
}

void MsgBoxStarAward::onBtnOkClicked() {
    closeModal();
    if (const DefineConfig::StarAward* award = findAward())
        HandlerMap::getInstance()->requestMapStarAward(m_mapId, award->awardId);
    platformLog(LoginLogId::ChestClaimed);
}

} // namespace qf
