#include "game/activity/view/MsgBoxSevenDaySearch.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/view/MoneyButton.h"
#include "game/login/model/HandlerLogin.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

/// The reward pool that the hunt draws from.
constexpr std::string_view kRewardPool = "SevenDay";
constexpr int kPlayOnce = 1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool MsgBoxSevenDaySearch::postAttachedFromXml() {
    m_BtnBuyOne = bindButton<MoneyButton>("m_BtnBuyOne", [this] { hunt(*m_BtnBuyOne, kOneHunt); });
    m_BtnBuyTen = bindButton<MoneyButton>("m_BtnBuyTen", [this] { hunt(*m_BtnBuyTen, kTenHunts); });
    bindButton("m_BtnReturn", &MsgBoxSevenDaySearch::closeModal);
    bindButton("m_BtnSearch", &MsgBoxSevenDaySearch::onBtnSearchClicked);
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Sprite->setVisible(false);
    m_Sprite->stop();
    m_Sprite->registerEvent(SpriteEvent::STOP, this, &MsgBoxSevenDaySearch::onSpriteStop);
    return true;
}

void MsgBoxSevenDaySearch::onShow() {
    HandlerActivity& handler = activity();
    whileShown().listen(handler, HandlerActivityEvent::SEVEN_DAY_UPDATE, &MsgBoxSevenDaySearch::updateUi);
    whileShown().listen(handler, HandlerActivityEvent::SEVEN_DAY_SEARCH, &MsgBoxSevenDaySearch::onHunted);
    whileShown().listen(handler, HandlerActivityEvent::SEVEN_DAY_SEARCH_REFUSED, &MsgBoxSevenDaySearch::onHuntDropped);
    // A hunt whose answer is lost must not keep every box waiting.
    whileShown().listen(*HandlerLogin::getInstance(), HandlerLoginEvent::CONNECTION_BREAK,
                        &MsgBoxSevenDaySearch::onHuntDropped);
    updateUi();
}

void MsgBoxSevenDaySearch::onClose() {
    // Left before the hunt played: what it brought shows now.
    onHuntDropped();
}

void MsgBoxSevenDaySearch::updateUi() {
    const SevenDayState& state = activity().getSevenDay();
    const PriceOptions shown{.forceVisible = true};
    m_BtnBuyOne->setNum(state.huntCostOne, EShopMoney::SevenDayScore, shown);
    m_BtnBuyTen->setNum(state.huntCostTen, EShopMoney::SevenDayScore, shown);
}

void MsgBoxSevenDaySearch::hunt(MoneyButton& button, int32_t kind) {
    // Until the answer comes, the score shown still holds what the hunt on its way spends: another tap is no new hunt.
    if (m_isAwaited || !button.checkMoneyIsEnough())
        return;
    // The prizes' notices wait for the animation, but only for a hunt that is on its way.
    if (activity().requestSevenDayHunt(kind)) {
        m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
        m_isAwaited = true;
    }
}

void MsgBoxSevenDaySearch::onHunted() {
    m_isAwaited = false;
    if (!m_queueClosed)
        return;
    m_Sprite->setVisible(true);
    m_Sprite->start(kPlayOnce);
}

void MsgBoxSevenDaySearch::onSpriteStop() {
    onHuntOver();
    updateUi();
}

void MsgBoxSevenDaySearch::onHuntDropped() {
    m_isAwaited = false;
    onHuntOver();
}

void MsgBoxSevenDaySearch::onHuntOver() {
    m_Sprite->stop();
    m_Sprite->setVisible(false);
    m_queueClosed.release();
}

void MsgBoxSevenDaySearch::onBtnSearchClicked() {
    // Without a pool of its own the preview lists nothing, rather than whichever pool the table has first.
    const DefineConfig& table = *DefineConfig::getInstance();
    const MsgboxMulReward::Row pool{.id = 0,
                                    .title = tr("SEVEN_DAY_REWARD_POOL_SUB_TITLE"),
                                    .items = table.hasRewardPool(kRewardPool) ? table.getRewardPool(kRewardPool)
                                                                              : std::vector<RewardItem>{}};
    MsgboxMulReward& preview = *MsgboxMulReward::getInstance();
    preview.setupUi(pool, tr("SEVEN_DAY_REWARD_POOL_TITLE"));
    preview.updateUi();
    preview.showModal();
}

} // namespace qf
