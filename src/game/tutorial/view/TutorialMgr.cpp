/*
 * Keeps the list of tutorials, accepts requests to start them, plays their scripts and records
 * what is completed. An accepted request sets the pending name and dispatches an event; its
 * handler loads the script, and nextElement then plays steps until one keeps running. Each step's
 * end comes back to nextElement, and when no step is left onTutorialEnd records the result, drops
 * the script and lets the box queue move on. The element index stands one past the step being
 * played, which several methods rely on. The list must be read by initialize first, as a name that
 * is not in it is refused.
 */
#include "game/tutorial/view/TutorialMgr.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "game/tutorial/model/HandlerTutorial.h"
#include "game/tutorial/model/TutorialElementParserMgr.h"
#include "game/tutorial/model/TutorialInfo.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "game/tutorial/view/TutorialCombatTriggers.h"
#include "game/tutorial/view/TutorialElementConversation.h"
#include "game/tutorial/view/TutorialElementMask.h"
#include "gui/core/SystemEvent.h"
#include "gui/core/UiSystem.h"
#include "platform/settings/Cache.h"

#include <tinyxml.h>

#include <climits>

namespace qf {
namespace {

constexpr size_t kIdBytes = sizeof(int32_t);

// Writes the lowest byte first, whatever the byte order of the machine: 1072 is 0x430 and becomes
// 30 04 00 00 in hexadecimal.
void appendId(Bytes& bytes, int32_t id) {
    const auto value = static_cast<uint32_t>(id);
    for (size_t byte = 0; byte < kIdBytes; ++byte)
        bytes.push_back(static_cast<uint8_t>(value >> (CHAR_BIT * byte)));
}

// The index counts ids, not bytes, so index 2 reads bytes 8 to 11. There is no bounds check: the
// caller must know that the whole id is present.
int32_t readId(const Bytes& bytes, size_t index) {
    uint32_t value = 0;
    for (size_t byte = 0; byte < kIdBytes; ++byte)
        value |= static_cast<uint32_t>(bytes[index * kIdBytes + byte]) << (CHAR_BIT * byte);
    return static_cast<int32_t>(value);
}

/// 0 when absent or no whole number.
int32_t readInt(const TiXmlElement& xml, const char* name) {
    int32_t value = 0;
    XmlUtil::readWholeAttribute(xml, name, value);
    return value;
}

} // namespace

TutorialMgr* TutorialMgr::getInstance() {
    static auto* instance = new TutorialMgr;
    return instance;
}

TutorialMgr::TutorialMgr() : m_combatTriggers(std::make_unique<TutorialCombatTriggers>()) {}

TutorialMgr::~TutorialMgr() = default;

// The list

void TutorialMgr::connectStepWindows() {
    // The parser belongs to the model and these steps to the view, so it makes them through hooks.
    // They have to be set before a script with such steps is loaded.
    TutorialElementParserMgr::Hooks& steps = TutorialElementParserMgr::getInstance()->hooks;
    steps.makeConversation = [](const TutorialConversationData& data) {
        return std::make_unique<TutorialElementConversation>(data);
    };
    steps.makeMask = [](const TutorialMaskData& data) { return std::make_unique<TutorialElementMask>(data); };
}

// A list that cannot be read leaves no handler registered and the combat triggers not started.
bool TutorialMgr::initialize() {
    if (!readList())
        return false;
    HandlerTutorial& progress = *HandlerTutorial::getInstance();
    progress.registerEvent(HandlerTutorialEvent::TUTORIAL_LIST_UPDATE, this, &TutorialMgr::onTutorialListUpdate);
    progress.registerEvent(HandlerTutorialEvent::TUTORIAL_UPDATE, this, &TutorialMgr::onTutorialUpdate);
    // The manager listens to its own event, which separates accepting a request from starting its
    // script.
    registerEvent(TutorialMgrEvent::REQUEST_TRIGGER_TUTORIAL, this, &TutorialMgr::onRealTriggerTutorial);
    m_combatTriggers->start();
    return true;
}

bool TutorialMgr::readList() {
    m_tutorials.clear();
    m_names.clear();
    std::string text;
    TiXmlDocument document;
    const TiXmlElement* root = IFileUtil::getInstance()->readFileIntoString(text, kListPath)
                                   ? XmlUtil::parse(document, text, kListPath)
                                   : nullptr;
    if (!root) {
        logError("cannot read the tutorials from %s", kListPath);
        return false;
    }

    // Gathered apart from the items, because a tutorial may name a dependency that comes later in
    // the list.
    std::map<int32_t, std::vector<int32_t>> dependents;
    for (const TiXmlElement* entry = root->FirstChildElement("Tutorial"); entry;
         entry = entry->NextSiblingElement("Tutorial")) {
        const char* name = entry->Attribute("name");
        if (!name)
            continue;
        // The mere presence of the trigger attribute makes a tutorial repeatable; its value is not
        // looked at.
        TUTORIAL_ITEM_tag item{.name = name,
                               .id = readInt(*entry, "id"),
                               .repeatable = entry->Attribute("trigger") != nullptr,
                               .id_dependency = readInt(*entry, "id_dependency")};
        // Has to come before the item is moved into the map below. When an id or a name occurs
        // twice, the first entry stays.
        m_names.try_emplace(item.id, item.name);
        if (item.id_dependency > 0)
            dependents[item.id_dependency].push_back(item.id);
        m_tutorials.try_emplace(item.name, std::move(item));
    }
    // If tutorials 5 and 7 both depend on 3, item 3 receives the dependents 5 and 7. Ids that wait
    // for a tutorial absent from the list are dropped.
    for (auto& [dependency, ids] : dependents) {
        const auto name = m_names.find(dependency);
        const auto item = name != m_names.end() ? m_tutorials.find(name->second) : m_tutorials.end();
        if (item != m_tutorials.end())
            item->second.dependents = std::move(ids);
    }
    return true;
}

// Empties the list as well, so requests are refused until initialize has run again.
void TutorialMgr::terminate() {
    m_combatTriggers->stop();
    HandlerTutorial::getInstance()->unregisterEvent(this);
    unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this);
    m_current.reset();
    m_endedScripts.clear();
    m_tutorials.clear();
    m_names.clear();
    m_pendingName.clear();
    m_elementIndex = 0;
    m_skip = false;
    m_isEnding = m_isPlaying = m_hasPlayedToEnd = false;
}

