/*
 * Reads a tutorial script from XML into an ordered list of steps, and later undoes what those
 * steps left in force. Loading hands each child of the root to the parser found under its tag; the
 * game-state step is the one kind this code knows by type, because the release must look at its
 * operation. The release works from the step list, so the list must still be filled when it runs.
 */
#include "game/tutorial/model/TutorialInfo.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/tutorial/model/TutorialElementGameState.h"
#include "game/tutorial/model/TutorialElementParserMgr.h"
#include "gui/core/UiSystem.h"

#include <tinyxml.h>

#include <algorithm>

namespace qf {

TutorialInfo::~TutorialInfo() {
    // The release reads the steps, so it has to come before the list is emptied.
    releaseLocks();
    m_elements.clear();
}

bool TutorialInfo::loadFromFile(std::string_view path) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logError("read file failed %s", std::string(path).c_str());
        return false;
    }
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, text);
    if (!root) {
        logError("parse file failed %s", std::string(path).c_str());
        return false;
    }
    const char* name = root->Attribute("name");
    if (!name)
        return false;

    // Members are written only from here on, so a failed load leaves the script as it was.
    m_name = name;
    XmlUtil::readWholeAttribute(*root, "id", m_id);
    int32_t trigger = 0;
    XmlUtil::readWholeAttribute(*root, "trigger", trigger);
    m_trigger = trigger != 0;
    XmlUtil::readWholeAttribute(*root, "id_dependency", m_idDependency);

    const TutorialElementParserMgr& parsers = *TutorialElementParserMgr::getInstance();
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // A child with no parser, or whose parser returns null, is dropped and the load still
        // succeeds. Indexes count kept steps: if the second of three children is dropped, the
        // third is found at index 1.
        if (const ITutorialElementParser* parser = parsers.findParser(child->Value()))
            if (auto element = parser->fromXml(*child))
                m_elements.push_back(std::move(element));
    }
    return true;
}

ITutorialElement* TutorialInfo::getElementFromIndex(int index) const {
    if (index < 0 || index >= getElementCount())
        return nullptr;
    return m_elements[static_cast<size_t>(index)].get();
}

/// A script that ends early, when it is skipped or broken off, may have paused or held the battle and never
/// reached the step that lets it go: what its played steps left in force is undone. A script that played every
/// step leaves the battle as its steps left it.
void TutorialInfo::releaseLocks() {
    // The flag is set before any work, so the destructor's call after an explicit release returns
    // here and cannot undo a state set since by someone else.
    if (std::exchange(m_hasReleased, true))
        return;
    for (const auto& element : m_elements)
        element->stop();
    UiSystem::getInstance()->setSystemState(SYSTEM_STATE_TOUCH_DISABLED | SYSTEM_STATE_NO_DRAG, false);
    // This also holds for an empty list, so a script without steps never touches the battle.
    if (std::ranges::all_of(m_elements, [](const auto& element) { return element->hasPlayed(); }))
        return;

    using Op = TutorialElementGameState::GAME_STATE_OP;
    // The last played operation of each pair wins, in list order: pause, resume, pause ends with
    // leftPaused true, while hold, release ends with leftHeld false. The pairs are tracked apart
    // because each is undone by its own call.
    bool leftPaused = false;
    bool leftHeld = false;
    for (const auto& element : m_elements) {
        const auto* state = dynamic_cast<const TutorialElementGameState*>(element.get());
        if (!state || !state->hasPlayed())
            continue;
        if (state->op == Op::PauseCombat || state->op == Op::ResumeCombat)
            leftPaused = state->op == Op::PauseCombat;
        if (state->op == Op::HoldCombat || state->op == Op::ReleaseCombat)
            leftHeld = state->op == Op::HoldCombat;
    }
    HandlerCombat& combat = *HandlerCombat::getInstance();
    if (leftPaused)
        combat.pauseCombat(false);
    if (leftHeld)
        combat.setCombatState(HandlerCombat::HeldByTutorial, false);
}

} // namespace qf
