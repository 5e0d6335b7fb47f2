/*
 * Leads from a fight in the peak-arena log to the replay of one of its rounds. A log row keeps
 * only its position; a click passes that to the shared box, which looks up the rounds in the
 * handler, fills its rows and opens. A round row keeps the two ids that the replay request needs,
 * and pressing its button sends the request and closes the box.
 */
#include "game/pvp/view/MsgBoxSuperPvpBattleVideoList.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

// A fight of the log

bool PanelSuperPvpLogItem::postAttachedFromXml() {
    m_face.bind(*this);
    m_PicStatus = bind<Picture>("m_PicStatus");
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    bindButton("m_BtnPlayList", &PanelSuperPvpLogItem::onBtnPlayListClicked);
    return true;
}

void PanelSuperPvpLogItem::setupUi(const HandlerSuperPvp::TS_SUPER_PVP_BATTLE_LOG_tag& log, int position) {
    m_face.show(log.headId, log.level, log.name, log.win != 0);
    // Of the log's values only the first is shown, so the entry must carry at least one.
    showChange(*m_PicStatus, *m_LblStatus, log.values.front());
    // The rounds are looked up at the click, so the box shows what the handler holds at this
    // position then.
    m_position = position;
}

void PanelSuperPvpLogItem::onBtnPlayListClicked() {
    MsgBoxSuperPvpBattleVideoList& box = *MsgBoxSuperPvpBattleVideoList::getInstance();
    // Filled before it is shown, so the box opens with the rounds of this fight.
    box.setupUI(m_position);
    box.showModal();
}

// A round

bool PanelSuperPvpVideoItem::postAttachedFromXml() {
    m_PicHeadEnemy = bind<PictureCard>("m_PicHeadEnemy");
    m_PicHeadMe = bind<PictureCard>("m_PicHeadMe");
    m_PicResult = bind<Picture>("m_PicResult");
    m_LblVideoIndex = bind<RichLabel>("m_LblVideoIndex");
    bindButton("m_BtnPlayBack", &PanelSuperPvpVideoItem::onBtnPlayViedioClicked);
    return true;
}

void PanelSuperPvpVideoItem::setupUi(const HandlerSuperPvp::TS_SUPER_PVP_COMBAT_VIDEO_tag& video, int number) {
    // Both ids are kept for the play button, which has no access to the record itself.
    m_videoId = video.videoId;
    m_playerId = video.playerId;
    m_PicResult->setPieceInfo(video.win != 0 ? "formal_icon_a256" : "formal_icon_a255");
    m_PicHeadMe->setHeroInfo(video.ownHeadId, GameDefine::CARD_SIZE::Small);
    m_PicHeadEnemy->setHeroInfo(video.opponentHeadId, GameDefine::CARD_SIZE::Small);
    m_LblVideoIndex->setText(trMarkup("THE_VIDEO_INDEX_#0", number));
}

void PanelSuperPvpVideoItem::onBtnPlayViedioClicked() {
    // A battle that runs already refuses the replay, and says so in the log; the box closes either way.
    HandlerCombat::getInstance()->requestSuperPvpVideoFightLog(m_videoId, m_playerId);
    MsgBoxSuperPvpBattleVideoList::getInstance()->closeModal();
}

// The box

bool MsgBoxSuperPvpBattleVideoList::postAttachedFromXml() {
    // This list may be absent from the layout, hence find with a test; m_List is required, and its
    // result is used directly.
    if (IWindow* godsList = find("m_PvpGods_List"))
        godsList->setVisible(false);
    m_rows.bind(*this, "m_List/m_PanelVideoItem");
    bind("m_List")->setVisible(true);
    bindButton("m_BtnClose", &MsgBoxSuperPvpBattleVideoList::closeModal);
    return true;
}

void MsgBoxSuperPvpBattleVideoList::setupUI(int position) {
    // A null result stops here, but an empty list goes on and fits the rows to none.
    if (const auto* videos = HandlerSuperPvp::getInstance()->getSuperPvpCombatVideo(position))
        updateUI(*videos);
}

void MsgBoxSuperPvpBattleVideoList::updateUI(
    const std::vector<HandlerSuperPvp::TS_SUPER_PVP_COMBAT_VIDEO_tag>& videos) {
    // The rows must be fitted before the loop indexes them. Three videos give three rows, numbered
    // 1 to 3.
    m_rows.fit(videos.size());
    for (size_t i = 0; i < videos.size(); ++i)
        m_rows[i].setupUi(videos[i], static_cast<int>(i) + 1);
}

} // namespace qf
