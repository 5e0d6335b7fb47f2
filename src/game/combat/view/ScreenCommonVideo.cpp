/*
 * Shows a list of recorded battles and hands the chosen one to a callback given by the caller.
 * PanelCommonVideo keeps the records and makes one row for each, while PanelCommonVideoItem fills
 * in a row's two sides. A tap on a row's button is turned back into an index into the kept
 * records, so the rows and m_videos have to stay in the same order.
 */
#include "game/combat/view/ScreenCommonVideo.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelCommonVideoItem::postAttachedFromXml() {
    // The counter gives the layout names their numbers: the first side binds m_PanelSide0, the
    // second m_PanelSide1. Since setupUi uses the same index for video.players, player 0 appears
    // on side 0.
    for (int number = 0; Side & side : m_sides) {
        Panel& panel = *bind<Panel>(formatText("m_PanelSide#0", number++));
        side = {panel.bind<PictureCard>("m_PicHead"), panel.bind<RichLabel>("m_LblName"),
                panel.bind<RichLabel>("m_LblLevel"), panel.bind<Picture>("m_PicWinner")};
    }
    return true;
}

void PanelCommonVideoItem::setupUi(const COMMON_VIDEO_tag& video) {
    for (size_t index = 0; index < m_sides.size(); ++index) {
        const COMMON_VIDEO_tag::Player& player = video.players[index];
        const Side& side = m_sides[index];
        side.head->setHeroInfo(player.heroId, GameDefine::CARD_SIZE::Small);
        side.name->setText(StringUtilEx::formatSystemFont(player.name));
        side.level->setText(tr("COMMON_VIDEO_LEVEL_#0", player.level));
        // Set on both sides each time, so a reused row loses its old mark. If winnerId is neither
        // player's id, no mark is shown.
        side.winnerMark->setVisible(player.userId == video.winnerId);
    }
}

bool PanelCommonVideo::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_LblEmpty = bind<RichLabel>("m_LblEmpty");
    m_rows.bind(*this, "m_ListVideo/m_PanelVideoItem", [this](PanelCommonVideoItem& row) {
        row.bind<Button>("m_BtnPlay")
            ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCommonVideo::onBtnPlayClicked);
    });
    return true;
}

void PanelCommonVideo::setupUi(std::vector<Video> videos, Callback<const Video&> onChosen) {
    // Stored before the rows are filled, because they are shown from the member and the parameter
    // is empty after the move.
    m_videos = std::move(videos);
    m_onChosen = std::move(onChosen);
    m_rows.show(m_videos, &PanelCommonVideoItem::setupUi);
    m_LblEmpty->setVisible(m_videos.empty());
}

void PanelCommonVideo::onBtnPlayClicked(const IEvent& event) {
    // The event tells only which button was pressed, and the row list finds the row for it. A
    // negative index means that no row matches, and the tap is then ignored.
    if (const int index = m_rows.indexOf(event.getSender<IWindow>()); index >= 0)
        m_onChosen(m_videos[index]);
}

} // namespace qf
