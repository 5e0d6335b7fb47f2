/*
 * Lists the recorded fights of one ruins battle and plays them back. updateUI rebuilds the rows
 * from the battle's videos, and each row keeps the two ids that its play button sends to the
 * combat handler. When the battle has no videos, a text is shown in place of rows.
 */
#include "game/gods/view/PanelPvpGodsBattleVideoList.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kWonIcon = "formal_icon_a256";
constexpr std::string_view kLostIcon = "formal_icon_a255";

} // namespace

bool PanelPvpGodsVideoItem::postAttachedFromXml() {
    m_PicHeadEnemy = bind<PictureCard>("m_PicHeadEnemy");
    m_PicHeadMe = bind<PictureCard>("m_PicHeadMe");
    m_LblVideoIndex = bind<RichLabel>("m_LblVideoIndex");
    m_PicResult = bind<Picture>("m_PicResult");
    // The ids are read at the tap, so the button can be bound here, before setupUi has filled them
    // in.
    bindButton("m_BtnPlayBack",
               [this] { HandlerCombat::getInstance()->requestGodsPvpVideoFightLog(m_videoId, m_fightId); });
    return true;
}

void PanelPvpGodsVideoItem::setupUi(const GodRuinFightMeta& fight, const GRSlotFightVideoMeta& video) {
    m_videoId = video.videoId;
    // The battle's time serves as its id in the playback request; the video's own id tells which
    // of its fights is meant.
    m_fightId = fight.fightTime;
    m_PicResult->setPieceInfo(video.won != 0 ? kWonIcon : kLostIcon);
    // The player's portrait comes from the present profile, not from the record, whereas the
    // opponent's hero is the one stored with the fight.
    m_PicHeadMe->setHeroInfo(HandlerRole::getInstance()->getProfile().faceId, GameDefine::CARD_SIZE::Small);
    m_PicHeadEnemy->setHeroInfo(fight.heroId, GameDefine::CARD_SIZE::Small);
    m_LblVideoIndex->setText(trMarkup("PVP_GODS_VIDEO_INDEX_#0", video.slotIndex));
}

bool PanelPvpGodsBattleVideoList::postAttachedFromXml() {
    // The layout holds two lists; this panel hides m_List and fills the other.
    bind("m_List")->setVisible(false);
    bind("m_PvpGods_List")->setVisible(true);
    m_rows.bind(*this, "m_PvpGods_List/m_PanelGodsVideoItem");
    bindButton("m_BtnClose", &PanelPvpGodsBattleVideoList::onClose);
    bind<RichLabel>("m_Panel/m_Picture2/m_RichLabel")->setText(tr("PVP_GODS_BATTLE_LIST_TITEL"));
    m_RLDes = bind<RichLabel>("m_RLDes");
    m_RLDes->setVisible(false);
    return true;
}

void PanelPvpGodsBattleVideoList::updateUI(const GodRuinFightMeta& fight) {
    m_rows.clear();
    for (const GRSlotFightVideoMeta& video : fight.videos)
        m_rows.append().setupUi(fight, video);
    m_RLDes->setVisible(fight.videos.empty());
}

} // namespace qf
