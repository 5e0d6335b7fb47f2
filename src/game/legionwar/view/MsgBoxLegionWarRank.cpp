/*
 * Shows the transport war's two rankings, guilds and contributors, in boxes that share their whole
 * flow. The base class binds the layout, asks for the ranking, and rebuilds the rows when the
 * answer event comes; a derived box supplies the query, the event to wait for and the row type
 * with its entries. Rows are copies of a sample taken out of the layout, and they start closed.
 * Opening or closing one raises an event on which the box fits its size again. A cooldown on the
 * refresh button also limits the query made on showing.
 */
#include "game/legionwar/view/MsgBoxLegionWarRank.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/RankMedal.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/Slider.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

constexpr std::string_view kOwnRowStyle = "ngs_formal_icon_a235";
constexpr std::string_view kRowStyle = "ngs_formal_panel_a063";
// Highest rank drawn as a picture; from 4 on the rank is written as a number.
constexpr int32_t kMedals = 3;

LegionShipWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

// Rows

bool LegionWarRankItem::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    m_PicRank = bind<Picture>("m_PicRank");
    m_LblNoRank = bind<RichLabel>("m_LblNoRank");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblNumTreasure = bind<RichLabel>("m_LblNumTreasure");
    m_BtnMode = bind<ToggleButton>("m_BtnMode");
    m_PanelReward = bind("m_PanelReward");
    m_PanelHonor = bind("m_PanelReward/m_PanelHonor");
    m_PanelCredit = bind("m_PanelReward/m_PanelCredit");
    m_PanelCash = bind("m_PanelReward/m_PanelCash");
    m_LblHonor = bind<RichLabel>("m_PanelReward/m_PanelHonor/m_LblHonor");
    m_LblCredit = bind<RichLabel>("m_PanelReward/m_PanelCredit/m_LblCredit");
    m_LblCash = bind<RichLabel>("m_PanelReward/m_PanelCash/m_LblCash");
    // The layout's own size is taken as the open one, so this must run before any setMode(). The
    // closed sizes change the height alone and keep width and depth.
    m_openSize = getSize();
    m_openBgSize = m_PicBg->getSize();
    m_closedSize = {m_openSize.x, kClosedHeight, m_openSize.z};
    m_closedBgSize = {m_openBgSize.x, kClosedBgHeight, m_openBgSize.z};
    // The button's state decides the mode, and setMode() does the resizing and reporting.
    m_BtnMode->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                             [this] { setMode(m_BtnMode->isChecked() ? MODE_OPEN : MODE_CLOSED); });
    return true;
}

// A row begins as MODE_NONE, so its first call passes the check whichever mode is asked for. Later
// calls with the mode already in force neither resize nor raise an event.
void LegionWarRankItem::setMode(MODE_VIEW mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    const bool open = mode == MODE_OPEN;
    m_PanelReward->setVisible(open);
    m_PicBg->setSize(open ? m_openBgSize : m_closedBgSize);
    setSize(open ? m_openSize : m_closedSize);
    // Sent last, so that a listener measuring the row already finds its new size.
    dispatchEvent(LegionWarRankItemEvent::ITEM_MODE_CHANGE, LegionWarRankItemEvent{});
}

void LegionWarRankItem::fillCommon(int32_t rank, bool isMine, const std::string& name, int32_t honor, int32_t credit,
                                   int32_t cash) {
    // Ranks 0 to 3 show their picture, 0 beside the not-ranked label; a negative rank shows only that label.
    const bool hasMedal = rank >= 0 && rank <= kMedals;
    m_PicRank->setVisible(hasMedal);
    if (hasMedal)
        m_PicRank->setPieceInfo(RankMedal::pieceOf(rank));
    else
        m_LblRank->setInt(rank);
    // Rank 2 shows its picture without a number, while rank 7 shows the number 7 and no picture.
    m_LblRank->setVisible(rank > kMedals);
    m_LblNoRank->setVisible(rank <= 0);
    m_PicBg->setBgStyle(isMine ? kOwnRowStyle : kRowStyle);
    m_LblName->setText(StringUtilEx::formatSystemFont(name));
    m_LblCash->setText(trMarkup("X #0", cash));
    m_LblHonor->setText(trMarkup("X #0", honor));
    m_LblCredit->setText(trMarkup("X #0", credit));
    // Cash and credit disappear when the rank pays none of them; honor stays visible even at 0.
    m_PanelCash->setVisible(cash > 0);
    m_PanelCredit->setVisible(credit > 0);
    m_PanelHonor->setVisible(true);
}

