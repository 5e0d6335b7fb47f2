/*
 * Lays the three kinds of money box side by side, with empty bars, so that their full values and
 * milestones can be compared. Binding the layout also sets what stays the same, the marker icons
 * and particles. The rest is filled in by updateUi, on each opening and on each summary event that
 * comes while the window shows. A panel's index is also the type number by which its box is found
 * in HandlerActivity.
 */
#include "game/activity/view/MsgBoxMoneyBoxPreview.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/MoneyBoxRules.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxMoneyBoxPreview::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMoneyBoxPreview::closeModal);
    m_GridList = bind<GridList>("m_GridList");
    const auto panels = bindEach<Panel, 3>("m_GridList/m_Panel#0", 0);
    for (size_t type = 0; type < panels.size(); ++type) {
        Kind& kind = m_kinds[type];
        kind.panel = panels[type];
        kind.picture = kind.panel->bind<Picture>("m_Picture");
        kind.bar = kind.panel->bind<ProgressBarH>("m_PanelProgress/m_ProgressBar");
        kind.progress = kind.bar->bind<RichLabel>("m_LblProgress");
        const auto markers = kind.panel->bindEach<Button, 3>("m_PanelProgress/m_PicBonus#0", 0);
        for (size_t index = 0; index < markers.size(); ++index) {
            Marker& marker = kind.markers[index];
            marker.button = markers[index];
            marker.value = marker.button->bind<RichLabel>("m_LblStar");
            // Each marker's particle runs from the start, as no milestone is singled out here. The
            // icon is always the unlit one, "01_off" for index 0.
            auto* particle = marker.button->bind<Particle>("m_Particle");
            marker.button->bind<Picture>("m_PicBonusIcon")
                ->setPieceInfo(formatText("#0_off", TimeUtil::twoDigits(static_cast<int64_t>(index) + 1)));
            particle->setVisible(true);
            particle->start();
        }
    }
    return true;
}

void MsgBoxMoneyBoxPreview::onShow() {
    whileShown().listen(*HandlerActivity::getInstance(), HandlerActivityEvent::MONEY_BOX_SUMMARY,
                        &MsgBoxMoneyBoxPreview::updateUi);
    updateUi();
}

void MsgBoxMoneyBoxPreview::updateUi() {
    for (size_t type = 0; type < m_kinds.size(); ++type) {
        const Kind& kind = m_kinds[type];
        const MONEY_BOX_INFO* box = HandlerActivity::getInstance()->findMoneyBoxByType(static_cast<int32_t>(type));
        if (!box) {
            kind.panel->setVisible(false);
            // The kinds that are offered close up at the front.
            m_GridList->addChild(kind.panel);
            continue;
        }
        // Set each time, since an earlier update may have hidden the panel while its kind was not
        // offered.
        kind.panel->setVisible(true);
        kind.picture->setPieceInfo(box->closedPicture);
        // The bar stays at zero whatever the player's own box holds; only the text gives the full
        // value.
        kind.bar->setProgress(0, 0, box->fullCash);
        kind.progress->setText(trMarkup("MSGBOX_MONEY_PREVIEW_C_FULL_CASH_#0", box->fullCash));
        const float barWidth = kind.bar->getSize().x;
        for (size_t index = 0; index < kind.markers.size(); ++index) {
            const Marker& marker = kind.markers[index];
            // A kind with two milestones hides its third marker. Milestones beyond the third are
            // passed over, because the loop runs over the markers.
            const bool shown = index < box->milestones.size();
            marker.button->setVisible(shown);
            if (!shown)
                continue;
            const MoneyBoxMilestone& milestone = box->milestones[index];
            marker.button->setTip(milestone.text);
            // Only x changes, counted from the fixed offset, so repeated updates land on the same
            // spot.
            Vector3 position = marker.button->getPosition();
            position.x = MoneyBoxRules::markerX(kMarkerOffset, milestone.ratio, barWidth);
            marker.button->setPosition(position);
            marker.value->setInt64(MoneyBoxRules::milestoneValue(milestone.ratio, box->fullCash));
        }
    }
}

} // namespace qf