void TutorialMgr::reset() {
    resetOverlays();
    // A start already on its way no longer matches the pending name, so onRealTriggerTutorial
    // turns it away.
    m_pendingName.clear();
    dropScript();
    m_elementIndex = 0;
    m_isEnding = false;
    for (auto& [name, item] : m_tutorials)
        item.complete = false;
}

// Triggering

bool TutorialMgr::triggerTutorial(std::string_view name) {
    // With no battle, or one that is over, the request waits its turn among the boxes; in the
    // player's own fight it is tried at once; in any other fight it is dropped. True therefore
    // does not promise that the tutorial will play, as doTriggerTutorial may still refuse it when
    // its turn comes.
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const CombatData* battle = combat.getCombatData();
    if (!battle || battle->checkCombatState(CombatData::Over)) {
        // The callback runs later, when the caller's string_view may no longer be valid, so it
        // keeps a string of its own.
        MsgboxMgr::getInstance()->pushMsgbox(BoxType::Tutorial, *this,
                                             [this, name = std::string(name)] { return doTriggerTutorial(name); });
        return true;
    }
    // A tutorial in a battle must not wait for the battle to end.
    if (combat.isOwnFight())
        return doTriggerTutorial(std::string(name));
    return true;
}

bool TutorialMgr::doTriggerTutorial(const std::string& name) {
    if (m_skip)
        return false;
    const auto item = m_tutorials.find(name);
    if (item == m_tutorials.end())
        return false;
    // The pending name stays set while its script plays, so a second request for the running
    // tutorial is refused here too.
    if (name == m_pendingName) {
        logError("duplicate request tutorial: %s", m_pendingName.c_str());
        return false;
    }
    if (item->second.complete && !item->second.repeatable)
        return false;

    logInfo("request tutorial %s", name.c_str());
    // Replaces an earlier request that has not started yet: the last one accepted wins.
    m_pendingName = name;
    dispatchEvent(TutorialMgrEvent::REQUEST_TRIGGER_TUTORIAL, {.name = name});
    return true;
}

void TutorialMgr::onRealTriggerTutorial(TutorialMgrEvent& event) {
    // Another request accepted in the same frame, or a restart, has taken its place before it began: the start
    // belongs to the one that is pending now, which has a start of its own on the way.
    if (event.name != m_pendingName) {
        logInfo("tutorial %s gave way before it began", event.name.c_str());
        return;
    }
    logInfo("trigger tutorial %s", m_pendingName.c_str());
    resetOverlays();
    if (m_current) {
        // The index already names the step after the current one, so a tutorial broken off during
        // its last step is not logged as broken.
        if (m_current->getElementFromIndex(m_elementIndex))
            logError("break tutorial: %s break by %s", m_current->getName().c_str(), m_pendingName.c_str());
        dropScript();
    }
    m_elementIndex = 0;
    m_isEnding = false;

    // For the pending name map_enter_3 the path is tutorial/map_enter_3.tur.
    const std::string path = formatText(kScriptPath, m_pendingName);
    auto script = std::make_unique<TutorialInfo>();
    // On failure the name is cleared so that the tutorial can be asked for again, and the queue is
    // released because no script will run to its end and do it.
    if (!script->loadFromFile(path)) {
        logError("load tutorial file failed %s", path.c_str());
        m_pendingName.clear();
        releaseQueue();
        return;
    }
    m_current = std::move(script);
    nextElement();
}