bool LegionWarRankWorldItem::postAttachedFromXml() {
    // The shared controls and the open and closed sizes come from the base, and fillCommon() and
    // setMode() depend on them.
    LegionWarRankItem::postAttachedFromXml();
    m_PicBanner = bind<Picture>("m_Banner/m_PicBanner");
    m_LblNumRobbed = bind<RichLabel>("m_LblNumRobbed");
    m_LblNumTeam = bind<RichLabel>("m_LblNumTeam");
    m_RichLabel = bind<RichLabel>("m_PanelReward/m_RichLabel");
    return true;
}

void LegionWarRankWorldItem::setupUi(const ST_WORLD_RANK& entry) {
    fillCommon(entry.rank, entry.isMine, entry.name, entry.honor, entry.credit, entry.cash);
    m_PicBanner->setPieceInfo(guildBannerPiece(entry.flagId));
    m_LblNumTreasure->setText(trMarkup("LEGION_WAR_RANK_WORLD_TREASURE_#0", entry.treasure));
    m_LblNumRobbed->setText(trMarkup("LEGION_WAR_RANK_WORLD_ROBBED_#0", entry.robbed));
    m_LblNumTeam->setText(trMarkup("LEGION_WAR_RANK_WORLD_TEAM_#0", entry.team));
    m_RichLabel->setText(trMarkup("LEGION_WAR_RANK_WORLD_REWARD_TITLE_#0", entry.rewardTitle));
}

bool LegionWarRankContributeItem::postAttachedFromXml() {
    // As in the world row, the base binding has to run, since fillCommon() writes to the controls
    // it finds.
    LegionWarRankItem::postAttachedFromXml();
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblNumTransport = bind<RichLabel>("m_LblNumTransport");
    return true;
}

void LegionWarRankContributeItem::setupUi(const ST_CONTRIBUTE_RANK& entry) {
    fillCommon(entry.rank, entry.isMine, entry.name, entry.honor, entry.credit, entry.cash);
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small, false);
    m_LblNumTreasure->setText(trMarkup("LEGION_WAR_RANK_CONTRIBUTE_TREASURE_#0", entry.treasure));
    m_LblNumTransport->setText(trMarkup("LEGION_WAR_RANK_CONTRIBUTE_TRANSPORT_#0", entry.transport));
}

// The boxes

bool LegionWarRankBox::postAttachedFromXml() {
    m_Slider = bind<Slider>("m_Slider");
    auto* picBg = bind<Picture>("m_Slider/m_PicBg");
    auto* shadow = bind<Picture>("m_Slider/m_PicBg/m_PicShadow");
    auto* filler = bind<Picture>("m_Slider/m_PicBg/m_Pic");
    auto* frame = bind<Picture>("m_Slider/m_Picframe");
    m_List = bind<List>("m_Slider/m_List");
    IWindow* sample = bind("m_Slider/m_List/m_RankItemTemplate");
    // Taken out before the list is cleared, so the sample outlives the clearing. If it has no
    // parent to release it, the template stays null and the box later shows the empty tip instead
    // of rows.
    if (sample->getParent())
        m_RankItemTemplate = sample->getParent()->takeChild(sample);
    m_List->removeAllChildren();
    m_PicNoItemTip = bind<Picture>("m_Slider/m_PicNoItemTip");
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &LegionWarRankBox::onBtnRefreshClicked);
    Button* close = bindButton("m_BtnClose", &LegionWarRankBox::closeModal);
    m_expanding.bind({.box = this,
                      .slider = m_Slider,
                      .list = m_List,
                      .closeButton = close,
                      .growing = {picBg, frame, shadow},
                      .filler = filler});
    // The refresh waits for the box to have grown: it stands where the box grew.
    m_expanding.onExpanded = [this] { m_BtnRefresh->setVisible(true); };
    m_expanding.onCollapsed = [this] { m_BtnRefresh->setVisible(false); };
    // Hidden from the start, until the first expansion shows it.
    m_BtnRefresh->setVisible(false);
    return true;
}

