/*
 * Fills one sign-in award cell from a day number, a kind of reward and either an amount or a card.
 * The kind picks a row of a constant table, and whether that row has an icon decides which of two
 * pictures shows and what the label's placeholder receives. The child controls are bound when the
 * layout is attached, so that must come before an award is set or today's mark is shown.
 */
#include "game/quests/view/PanelSignAwardItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "gui/controls/RichLabel.h"
#include "protocol/records/Kinds.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

/// How a kind of award shows: a currency by its icon and amount, a card or artifact by its face and name.
struct AwardLook {
    ERewardItemType kind;
    const char* icon; ///< Null for a card's face.
    const char* textKey;
};

constexpr AwardLook kAwardLooks[] = {
    {Gold, "lobby_icon_a27", "SIGN_AWARD_GOLD_#0"},
    {Cash, "lobby_icon_a84", "SIGN_AWARD_CASH_#0"},
    {Card, nullptr, "SIGN_AWARD_CARD_#0"},
    {Scroll, "lobby_icon_a167", "SIGN_AWARD_SCOLL_#0"},
    {Honor, "lobby_icon_a165", "SIGN_AWARD_HONOR_#0"},
    {Artifact, nullptr, "SIGN_AWARD_ARTIFACT_#0"},
    {ArtifactPiece, nullptr, "SIGN_AWARD_ARTIFACT_PIECE_#0"},
    {ArtifactScore, "formal_icon_a568", "SIGN_AWARD_ARTIFACT_SCORE_#0"},
};

} // namespace

bool PanelSignAwardItem::postAttachedFromXml() {
    m_Picture = bind<Picture>("m_Picture");
    m_PicAwardCard = bind<ButtonCardHead>("m_Panel1/m_PicAwardCard");
    m_LblDay = bind<RichLabel>("m_Panel1/m_LblDay");
    m_pLblType = bind<RichLabel>("m_Panel1/m_pLblType");
    m_PicOther = bind<Picture>("m_Panel1/m_PicOther");
    // Hidden until setTodaySign is called for this cell.
    m_Picture->setVisible(false);
    return true;
}

void PanelSignAwardItem::setAwardItem(int32_t day, int32_t kind, int32_t value, const CardData& card) {
    m_LblDay->setText(tr("SIGN_AWARD_ITEM_DAYS_#0", day));
    // The kind arrives as a plain number and may match no row. The search then gives the end of
    // the table, and the cell keeps its former pictures and type text, with only the day changed.
    const auto* look = std::ranges::find(kAwardLooks, static_cast<ERewardItemType>(kind), &AwardLook::kind);
    if (look == std::end(kAwardLooks))
        return;
    const bool isItem = look->icon == nullptr;
    m_PicOther->setVisible(!isItem);
    m_PicAwardCard->setVisible(isItem);
    if (!isItem) {
        m_PicOther->setPieceInfo(look->icon);
        m_pLblType->setText(tr(look->textKey, value));
        return;
    }
    constexpr uint32_t kAwardFaceFlags = 769;
    m_PicAwardCard->setCardData(card, GameDefine::CARD_SIZE::Combat, kAwardFaceFlags);
    const CardConfig::CARD_TYPE_tag* type = card.getType();
    // A card without a type gives an empty name. The name is escaped because a RichLabel would
    // otherwise read markup in it.
    m_pLblType->setText(tr(look->textKey, escapeMarkup(type ? type->m_sDisplayName : std::string{})));
}

void PanelSignAwardItem::setTodaySign() {
    m_Picture->setVisible(true);
}

} // namespace qf
