/*
 * Shows the player's transports as list rows that open to reveal the fights fought against each
 * ship. Showing the box sends a query for the ships; the list event then refills, adds or drops
 * rows, while the battle and detail events carry a ship id that picks the row to update. That row
 * reads its data from the shared war state rather than from the event. A row whose height changes
 * tells the box, which resizes to fit. The layout's sample row and sample report are taken out of
 * the window tree at binding and kept as sources for copies.
 */
#include "game/legionwar/view/MsgBoxLegionShipList.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroData.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgboxLegionPlayerInfo.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/Slider.h"
#include "gui/controls/ToggleButton.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr uint32_t kHeadFlags = 385;
// Upper limit on the artifact ids handed to the player box; empty slots do not count towards it.
constexpr size_t kMaxArtifacts = 10;

// The result is dereferenced unchecked, so the war object has to exist whenever a row or the box
// calls this.
LegionShipWar& war() {
    return *LegionNewWar::getNewWar();
}

// Countdowns are measured against the server's clock, so a wrong clock on the device does not
// shift them.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Detaches a window from its parent and passes its ownership to the caller. A window without a
// parent yields null, so callers that go on to use the result have to allow for that.
template <class T>
std::unique_ptr<T> takeOut(T* child) {
    IWindow* parent = child->getParent();
    return std::unique_ptr<T>(static_cast<T*>(parent ? parent->takeChild(child).release() : nullptr));
}

} // namespace

// A fight against a ship

bool PanelLegionReport::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblDefense = bind<RichLabel>("m_LblDefense");
    m_LblTreasures = bind<RichLabel>("m_LblTreasures");
    m_PicDefense = bind<Picture>("m_PicDefense");
    m_PicHead = bind<PictureCard>("m_PicHead");
    // Bound, as its place in the row asks; taking revenge is not offered here.
    bindButton("m_BtnRevenge", [] {});
    bindButton("m_BtnPlayBack", &PanelLegionReport::onBtnPlayBackClicked);
    return true;
}

void PanelLegionReport::setupUi(const GuildBattleRecord& record) {
    // Kept because the replay button needs both values later, when the record itself is no longer
    // at hand.
    m_replayId = record.videoId;
    m_replayKey = record.videoKey;
    m_LblName->setText(StringUtilEx::formatSystemFont(record.attackerName));
    m_LblPower->setText(trMarkup("COMBATPOWER_: #0", record.attackerPower));
    // Zero falls on the red side: -30 and 0 take the red text, 25 takes the green one with its
    // plus sign.
    m_LblTreasures->setText(record.treasureChange < 1 ? trMarkup("LEGION_TREASURES_RED_#0", record.treasureChange)
                                                      : trMarkup("LEGION_TREASURES_GREEN_+#0", record.treasureChange));
    m_PicHead->setHeroInfo(record.attackerHeroId, GameDefine::CARD_SIZE::Small, false);
    m_LblDefense->setText(tr(record.defended ? "LEGION_DEFENSE_SUCCESS" : "LEGION_DEFENSE_FAILED"));
    m_PicDefense->setPieceInfo(record.defended ? "formal_icon_a100" : "formal_icon_a099");
}

void PanelLegionReport::onBtnPlayBackClicked() {
    HandlerCombat::getInstance()->requestVideoFightLog(m_replayId, m_replayKey);
    if (MsgBoxLegionShipList* box = MsgBoxLegionShipList::findInstance())
        box->closeModal();
}

// A ship

PanelLegionShipInfo::~PanelLegionShipInfo() = default;

// The controls are bound while the layout is still whole, since the paths need the team and report
// panels in place. Afterwards the report is held outside the tree as a sample, and the team alone
// goes back in. `m_team` stays a plain pointer to the team, whoever owns it at the moment.
bool PanelLegionShipInfo::postAttachedFromXml() {
    m_team = bind("m_PanelTeam");
    auto* report = bind<PanelLegionReport>("m_PanelReport");
    m_LblName = m_team->bind<RichLabel>("m_LblName");
    m_LblPower = m_team->bind<RichLabel>("m_LblPower");
    m_LblTime = m_team->bind<RichLabel>("m_LblTime");
    m_LblTreasures = m_team->bind<RichLabel>("m_LblTreasures");
    m_BtnHeroHead =
        m_team->bindButton<ButtonHeroHead>("m_BtnHeroHead", [this] { war().queryLegionShipDetail(m_shipId); });
    m_ToggleDetails = m_team->bind<ToggleButton>("m_ToggleDetails");
    // The toggle opens nothing by itself: it asks for the fights, and updateShipInfo() opens or
    // folds the row when the answer arrives.
    m_ToggleDetails->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                                   [this] { war().queryLegionShipBattle(m_shipId); });
    m_PanelReport = takeOut(report);
    m_PanelTeam = takeOut(m_team);
    removeAllChildren();
    if (m_PanelTeam)
        addChild(std::move(m_PanelTeam));
    return true;
}