void LegionWarRankBox::onShow() {
    // Listening begins before the query is sent, so its answer finds a listener. The registration
    // lasts for this showing only.
    whileShown().listen(war(), answerName(), [this] { onRankListUpdate(); });
    // A disabled button means the cooldown still runs. Reopening the box 2 seconds after a query
    // therefore sends no new one, and the rows built earlier remain on view, because closing does
    // not clear them.
    if (m_BtnRefresh->isEnabled()) {
        m_BtnRefresh->setupCD(kRefreshSeconds, false);
        ask();
    }
}

// Returns the box to its collapsed state without an offset, so the next showing grows from the
// same start.
void LegionWarRankBox::onClose() {
    m_expanding.setExpandMode(false);
    m_expanding.setSizeOffset({});
    m_BtnRefresh->setVisible(false);
}

void LegionWarRankBox::onBtnRefreshClicked() {
    m_BtnRefresh->setupCD(kRefreshSeconds, false);
    ask();
}

// Replaces the whole list on each answer, so rows the player had opened come back closed.
void LegionWarRankBox::onRankListUpdate() {
    m_List->removeAllChildren();
    const size_t rows = m_RankItemTemplate ? fillRows(*m_List, *m_RankItemTemplate) : 0;
    // Registered after the rows are filled: their first closing raises the mode event too, and
    // would otherwise resize the box once per row. The single update at the end covers them
    // together.
    for (IWindow* row : m_List->getChildren())
        row->registerEvent(LegionWarRankItemEvent::ITEM_MODE_CHANGE, this, [this] { m_expanding.updateSize(); });
    m_PicNoItemTip->setVisible(rows == 0);
    m_expanding.updateSize();
}

namespace {

// Builds a row of the given type for each entry. `row` merely points into `copy`, which keeps
// ownership until the list takes it. A missing copy, or a sample of another type, makes the cast
// null and the entry is passed over.
template <class Row>
size_t fill(List& list, IWindow& sample, const std::vector<typename Row::Entry>& entries) {
    for (const auto& entry : entries) {
        std::unique_ptr<IWindow> copy = sample.hasLayoutSource() ? cloneWindow(sample) : nullptr;
        auto* row = dynamic_cast<Row*>(copy.get());
        if (!row)
            continue;
        row->setupUi(entry);
        // Closes the copy explicitly, because it arrives in the layout's open size with its mode
        // still unset.
        row->setMode(LegionWarRankItem::MODE_CLOSED);
        list.addChild(std::move(copy));
    }
    // Counts the entries, not the rows added, so the empty tip depends on whether the ranking
    // holds anything.
    return entries.size();
}

} // namespace

void MsgBoxLegionWarRankWorld::ask() {
    war().queryWarRankWorld();
}

// Must name the event that answers the query in ask(), as the rows are rebuilt on this event
// alone.
const HandlerLegionEvent::Name& MsgBoxLegionWarRankWorld::answerName() const {
    return HandlerLegionEvent::WAR_RANK_WORLD_LIST;
}

// Reads the list from the war state, which has to be up to date by the time the answer event is
// sent.
size_t MsgBoxLegionWarRankWorld::fillRows(List& list, IWindow& sample) {
    return fill<LegionWarRankWorldItem>(list, sample, war().getWorldRankList());
}

void MsgBoxLegionWarRankContribute::ask() {
    war().queryWarRankContribute();
}

const HandlerLegionEvent::Name& MsgBoxLegionWarRankContribute::answerName() const {
    return HandlerLegionEvent::WAR_RANK_CONTRIBUTE_LIST;
}

// The row type also fixes the entry type through its `Entry` alias, so a list of the other ranking
// would not compile here.
size_t MsgBoxLegionWarRankContribute::fillRows(List& list, IWindow& sample) {
    return fill<LegionWarRankContributeItem>(list, sample, war().getContributeRankList());
}

} // namespace qf