// Playing

bool TutorialMgr::nextElement() {
    if (m_isPlaying) {
        // The step has ended inside its own play: the loop below goes on with the next one.
        m_hasPlayedToEnd = true;
        return true;
    }
    // A loop instead of recursion: steps that end inside their own play, or do not run at all, are
    // passed one after another without the stack growing.
    while (m_current) {
        ITutorialElement* element = m_isEnding ? nullptr : m_current->getElementFromIndex(m_elementIndex);
        if (!element) {
            onTutorialEnd();
            return false;
        }
        // Advanced before play, so that end and isTutorialRunning find the running step at index -
        // 1 even while play is on the stack.
        ++m_elementIndex;
        logInfo("play element name:%s, id:%d, idx:%d.", m_current->getName().c_str(), m_current->getId(),
                m_elementIndex);

        // Remembered to tell whether play has dropped or replaced the script. A dropped script
        // stays in m_endedScripts until the next update, so a new one cannot turn up at the same
        // address meanwhile.
        const TutorialInfo* script = m_current.get();
        m_isPlaying = true;
        m_hasPlayedToEnd = false;
        const bool isRunning = element->play({this, &TutorialMgr::onElementPlayingEnd});
        m_isPlaying = false;
        // The index no longer belongs to the script this loop was playing, so the loop must not go
        // on with it.
        if (m_current.get() != script)
            return m_current != nullptr;
        if (isRunning && !m_hasPlayedToEnd)
            return true;
    }
    return false;
}

void TutorialMgr::onElementPlayingEnd(TutorialElementEvent& /*event*/) {
    nextElement();
}

// Completion is recorded only for a listed tutorial whose dependency is met. The script is dropped
// and the box queue released in either case, or the boxes behind it would keep waiting.
void TutorialMgr::onTutorialEnd() {
    if (!m_current)
        return;
    const int32_t id = m_current->getId();
    TUTORIAL_ITEM_tag item;
    if (getTutorial(id, item)) {
        const int32_t dependency = item.id_dependency;
        const bool isDependencyMet = dependency == 0 || (getTutorial(dependency, item) && item.complete);
        if (isDependencyMet) {
            if (id == kHostReportedTutorialId)
                HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::TutorialEnded, 0, {}, 0);
            markComplete(id);
            // Another request may have been accepted while this script was playing; its name must
            // survive for its own start.
            if (m_pendingName == m_current->getName())
                m_pendingName.clear();
            for (const int32_t dependent : item.dependents)
                markComplete(dependent);
        }
    }
    dropScript();
    m_isEnding = false;
    if (PanelTutorial* panel = PanelTutorial::findInstance())
        panel->reset();
    releaseQueue();
}

// The server is told even when the id is not in the local list, since the result of setComplete is
// not looked at.
void TutorialMgr::markComplete(int32_t id) {
    setComplete(id);
    HandlerTutorial::getInstance()->requestTutorialComplete(id);
}

void TutorialMgr::end() {
    if (!m_current || m_elementIndex <= 0)
        return;
    logInfo("end tutorial name:%s, id:%d, idx:%d.", m_current->getName().c_str(), m_current->getId(), m_elementIndex);
    // Once skipped, the tutorial has no step left to end, whether or not its last one has finished by itself.
    ITutorialElement* element = m_isEnding ? nullptr : m_current->getElementFromIndex(m_elementIndex - 1);
    if (!element)
        return;
    // Set before the step is told to end, because its end can call nextElement at once, which must
    // then find no further step. A step that is neither mask nor conversation gets no order here;
    // the script ends when that step finishes by itself.
    m_isEnding = true;
    if (auto* mask = dynamic_cast<TutorialElementMask*>(element))
        mask->end();
    else if (dynamic_cast<TutorialElementConversation*>(element))
        if (PanelTutorial* panel = PanelTutorial::findInstance())
            panel->notifyEnd();
}

bool TutorialMgr::isTutorialRunning() const {
    return m_current && !m_isEnding && m_elementIndex > 0 && m_current->getElementFromIndex(m_elementIndex - 1);
}