bool PanelLegionShipInfo::isDetailsChecked() const {
    return m_ToggleDetails->isChecked();
}

// Drops the opened reports but keeps the team. The team is taken out first, because clearing the
// children would otherwise remove it with them. Between calls the row owns it as a child and
// `m_PanelTeam` is null, so it must be refilled here before it is added back.
void PanelLegionShipInfo::keepOnlyTeam() {
    if (m_team->getParent() == this)
        m_PanelTeam = takeOut(m_team);
    removeAllChildren();
    addChild(std::move(m_PanelTeam));
}

void PanelLegionShipInfo::setupUi(const ST_SHIP_INFO_tag& ship) {
    // A row may be used again for another ship, so it starts folded and the former ship's reports
    // are removed below.
    m_ToggleDetails->setChecked(false);
    m_shipId = ship.shipId;
    m_endTime = ship.arrivalTime;
    m_isOn = ship.failed == 0;
    m_LblName->setText(trMarkup("TEAM_#0", ship.shipId));
    m_LblPower->setText(trMarkup("COMBATPOWER_#0", ship.power));
    m_LblTreasures->setText(trMarkup("TREASURES_#0", ship.treasures));
    HeroData hero;
    hero.initWithHeroType(ship.heroType, ship.heroLevel, true);
    m_BtnHeroHead->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeadFlags);
    keepOnlyTeam();
    AutoSizeVertical();
}

void PanelLegionShipInfo::updateCd() {
    if (!m_isOn) {
        m_LblTime->setText(tr("LEGION_TRANSPORT_FAILED"));
        return;
    }
    // The subtraction saturates, so extreme times cannot overflow. With an arrival at 1000, a
    // clock of 940 leaves 60 and one of 1000 leaves 0, both still shown as a countdown; at 1001
    // the result is -1 and the transport counts as arrived.
    const int64_t left = saturatingSub(m_endTime, now());
    m_LblTime->setText(left >= 0 ? trMarkup("LEGION_TRANSPORT_#0", TimeUtil::getTimeDurationStringHMS(left))
                                 : tr("LEGION_TRANSPORT_SUCCESS"));
}

// Rebuilds the fights under the team from the stored records. Old reports go first, so a repeated
// answer does not stack a second set.
void PanelLegionShipInfo::updateShipInfo() {
    keepOnlyTeam();
    const std::vector<GuildBattleRecord>* records = war().getShipBattle(m_shipId);
    const bool hasRecords = records && !records->empty();
    // The toggle is read now, not when the query was sent: if the player has folded the row in the
    // meantime, it stays folded.
    if (hasRecords && m_ToggleDetails->isChecked() && m_PanelReport) {
        // Reports are stacked downwards from the team's lower edge. With a team at 0 that is 100
        // high and reports of 40, they stand at 100 and 140.
        float y = m_team->getPosition().y + m_team->getHeight();
        for (const GuildBattleRecord& record : *records) {
            std::unique_ptr<PanelLegionReport> row =
                m_PanelReport->hasLayoutSource() ? cloneWindow(*m_PanelReport) : nullptr;
            if (!row)
                continue;
            row->setupUi(record);
            row->setPosition(m_PanelReport->getPosition().x, y, 0);
            y += row->getHeight();
            addChild(std::move(row));
        }
    } else {
        // Unticking keeps the toggle in step with a row that shows no reports. The notice is
        // reserved for a ship without fights, so folding a row that has some stays silent.
        m_ToggleDetails->setChecked(false);
        if (!hasRecords)
            notice("LEGION_SHIP_NOT_COMBAT_DATA");
    }
    AutoSizeVertical();
}

// Runs on the detail answer; without stored detail for this ship the player box is not opened.
void PanelLegionShipInfo::updateShipDetail() {
    const GuildBattleShip* detail = war().getShipDetail(m_shipId);
    if (!detail)
        return;
    MsgboxLegionPlayerInfo::Data data{.hero = detail->hero,
                                      .cards = detail->cards,
                                      .title = trMarkup("TEAM_#0", m_shipId),
                                      .ownerId = detail->shipUid};
    // The limit is checked against the ids kept, not the slots read. Slots of 5, 0 and 7 give the
    // list 5, 7, so a zero in between uses up no place.
    for (size_t i = 0; i < detail->artifactDefIds.size() && data.artifactIds.size() < kMaxArtifacts; ++i) {
        if (const int32_t id = detail->artifactDefIds[i]; id != 0)
            data.artifactIds.push_back(id);
    }
    MsgboxLegionPlayerInfo& box = *MsgboxLegionPlayerInfo::getInstance();
    box.setupUi(data);
    box.showModal();
}

