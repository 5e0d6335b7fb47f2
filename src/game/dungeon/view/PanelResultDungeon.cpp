/*
 * Shows, line by line, which conditions a dungeon fight met, taking the values and the race and
 * area from HandlerDungeon. If the fight's answer is already there, setupUi() draws at once;
 * otherwise it puts up a waiting prompt and listens for the result event, which leads to the same
 * showResult(). That takes down the prompt and the listener before drawing.
 */
#include "game/dungeon/view/PanelResultDungeon.h"

#include "base/StringBuilder.h"
#include "game/common/model/Prompts.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/RaceDungeon.h"

#include <utility>

namespace qf {

bool PanelConditionItem::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_PicWin = bind<Picture>("m_PicWin");
    m_PicLose = bind<Picture>("m_PicLose");
    return true;
}

void PanelConditionItem::setupUi(const std::string& text, int value) {
    m_PicLose->setVisible(value == 0);
    m_PicWin->setVisible(value == 1);
    m_RichLabel->setText(text);
}

bool PanelResultDungeon::postAttachedFromXml() {
    bindEach(m_lines, "m_PanelCondition#0", 0);
    return true;
}

void PanelResultDungeon::setupUi() {
    HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    // An answer with no results, or none that could be read, has come all the same: nothing more will.
    if (dungeon.m_bFightAnswered)
        return showResult();
    // Dropping an earlier registration first keeps a second call from listening twice.
    dungeon.unregisterEvent(this);
    if (!m_isWaiting)
        m_isWaiting =
            Prompts::get().showWaiting({.message = formatText("waiting for message id = #0", MsgRaceFightResult::ID)});
    dungeon.registerEvent(HandlerDungeonEvent::DUNGEON_AREA_FIGHT_RESULT, this, &PanelResultDungeon::showResult);
}

void PanelResultDungeon::showResult() {
    HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    // The flag pairs hideWaiting() with this panel's own showWaiting(); when the answer was there
    // from the start, nothing is hidden.
    if (std::exchange(m_isWaiting, false))
        Prompts::get().hideWaiting();
    dungeon.unregisterEvent(this);
    std::vector<std::string> texts;
    dungeon.formatConditionDesc(dungeon.m_iFightRace, dungeon.m_iFightArea, dungeon.m_vecFightResults, texts);
    setupUi(dungeon.m_vecFightResults, texts);
}

void PanelResultDungeon::setupUi(const std::vector<int>& values, const std::vector<std::string>& texts) {
    for (size_t index = 0; index < m_lines.size(); ++index) {
        // A line needs both a text and a value: with 3 texts and 2 values the third line is
        // hidden.
        const bool shown = index < texts.size() && index < values.size();
        m_lines[index]->setVisible(shown);
        if (shown)
            m_lines[index]->setupUi(texts[index], values[index]);
    }
}

} // namespace qf
