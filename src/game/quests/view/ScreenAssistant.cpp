/*
 * Shows the daily tasks as rows and the scroll debris as a count against the need, both read
 * afresh from the handlers at each refresh. Button clicks go to the assistant's handler and change
 * nothing here; the view catches up when an event from a handler calls a refresh. Each row keeps a
 * copy of its task and shows one of three states, worked out from the progress.
 */
#include "game/quests/view/ScreenAssistant.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerAssistant& assistant() {
    return *HandlerAssistant::getInstance();
}

} // namespace

bool PanelAssistantItem::postAttachedFromXml() {
    m_PicDone = bind<Picture>("m_PicDone");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDes = bind<RichLabel>("m_LblDes");
    m_LblCount = bind<RichLabel>("m_LblCount");
    m_LblExp = bind<RichLabel>("m_PanelReward/m_LblExp");
    m_LblFragment = bind<RichLabel>("m_PanelReward/m_LblFragment");
    m_BtnGo = bindButton("m_BtnGo", &PanelAssistantItem::onBtnGoClick);
    m_BtnClaim = bindButton("m_BtnClaim", &PanelAssistantItem::onBtnClaimClick);
    return true;
}

void PanelAssistantItem::setItemInfo(const DAILYTASK_tag& task) {
    // The copy lets the buttons send the task's id later, when the caller's record may have
    // changed or gone.
    m_task = task;
    m_LblName->setText(task.m_strTaskName);
    m_LblDes->setText(formatText(task.m_strTaskDesc, task.m_sTarget));
    // Negative progress stands for a reward already taken, so the claimed state is the starting
    // value and the count is left blank. With a target of 3, progress 2 shows "2/3" and the way
    // there, 3 shows "3/3" and the claim, and -1 shows the done mark.
    DailyTaskItemState state = DAILYTASK_ITEM_CLAIMED;
    if (task.m_sProgress >= 0) {
        m_LblCount->setText(formatText("#0/#1", task.m_sProgress, task.m_sTarget));
        // Only progress at the target offers the claim; a single update may carry it beyond.
        state = task.m_sProgress == task.m_sTarget ? DAILYTASK_ITEM_DONE : DAILYTASK_ITEM_DOING;
    } else {
        m_LblCount->setText({});
    }
    setItemState(state);
    m_LblExp->setText(formatText("X#0", task.m_iExp));
    m_LblFragment->setText(formatText("X#0", task.m_iFragment));
}

void PanelAssistantItem::setItemState(DailyTaskItemState state) {
    // A number outside the three states leaves the row as it was. Within them exactly one of the
    // mark and the two buttons is visible, so a reused row carries nothing over from its last
    // task.
    if (state < DAILYTASK_ITEM_DOING || state > DAILYTASK_ITEM_CLAIMED)
        return;
    m_PicDone->setVisible(state == DAILYTASK_ITEM_CLAIMED);
    m_BtnClaim->setVisible(state == DAILYTASK_ITEM_DONE);
    m_BtnGo->setVisible(state == DAILYTASK_ITEM_DOING);
}

void PanelAssistantItem::onBtnGoClick() {
    assistant().onTaskItemClick(m_task.m_iTaskId);
}

void PanelAssistantItem::onBtnClaimClick() {
    assistant().getDailyTaskExchange(m_task.m_iTaskId);
}

bool PanelAssistant::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("PANEL_ASSISTANT_TITLE");
    m_LblCount = bind<RichLabel>("m_Panel0/m_LblCount");
    m_BtnClaim = bindButton("m_Panel0/m_BtnClaim", &PanelAssistant::onBtnClaim);
    m_rows.bind(*this, "m_List/m_PanelTemplateItem");
    HandlerAssistant& tasks = assistant();
    m_handlerEvents.listen(tasks, DailyTaskEvent::DAILYTASK_REFRESH, &PanelAssistant::refreshUi);
    m_handlerEvents.listen(tasks, DailyTaskEvent::SCROLL_GET, &PanelAssistant::refreshScroll);
    m_handlerEvents.listen(*HandlerSocial::getInstance(), HandlerSocialEvent::FRIEND_UPDATE_CONFIG,
                           &PanelAssistant::refreshUi);
    listenToModes(m_handlerEvents);
    return true;
}

void PanelAssistant::onPreEnterScreen() {
    // Role updates are followed through whileShown(), apart from the lasting registrations in
    // m_handlerEvents. The refreshes below bring in whatever changed before the screen was
    // entered.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelAssistant::refreshUi);
    bind<List>("m_List")->setScrollPosition(0, 0, 0);
    refreshScroll();
    refreshUi();
}

void PanelAssistant::refreshScroll() {
    const int have = HandlerRole::getInstance()->getProfile().assistantDebris;
    const int need = assistant().getNeedFragments();
    // With 3 of 10 debris the first number has no colour of its own; from 10 on it turns green.
    // The caption is escaped since it is joined to colour markup in one string.
    m_LblCount->setText(
        StringUtilEx::formatFontColor(escapeMarkup(tr("PANEL_ASSISTANT_HAVE_DEBRIS")), "cs_title_color_01") +
        (have < need ? std::to_string(have) : StringUtilEx::formatFontColor(have, "cs_GreenTxt")) + "/" +
        StringUtilEx::formatFontColor(need, "cs_yellowTxt02"));
}

void PanelAssistant::onBtnClaim() {
    const int have = HandlerRole::getInstance()->getProfile().assistantDebris;
    // The same comparison as the green count, made again at the click with current numbers. Too
    // few debris give a notice and no request.
    if (have >= assistant().getNeedFragments())
        return assistant().exchangeScroll();
    notice("PANEL_ASSISTANT_NOT_ENOUGH_SHADE");
}

void PanelAssistant::refreshUi() {
    // Each event that leads here renews the debris count along with the rows.
    refreshScroll();
    const HandlerAssistant& tasks = assistant();
    std::vector<const DAILYTASK_tag*> shown;
    // The order of the three lists is the order of the rows. An id without a record, or one that
    // the handler says cannot show, gets no row.
    for (const auto* list : {&tasks.getFinished(), &tasks.getUnfinished(), &tasks.getClaimed()}) {
        for (const E_DailyTaskType id : *list) {
            const DAILYTASK_tag* task = tasks.getDailyTaskInfo(id);
            if (task && tasks.itemCanShow(id))
                shown.push_back(task);
        }
    }
    // The pointers lead into the handler's records and serve only for this call, as each row
    // copies its task.
    m_rows.show(shown, [](PanelAssistantItem& row, const DAILYTASK_tag* task) { row.setItemInfo(*task); });
}

} // namespace qf
