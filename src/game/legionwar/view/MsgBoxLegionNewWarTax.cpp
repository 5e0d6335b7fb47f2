/*
 * Shows the log of spent war points and makes the stronghold link that other views use as well.
 * The box fills itself from the log already held, then asks for a fresh one, and the answer's
 * event fills it again. Each row keeps a copy of its entry, from which a click on the position
 * takes the stronghold to open.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldLink.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

#include <ranges>

namespace qf {
namespace {

/// What the points of a log entry bought.
constexpr int32_t kUseCardGroup = 0;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

// An id without a stronghold gives an empty text instead of a broken link, so callers can hand the
// result straight to a label.
std::string holdLinkText(int32_t holdId) {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(holdId);
    if (!hold)
        return {};
    return HoldLink::markup(hold->id, 0, hold->name);
}

bool PanelLegionNewWarTaxItem::postAttachedFromXml() {
    m_LblCount = bind<RichLabel>("m_LblCount");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblPosition = bind<RichLabel>("m_LblPosition");
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblPosition->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelLegionNewWarTaxItem::onPositionClicked);
    return true;
}

void PanelLegionNewWarTaxItem::setupUi(const GuildWar_PointDetail& entry) {
    // The click comes later, when the log may have been replaced, so the row keeps its own entry.
    m_entry = entry;
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
    m_PicHead->setHeroInfo(entry.heroDefId, GameDefine::CARD_SIZE::Small);
    m_LblCount->setText(formatText("#0", entry.points));
    // Kinds other than 0 are all described as bought protection time.
    m_LblDesc->setText(
        tr(entry.useKind == kUseCardGroup ? "GUILD_WAR_POINT_USE_CARDGROUP" : "GUILD_WAR_POINT_USE_PROTECTTIME"));
    m_LblPosition->setText(holdLinkText(entry.holdId));
}

void PanelLegionNewWarTaxItem::onPositionClicked(const RichLabelEvent& event) {
    // The row's own stronghold, shown for itself.
    if (HoldLink::clicked(event))
        HoldLink{.holdId = m_entry.holdId}.open();
}

bool MsgBoxLegionNewWarTax::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionNewWarTax::closeModal);
    m_rows.bind(*this, "m_Panel/m_LstTax/m_PanelLegionNewWarTaxItem");
    m_rows.shrinkFromFront();
    m_PanelTip = bind<IWindow>("m_Panel/m_PanelTip");
    return true;
}

void MsgBoxLegionNewWarTax::onShow() {
    whileShown().listen(war(), HandlerLegionEvent::LEGION_NEWWAR_POINT_DETAIL, [this] { setupUi(); });
    // The held log is shown at once, so the box need not wait for the server; listening has begun
    // before the request goes out.
    setupUi();
    war().requestNewWarPointsDetail();
}

void MsgBoxLegionNewWarTax::setupUi() {
    const std::vector<GuildWar_PointDetail>& log = war().getPointDetails();
    // The log is walked from its end, which puts the entry added last in the first row. The view
    // copies nothing and refers to the war's own vector.
    m_rows.show(log | std::views::reverse, &PanelLegionNewWarTaxItem::setupUi);
    m_PanelTip->setVisible(log.empty());
}

} // namespace qf
