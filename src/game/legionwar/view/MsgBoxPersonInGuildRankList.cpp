/*
 * Lists the guild's members by exploit and repeats the player's own place on a fixed line. Showing
 * the box only sends the request; the rows appear when the war model raises
 * LEGION_PERSONR_IN_GUILD_LIST, and the handler then reads the list back from the model. Each such
 * event rebuilds the rows and the own line, so nothing is carried over from one answer to the
 * next.
 */
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelPersonalInGuildRankItem::postAttachedFromXml() {
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblMilitaryExploit = bind<RichLabel>("m_LblMilitaryExploit");
    m_PicHead = bind<PictureCard>("m_PicHead");
    return true;
}

void PanelPersonalInGuildRankItem::setupUi(const WQXUserBetScoreInfo& entry, int32_t position) {
    m_LblRank->setText(formatText("#0", position));
    m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
    m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
    m_LblMilitaryExploit->setText(trMarkup("LEGION_MILITARY_EXPLOIT_#0", entry.score));
}

bool MsgBoxPersonInGuildRankList::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxPersonInGuildRankList::closeModal);
    m_rows.bind(*this, "m_PanelPersonInGuild/m_PersonInGuildRankList/m_PanelPersonalInGuildRankItemTemplate");
    m_PicEmpty = bind<Picture>("m_PicEmpty");
    m_LblRank = bind<RichLabel>("m_PanelPersonalInGuildRank/m_LblRank");
    m_LblRankText = bind<RichLabel>("m_PanelPersonalInGuildRank/m_LblRankText");
    m_LblName = bind<RichLabel>("m_PanelPersonalInGuildRank/m_LblName");
    m_LblMilitaryExploit = bind<RichLabel>("m_PanelPersonalInGuildRank/m_LblMilitaryExploit");
    m_PicHead = bind<PictureCard>("m_PanelPersonalInGuildRank/m_PicHead");
    m_handlerEvents.listen(war(), HandlerLegionEvent::LEGION_PERSONR_IN_GUILD_LIST,
                           &MsgBoxPersonInGuildRankList::onMsgPersonInGuildRankList);
    return true;
}

void MsgBoxPersonInGuildRankList::onShow() {
    war().requestGWRankInfoReq(GW_REWARD_PERSON_IN_GUILD);
}

void MsgBoxPersonInGuildRankList::onMsgPersonInGuildRankList() {
    const std::vector<WQXUserBetScoreInfo> list = war().rankings().getPersonInGuildList();
    const HandlerRole& role = *HandlerRole::getInstance();
    // Rows are appended below, so without this a second answer would add its rows under those of
    // the first.
    m_rows.clear();
    m_PicEmpty->setVisible(list.empty());
    bool listed = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const WQXUserBetScoreInfo& entry = list[i];
        // The place is the index plus one, so the first entry shows 1. The order is taken from the
        // model as it stands, and equal scores still get different numbers.
        const auto position = static_cast<int32_t>(i + 1);
        m_rows.append().setupUi(entry, position);
        // Only the player's own entry goes on from here, to fill the fixed line as well as its
        // row.
        if (entry.playerId != role.getPlayerId())
            continue;
        listed = true;
        m_LblRank->setText(formatText("#0", position));
        m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
        m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
        m_LblMilitaryExploit->setText(
            trMarkup("LEGION_MILITARY_EXPLOIT_#0", war().rankings().getMyRankExploit(GW_REWARD_PERSON)));
    }
    // Exactly one of the two shows: the number when the player is in the list, the text when not.
    // An empty list counts as not listed.
    m_LblRankText->setVisible(!listed);
    m_LblRank->setVisible(listed);
    if (!listed) {
        // With no entry to read from, the name and head come from the player's own data and the
        // exploit is 0.
        m_LblName->setText(StringUtilEx::formatSystemFont(role.getProfile().name, true));
        m_PicHead->setHeroInfo(HandlerGameMenu::getInstance()->getCurrentHeadFace(), GameDefine::CARD_SIZE::Small);
        m_LblMilitaryExploit->setText(trMarkup("LEGION_MILITARY_EXPLOIT_#0", 0));
    }
}

} // namespace qf
