/*
 * Presents the random event that HandlerAssistant holds in two ways: a queued box that announces
 * it, and a small picture that shows the time left beside a price. Both ask isReachable first, so
 * an event for a closed feature appears in neither. The box reads the event once, when setupUi
 * fills its texts, and animates its effects from onShow to onClose. The picture listens for
 * RANDOM_EVENT and works out its state again each time.
 */
#include "game/quests/view/MsgBoxGetRandomEvent.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/quests/model/HandlerAssistant.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using enum ERandomEventType;

constexpr int64_t kSecondsAnHour = 3600;
/// Ten seconds past an hour already count as the next one.
constexpr int64_t kHourRounding = kSecondsAnHour - 10;

struct EventTexts {
    ERandomEventType kind;
    const char* title;
    const char* description;
};

// The translation keys for each kind. setupUi looks the kind up here, and one without a row would
// leave the box with an empty title and description, so a new kind needs its row.
constexpr EventTexts kEventTexts[] = {
    {RANDOM_EVENT_RECHARGE, "DAILY_TASK_RANDOM_EVENT_C_RECHARGE_TAG", "DAILY_TASK_RANDOM_EVENT_C_RECHARGE_DESC"},
    {RANDOM_EVENT_BUY_CARD, "DAILY_TASK_RANDOM_EVENT_C_BUY_CARD_TAG", "DAILY_TASK_RANDOM_EVENT_C_BUY_CARD_DESC"},
    {RANDOM_EVENT_GAMBLE, "DAILY_TASK_RANDOM_EVENT_C_GAMBLE_TAG", "DAILY_TASK_RANDOM_EVENT_C_GAMBLE_DESC"},
    {RANDOM_EVENT_MATERIAL_FLOP, "DAILY_TASK_RANDOM_EVENT_C_MATERIAL_FLOP_TAG",
     "DAILY_TASK_RANDOM_EVENT_C_MATERIAL_FLOP_DESC"},
    {RANDOM_EVENT_MINE, "DAILY_TASK_RANDOM_EVENT_C_MINE_TAG", "DAILY_TASK_RANDOM_EVENT_C_MINE_DESC"},
};

HandlerAssistant& assistant() {
    return *HandlerAssistant::getInstance();
}

} // namespace

// With 3609 seconds the sum is 7199 and the result 1; with 3610 it is 7200 and the result 2. Zero
// and negative values come back unchanged.
int64_t MsgBoxGetRandomEvent::hoursLeft(int64_t seconds) {
    return seconds > 0 ? (seconds + kHourRounding) / kSecondsAnHour : seconds;
}

// The two listed kinds need both the feature switch and the function lock to be open. The rest
// count as reachable, RANDOM_EVENT_NONE among them, so a true result does not say that an event is
// running.
bool MsgBoxGetRandomEvent::isReachable(ERandomEventType kind) {
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    switch (kind) {
    case RANDOM_EVENT_MATERIAL_FLOP: return isFeatureOn(Feature::Equip) && locks.isOpen(E_FUNCTION_ID::Materia);
    case RANDOM_EVENT_MINE: return isFeatureOn(Feature::Ore) && locks.isOpen(E_FUNCTION_ID::Mine);
    default: return true;
    }
}

bool MsgBoxGetRandomEvent::postAttachedFromXml() {
    m_LblRandomEventTitle = bind<RichLabel>("m_LblRandomEventTitle");
    m_LblRandomEventDesc = bind<RichLabel>("m_LblRandomEventDesc");
    m_PictureRandomEvent = bind<Picture>("m_PictureRandomEvent");
    m_DrawnbuffEffect = bind<Panel>("m_DrawnbuffEffect");
    m_PicCardEffect0 = bind<Picture>("m_DrawnbuffEffect/m_PicCardEffect0");
    m_PicCardEffect1 = bind<Picture>("m_DrawnbuffEffect/m_PicCardEffect1");
    return true;
}

void MsgBoxGetRandomEvent::setupUi() {
    const HandlerAssistant& event = assistant();
    const ERandomEventType kind = event.getRandomEventType();
    if (!isReachable(kind))
        return;
    const int64_t hours = hoursLeft(event.getRandomEventTime());
    const int32_t percent = event.getRandomEventDiscount(kind);
    const int32_t value = event.getRandomEventValue();
    std::string title;
    std::string description;
    for (const EventTexts& texts : kEventTexts) {
        if (texts.kind != kind)
            continue;
        // A recharge event gives a bonus percent; the others take a percent of the price, so the title says the rest.
        title = tr(texts.title, kind == RANDOM_EVENT_RECHARGE ? percent : HandlerAssistant::kFullPrice - percent);
        // The description gets the percent as the handler gives it for each kind, unlike the
        // title, which may get the remainder.
        description = tr(texts.description, hours, value, percent);
    }
    m_LblRandomEventTitle->setText(title);
    m_LblRandomEventDesc->setText(description);
    showQueued(BoxType::RandomEvent);
}

// One list serves both onShow and onClose, so an effect added here is started and also removed
// again.
std::vector<IWindow*> MsgBoxGetRandomEvent::effects() const {
    return {m_DrawnbuffEffect, m_PicCardEffect0, m_PicCardEffect1, m_PictureRandomEvent};
}

void MsgBoxGetRandomEvent::onShow() {
    for (IWindow* window : effects())
        ActionMgr::getInstance()->runWindowAction(window);
}

void MsgBoxGetRandomEvent::onClose() {
    for (IWindow* window : effects())
        ActionMgr::getInstance()->removeActionByWindow(window);
}

void MsgBoxGetRandomEvent::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    closeModal();
}

bool PictureRandomEvent::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    // Neither the mark nor its label takes touches, as it only decorates the place where the
    // layout puts it.
    setTouchable(false);
    m_RichLabel->setTouchable(false);
    // The number from the layout becomes the kind that setupUi compares with the running event;
    // while the two differ, the mark stays hidden.
    m_kind = ERandomEventType{getAttributes().getInt("flag")};
    setupUi();
    return true;
}

void PictureRandomEvent::setFlag(ERandomEventType kind) {
    m_kind = kind;
    setupUi();
}

// Runs when the layout is attached, when the kind changes and at each RANDOM_EVENT. The time is
// read only at these moments, so the label moves on when the handler sends the event, not by a
// timer of its own.
void PictureRandomEvent::setupUi() {
    HandlerAssistant& event = assistant();
    // One registration, which ends with the picture.
    m_events.clear();
    m_events.listen(event, DailyTaskEvent::RANDOM_EVENT, &PictureRandomEvent::setupUi);
    const int64_t seconds = event.getRandomEventTime();
    // A positive time is tested as well as the kind, since an event that has run out may leave its
    // kind behind.
    const bool isShown =
        seconds > 0 && m_kind == event.getRandomEventType() && MsgBoxGetRandomEvent::isReachable(m_kind);
    setVisible(isShown);
    if (isShown)
        m_RichLabel->setText(TimeUtil::getTimeDurationStringHMS(seconds));
}

} // namespace qf