// The box manager moves on only for the owner of the box on show, so this never retires another module's box.
void TutorialMgr::releaseQueue() {
    MsgboxMgr::getInstance()->next(*this);
}

void TutorialMgr::resetOverlays() const {
    if (PanelTutorial* panel = PanelTutorial::findInstance())
        panel->reset();
    MaskMgr::getInstance()->reset();
}

void TutorialMgr::dropScript() {
    if (!m_current)
        return;
    // Locks are given up now and do not wait for the script to be destroyed at the next update.
    m_current->releaseLocks();
    m_endedScripts.push_back(std::move(m_current));
    // Unscheduling first leaves one call on the schedule when several scripts are dropped before
    // the next update.
    UiSystem::getInstance()->unscheduleUpdate(this, &TutorialMgr::onFreeScripts);
    UiSystem::getInstance()->scheduleUpdate(0, this, &TutorialMgr::onFreeScripts, 1);
}

void TutorialMgr::onFreeScripts(SystemEvent& /*event*/) {
    m_endedScripts.clear();
}

// Completion

bool TutorialMgr::setComplete(int32_t id) {
    const auto item = m_tutorials.find(getTutorialName(id));
    if (item == m_tutorials.end())
        return false;
    item->second.complete = true;
    logInfo("complete tutorial %s", item->first.c_str());
    return true;
}

std::string TutorialMgr::getTutorialName(int32_t id) const {
    const auto name = m_names.find(id);
    return name != m_names.end() ? name->second : std::string();
}

int32_t TutorialMgr::getTutorialId(std::string_view name) const {
    const auto item = m_tutorials.find(name);
    return item != m_tutorials.end() ? item->second.id : 0;
}

// Copies the record out, so changes to the copy do not reach the list. When false is returned the
// caller's item is left untouched.
bool TutorialMgr::getTutorial(int32_t id, TUTORIAL_ITEM_tag& item) const {
    const auto name = m_names.find(id);
    if (name == m_names.end())
        return false;
    const auto found = m_tutorials.find(name->second);
    if (found == m_tutorials.end())
        return false;
    item = found->second;
    return true;
}

// Only adds completions: a tutorial absent from the event keeps its mark.
void TutorialMgr::onTutorialListUpdate(HandlerTutorialEvent& event) {
    for (const int id : event.courseIds)
        setComplete(id);
}

void TutorialMgr::onTutorialUpdate(HandlerTutorialEvent& event) {
    setComplete(event.courseId);
}

// The stored data is a count followed by that many ids, four bytes each. With 3 and 1072 completed
// it holds 2, 3 and 1072 in 12 bytes, the ids following the order of the tutorial names.
bool TutorialMgr::saveCompleteListToCache() {
    const int64_t roleId = HandlerRole::getInstance()->getPlayerId();
    if (roleId == 0)
        return false;
    Cache::setBool(formatText(kSkipKey, roleId), m_skip);
    std::vector<int32_t> completed;
    for (const auto& [name, item] : m_tutorials)
        if (item.complete)
            completed.push_back(item.id);
    Bytes counted;
    appendId(counted, static_cast<int32_t>(completed.size()));
    for (const int32_t id : completed)
        appendId(counted, id);
    Cache::setData(formatText(kCompleteListKey, roleId), counted);
    Cache::flush();
    return true;
}

bool TutorialMgr::loadCompleteListFromCache() {
    const int64_t roleId = HandlerRole::getInstance()->getPlayerId();
    if (roleId == 0)
        return false;
    // Read before the list is checked, so the skip switch is restored even when false is returned
    // for want of a list.
    m_skip = Cache::getBool(formatText(kSkipKey, roleId), false);
    const std::optional<Bytes> ids = Cache::getData(formatText(kCompleteListKey, roleId));
    // The count and at least one id. An empty list is saved as the count alone, 4 bytes, and so
    // loads as false.
    constexpr size_t kShortest = 2 * kIdBytes;
    if (!ids || ids->size() < kShortest)
        return false;
    const int32_t count = readId(*ids, 0);
    // Whole ids after the count: 14 bytes give 14 / 4 - 1 = 2, and the odd bytes are ignored. The
    // length check above keeps this from going below 1.
    const size_t stored = ids->size() / kIdBytes - 1;
    // Reads no further than the data goes: a count of 5 over 12 bytes yields 2 ids. A negative
    // count is stopped before its cast to size_t would make it huge.
    for (size_t index = 1; count > 0 && index <= std::min(static_cast<size_t>(count), stored); ++index)
        setComplete(readId(*ids, index));
    return true;
}

} // namespace qf
