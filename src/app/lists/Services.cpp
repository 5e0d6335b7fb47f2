/*
 * Drives the shared service singletons through bring-up, reset and shutdown as three fixed
 * sequences of calls. Nothing is stored here: state lives in the singletons, and the order of the
 * lines is the order in which they change state. The message manager starts first and is
 * terminated last, so the other managers' calls run between those two points.
 */
#include "app/lists/Lists.h"
#include "game/cards/view/CardResMgr.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/MsgDelayMgr.h"
#include "game/common/model/MsgOneSendMgr.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/dungeon/view/CrusadeMgr.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/login/model/AccountMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/login/model/ServerListMgr.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "loader/FileLoaderMgr.h"
#include "loader/HttpLoaderMgr.h"
#include "loader/TextureProviderMgr.h"
#include "net/IMsgMgr.h"

namespace qf {

// No result is checked, so an exception from one call would leave the later managers
// uninitialized.
void initializeServices() {
    IMsgMgr::getInstance()->initialize();
    FileLoaderMgr::getInstance()->initialize();
    HttpLoaderMgr::getInstance()->initialize();
    TextureProviderMgr::getInstance()->initialize();
    GameResMgr::getInstance()->initialize();
    LoadingMgr::getInstance()->initialize();
    ServerListMgr::getInstance()->initialize();
    AccountMgr::getInstance()->initialize();
    MaskMgr::getInstance()->initialize();
    SoundMgr::getInstance()->initialize();
    TutorialMgr::getInstance()->initialize();
    CrusadeMgr::getInstance()->initialize();
}

// Covers more than initializeServices does: MsgDelayMgr, MsgOneSendMgr and MsgboxMgr are reset
// here without an initialize call there.
void resetServices() {
    IMsgMgr::getInstance()->reset();
    MsgDelayMgr::getInstance()->reset();
    MsgOneSendMgr::getInstance()->reset();
    TextureProviderMgr::getInstance()->reset();
    FileLoaderMgr::getInstance()->reset();
    HttpLoaderMgr::getInstance()->reset();
    GameResMgr::getInstance()->reset();
    LoadingMgr::getInstance()->reset();
    ServerListMgr::getInstance()->reset();
    AccountMgr::getInstance()->reset();
    MaskMgr::getInstance()->reset();
    SoundMgr::getInstance()->reset();
    TutorialMgr::getInstance()->reset();
    MsgboxMgr::getInstance()->reset();
    CrusadeMgr::getInstance()->reset();
}

// Runs roughly backwards through the startup order; for example, HttpLoaderMgr stops before
// FileLoaderMgr, which was initialized ahead of it.
void terminateServices() {
    CrusadeMgr::getInstance()->terminate();
    MaskMgr::getInstance()->terminate();
    TutorialMgr::getInstance()->terminate();
    SoundMgr::getInstance()->terminate();
    AccountMgr::getInstance()->terminate();
    ServerListMgr::getInstance()->terminate();
    FeatureSwitches::getInstance()->clear();
    CardResMgr::getInstance()->terminate();
    LoadingMgr::getInstance()->terminate();
    GameResMgr::getInstance()->terminate();
    HttpLoaderMgr::getInstance()->terminate();
    FileLoaderMgr::getInstance()->terminate();
    MsgDelayMgr::getInstance()->terminate();
    MsgOneSendMgr::getInstance()->terminate();
    IMsgMgr::getInstance()->terminate();

    // Events are cleared in a second pass, after the last terminate has returned, so getInstance
    // must still give a usable object for a terminated manager.
    TutorialMgr::getInstance()->clearAllEvents();
    CardResMgr::getInstance()->clearAllEvents();
    SoundMgr::getInstance()->clearAllEvents();
    GameResMgr::getInstance()->clearAllEvents();
    MsgDelayMgr::getInstance()->clearAllEvents();
    IMsgMgr::getInstance()->clearAllEvents();
}

} // namespace qf
