/*
 * Offers a reached chest in two forms, as it is or one level higher at a price, and sends the
 * choice to the server. show() stores the cell and the level index that the button handlers use
 * later, so it has to run before a click means anything. Both buttons end in open(), the improved
 * one by way of the payment.
 */
#include "game/maze/view/PanelMazeSelectBox.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/ScreenMaze.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {

namespace {

// Counts level indexes, which start at 0, so the chest of level 4 is the last with a better one
// after it.
constexpr int32_t kLastImprovable = 3;
constexpr int32_t kDrawsPerReward = 5;
/// The chest pictures are numbered 000, 010, 020... by level index.
constexpr int32_t kPicturesPerLevel = 10;
constexpr std::string_view kGoldIcon = R"(<image scale="0.3"  id="lobby_icon_a27"></image>)";
constexpr std::string_view kCashIcon = R"(<image scale="0.6" id="lobby_icon_a25"></image>)";

} // namespace

bool PanelMazeSelectBox::postAttachedFromXml() {
    m_current = {bind<Picture>("m_PicCurrBox"), bind<RichLabel>("m_LblCurrName"), bind<RichLabel>("m_LblCurrTitle")};
    m_next = {bind<Picture>("m_PicNextBox"), bind<RichLabel>("m_LblNextName"), bind<RichLabel>("m_LblNextTitle")};
    m_PanelNextChest = bind("m_PanelNextChest");
    m_RichLabel = bind<RichLabel>("m_BtnNext/m_RichLabel");
    m_LblDrawReward = bind<RichLabel>("m_LblDrawReward");
    bindButton("m_BtnCurr", [this] { open(false); });
    bindButton("m_BtnNext", &PanelMazeSelectBox::onBtnNextClicked);
    return true;
}

void PanelMazeSelectBox::ChestView::show(int32_t pictureNumber, int32_t textLevel) const {
    picture->setPieceInfo(StringBuilder::strformat("icon_maze_chest%03d", int{pictureNumber}));
    name->setText(tr(formatText("LV#0 BaoXiang", textLevel)));
    title->setText(tr(formatText("LV#0 BaoXiang shuoming", textLevel)));
}

void PanelMazeSelectBox::show(int32_t cellIndex, int32_t level) {
    m_cellIndex = cellIndex;
    // Levels past the highest chest show as the highest one.
    m_levelIndex = std::min(level, kLastImprovable + 2) - 1;
    // Level 2 gives index 1: picture 010 now and 020 next. Level 7 is cut to 5, index 4, which
    // shows picture 040 and no next chest.
    m_current.show(m_levelIndex * kPicturesPerLevel, m_levelIndex);
    m_LblDrawReward->setVisible(m_levelIndex == kLastImprovable);
    m_LblDrawReward->setText(
        tr("MAZEBOX_DRAW_REWARD_#0_#1", HandlerRole::getInstance()->getProfile().mazeBoxDraws, kDrawsPerReward));
    m_PanelNextChest->setVisible(m_levelIndex <= kLastImprovable);
    if (m_levelIndex <= kLastImprovable) {
        const DefineConfig& defines = *DefineConfig::getInstance();
        const bool isGold = defines.getUpdateCostTypeByLv(m_levelIndex) == money_type::Gold;
        // Text levels run one ahead of the index here, and the lower bound keeps them at 1 or more
        // even for a negative index.
        m_next.show((m_levelIndex + 1) * kPicturesPerLevel, std::max(m_levelIndex, 0) + 1);
        // The placeholders go by argument number, so the icon, passed second as #1, stands before
        // the price, #0.
        m_RichLabel->setText(formatText("#1<font color=\"cs_yellowTxt\"> X#0</font>",
                                        defines.getUpdateCostByLv(m_levelIndex), isGold ? kGoldIcon : kCashIcon));
    }
    ScreenMaze::get().showPanel(ScreenMaze::PanelId::Chest);
}

void PanelMazeSelectBox::onBtnNextClicked() {
    const money_type money = DefineConfig::getInstance()->getUpdateCostTypeByLv(m_levelIndex);
    const int cost = DefineConfig::getInstance()->getUpdateCostByLv(m_levelIndex);
    // The opening is handed over as a callback, so this method itself sends no request.
    pay(money, cost, {this, [this] { open(true); }},
        {.question = tr("da kai gao ji bao xiang xu yao xiao hao #1 #0", cost,
                        tr(money == money_type::Cash ? "JingZhuan" : "Gold"))});
}

void PanelMazeSelectBox::open(bool improve) {
    // Both choices use the same request and differ only in the flag; the screen returns to the
    // main panel without waiting for the answer.
    HandlerMaze::getInstance()->requestImproveBox(m_cellIndex, improve);
    ScreenMaze::get().showPanel(ScreenMaze::PanelId::Main);
}

} // namespace qf
