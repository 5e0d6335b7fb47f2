#include "game/war/view/ScreenWarBattleJoin.h"

#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarBattleJion.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/RichLabel.h"

#include <string_view>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

struct StateLook {
    std::string_view key;
    std::string_view color;
    bool mayJoin = true;
};

constexpr std::string_view kPlain = "cs_White";

/// By zone state, from even to won by the union; any other state has no text.
constexpr StateLook kStateLooks[] = {
    {"WAR_SITUATION_SAME", kPlain},
    {"WAR_SITUATION_EMPIRE_DOMINATE", "cs_RedColor"},
    {"WAR_SITUATION_UNION_DOMINATE", "cs_title_color_01"},
    {"WAR_SITUATION_EMPIRE_WIN", kPlain, false},
    {"WAR_SITUATION_UNION_WIN", kPlain, false},
};

StateLook lookOf(int32_t state) {
    return state >= 0 && state < std::ssize(kStateLooks) ? kStateLooks[static_cast<size_t>(state)]
                                                         : StateLook{{}, kPlain};
}

/// The zones' panels, by zone number.
constexpr std::string_view kZonePanels[kBattleZones] = {"m_PanelEast", "m_PanelWest", "m_PanelNorth"};

} // namespace

bool PanelWarBattlejion::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    // The war's end takes the choice away, and with it the boxes shown for it, which would stand over the lobby.
    bindButton("m_BtnBuff", [] { MsgBoxWarBuff::getInstance()->showModalFor(ScreenId::WarBattleJoin); });
    for (int zone = 0; zone < kBattleZones; ++zone) {
        IWindow* panel = bind(kZonePanels[zone]);
        m_zones[static_cast<size_t>(zone)] = panel;
        m_states[static_cast<size_t>(zone)] = panel->bind<RichLabel>("m_LblState");
        panel->bindButton<ButtonAction>("m_BtnBattle", [this, zone] { onBtnBattle(zone); });
    }
    return true;
}

void PanelWarBattlejion::onPreEnterScreen() {
    war().requestBattleJoinInfo();
    setupUi();
}

void PanelWarBattlejion::onPostEnterScreen() {
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_ZONE_STATE, &PanelWarBattlejion::setupUi);
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_ZONE_JOIN, &PanelWarBattlejion::onBattleJoin);
    // The states may have come while the screen slid in.
    setupUi();
}

void PanelWarBattlejion::setupUi() {
    for (int zone = 0; zone < kBattleZones; ++zone) {
        const HandlerWar::BattleField* field = war().getBattleField(zone);
        if (!field)
            continue;
        const StateLook look = lookOf(field->state);
        m_zones[static_cast<size_t>(zone)]->setEnabled(look.mayJoin);
        RichLabel& label = *m_states[static_cast<size_t>(zone)];
        label.setText(look.key.empty() ? std::string() : tr(look.key));
        label.setTextColorStyle(look.color);
    }
}

void PanelWarBattlejion::onBtnBattle(int zone) {
    MsgBoxWarBattleJion& box = *MsgBoxWarBattleJion::getInstance();
    box.setupUi(E_BATTLE_ZONE{zone});
    box.showModalFor(ScreenId::WarBattleJoin);
}

void PanelWarBattlejion::onBattleJoin() {
    // A join answered as the war ends, with the choice already being left, changes no screen.
    if (ScreenMgr::getInstance()->getCurScreenId() != ScreenId::WarBattleJoin)
        return;
    // The zone's map takes the choice's place, after a refusal too: it has told why, and the map hands a player who
    // stands in no zone over to the hall.
    ScreenMgr& screens = *ScreenMgr::getInstance();
    screens.popScreen();
    screens.pushScreen(ScreenId::WarBattle);
}

} // namespace qf
