/*
 * Draws one row of the dungeon list for a race and area. setupUi stores the pair and derives the
 * row's look from the area's state, showing either the fight button or the lock button. A tap then
 * works from the stored pair, opening the chest box for a fight or asking for the state again to
 * explain the lock.
 */
#include "game/dungeon/view/PanelDungeonItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/dungeon/view/MsgBoxDungeonChest.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr Vector4 kOpenColor{1, 1, 1, 1};

struct StateLook {
    bool mayFight = false;
    std::string_view statusKey;
};

// A passed area stays open to another fight, as a ready one is; a state not named here looks
// closed.
StateLook lookOf(HandlerDungeon::AreaState state) {
    switch (state) {
    case HandlerDungeon::Ready: return {true, "DUNGEON_CHEST_READY"};
    case HandlerDungeon::Passed: return {true, "DUNGEON_CHEST_PASS"};
    case HandlerDungeon::Locked: return {false, "DUNGEON_CHEST_LOCK"};
    default: return {false, "DUNGEON_CHEST_CLOSE"};
    }
}

/// Why a row without a fight is shut; nothing for one that may be fought.
std::string_view lockReason(HandlerDungeon::AreaState state) {
    switch (state) {
    case HandlerDungeon::Closed: return "DUNGEON_CHEST_CLOSE_TIP";
    case HandlerDungeon::Locked: return "DUNGEON_CHEST_PLEASE_OPEN_PREV";
    default: return {};
    }
}

} // namespace

bool PanelDungeonItem::postAttachedFromXml() {
    m_BtnLock = bindButton("m_BtnLock", &PanelDungeonItem::onBtnLockClicked);
    m_BtnFight = bindButton("m_BtnFight", &PanelDungeonItem::onBtnFightClicked);
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_PictureIcon = bind<Picture>("m_PictureIcon");
    m_BtnLock->setVisible(false);
    // Taken before setupUi first tints the row, this keeps the layout's own colour, which shut
    // rows return to.
    m_color = getColorScale();
    m_PictureIcon->setPieceInfo("null");
    return true;
}

void PanelDungeonItem::setupUi(int race, int area) {
    m_race = race;
    m_area = area;
    const HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    const DungeonConfig::DUNGEON_AREA_tag* found = dungeon.getDungeonArea(race, area);
    if (!found)
        return;
    // The label reads markup, so the name is escaped to appear literally.
    m_LblTitle->setText(escapeMarkup(found->name));
    m_PictureIcon->setPieceInfo(found->icon);
    const StateLook look = lookOf(dungeon.getDungeonAreaState(race, area));
    m_BtnFight->setVisible(look.mayFight);
    m_BtnLock->setVisible(!look.mayFight);
    m_LblStatus->setText(tr(look.statusKey));
    setColorScale(look.mayFight ? kOpenColor : m_color);
}

void PanelDungeonItem::onBtnFightClicked() {
    MsgBoxDungeonChest* box = MsgBoxDungeonChest::getInstance();
    box->setupUi(m_race, m_area);
    box->showModal();
}

void PanelDungeonItem::onBtnLockClicked() {
    // The state may have changed since the row was drawn; if the area is open by now there is no
    // reason to give, and the tap does nothing.
    const HandlerDungeon::AreaState state = HandlerDungeon::getInstance()->getDungeonAreaState(m_race, m_area);
    const std::string_view key = lockReason(state);
    if (key.empty())
        return;
    // The reason alone, under no title, with one button to take note of it.
    ask({.message = tr(key), .title = {}, .buttons = MsgBoxEvent::Yes, .yesText = Question::STR_CONFIRM});
}

} // namespace qf