// Only the last child is measured, so children must be added from top to bottom. If the last
// report stands at 140 and is 40 high, the row becomes 180 high.
void PanelLegionShipInfo::AutoSizeVertical() {
    const std::vector<IWindow*>& children = getChildren();
    if (children.empty())
        return;
    const IWindow& last = *children.back();
    const float wanted = last.getPosition().y + last.getHeight();
    // A difference within the tolerance ends here, which spares the box a new layout when nothing
    // visible changed.
    if (std::abs(wanted - getHeight()) <= UiMath::TOL)
        return;
    setSize(getWidth(), wanted, getSize().z);
    // The box is told only if this row really is in its list.
    if (MsgBoxLegionShipList* box = MsgBoxLegionShipList::findInstance(); box && box->getList().findChild(this))
        box->updateListSize();
}

// The box

bool MsgBoxLegionShipList::postAttachedFromXml() {
    Button* close = bindButton("m_BtnClose", &MsgBoxLegionShipList::closeModal);
    auto* slider = bind<Slider>("m_Slider");
    auto* picBg = bind<Picture>("m_Slider/m_PicBg");
    auto* shadow = bind<Picture>("m_Slider/m_PicBg/m_PicShadow");
    auto* filler = bind<Picture>("m_Slider/m_PicBg/m_Pic");
    auto* frame = bind<Picture>("m_Slider/m_PicBg/m_Picframe");
    m_List = bind<List>("m_Slider/m_List");
    // The sample row has to leave the list before the list is cleared, or there would be nothing
    // left to copy rows from.
    m_PanelShipInfo = takeOut(bind<PanelLegionShipInfo>("m_Slider/m_List/m_PanelShipInfo"));
    m_List->removeAllChildren();
    m_expanding.bind({.box = this,
                      .slider = slider,
                      .list = m_List,
                      .closeButton = close,
                      .growing = {picBg, frame, shadow},
                      .filler = filler});
    LegionShipWar& handler = war();
    // These three last for the life of the box rather than one showing, so an answer that comes
    // while it is hidden still reaches the rows.
    m_handlerEvents.listen(handler, HandlerLegionEvent::LEGION_SHIP_LIST_INFO, &MsgBoxLegionShipList::onShipListInfo);
    m_handlerEvents.listen(handler, HandlerLegionEvent::LEGION_SHIP_BATTLE,
                           [this](const HandlerLegionEvent& event) { onUpdateShipInfo(event.value); });
    m_handlerEvents.listen(handler, HandlerLegionEvent::LEGION_SHIP_DETAIL,
                           [this](const HandlerLegionEvent& event) { onUpdateShipDetail(event.value); });
    return true;
}

void MsgBoxLegionShipList::onShow() {
    // The tick ends with the showing; it moves the countdowns on and gives new rows their first
    // time text.
    tickWhileShown({this, &MsgBoxLegionShipList::onUpdateCd});
    war().queryLegionShipList();
}

void MsgBoxLegionShipList::onClose() {
    m_expanding.setExpandMode(false);
}

void MsgBoxLegionShipList::onUpdateCd() {
    for (IWindow* row : m_List->getChildren()) {
        if (auto* ship = dynamic_cast<PanelLegionShipInfo*>(row))
            ship->updateCd();
    }
}

// Matches rows to ships by position and copies the sample only where a row is lacking. Going from
// five ships to three refills rows 0 to 2 and removes the last two from the end.
void MsgBoxLegionShipList::onShipListInfo() {
    const std::vector<ST_SHIP_INFO_tag>& ships = war().getShipList();
    for (size_t i = 0; i < ships.size(); ++i) {
        PanelLegionShipInfo* row =
            i < m_List->getChildren().size() ? dynamic_cast<PanelLegionShipInfo*>(m_List->getChildren()[i]) : nullptr;
        // A new row's time is first filled by the next tick. A row that is used again would show another ship's
        // countdown until then, so its own is filled at once.
        const bool reused = row != nullptr;
        if (!row && m_PanelShipInfo && m_PanelShipInfo->hasLayoutSource())
            row = m_List->addChild(cloneWindow(*m_PanelShipInfo));
        if (!row)
            continue;
        row->setupUi(ships[i]);
        if (reused)
            row->updateCd();
    }
    while (m_List->getChildren().size() > ships.size())
        m_List->removeChild(m_List->getChildren().back());
}

// Rows are found by ship id, as a newer list may have given a position to another ship since the
// query. An id that no row shows changes nothing.
void MsgBoxLegionShipList::onUpdateShipInfo(int32_t shipId) {
    for (IWindow* row : m_List->getChildren()) {
        if (auto* ship = dynamic_cast<PanelLegionShipInfo*>(row); ship && ship->getShipId() == shipId)
            ship->updateShipInfo();
    }
}

void MsgBoxLegionShipList::onUpdateShipDetail(int32_t shipId) {
    for (IWindow* row : m_List->getChildren()) {
        if (auto* ship = dynamic_cast<PanelLegionShipInfo*>(row); ship && ship->getShipId() == shipId)
            ship->updateShipDetail();
    }
}

} // namespace qf
