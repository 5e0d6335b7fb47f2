#include "app/lists/Lists.h"
#include "game/loading/view/LoadingMgr.h"
#include "net/IMsgMgr.h"

namespace qf {

void initializeServices() {
    IMsgMgr::getInstance()->initialize();
    // TODO(loader): FileLoaderMgr
    // TODO(loader): HttpLoaderMgr
    // TODO(loader): TextureProviderMgr
    // TODO(loader): GameResMgr
    LoadingMgr::getInstance()->initialize();
    // TODO(login): ServerListMgr
    // TODO(login): AccountMgr
    // TODO(tutorial): MaskMgr
    // TODO(cards): CardResMgr
    // TODO(sound): SoundMgr
    // TODO(tutorial): TutorialMgr
}

void resetServices() {
    IMsgMgr::getInstance()->reset();
    // TODO(boxes): MsgDelayMgr
    // TODO(boxes): MsgOneSendMgr forgets the ids that it has sent
    // TODO(loader): TextureProviderMgr
    // TODO(loader): FileLoaderMgr
    // TODO(loader): HttpLoaderMgr
    // TODO(loader): GameResMgr
    LoadingMgr::getInstance()->reset();
    // TODO(login): ServerListMgr
    // TODO(login): AccountMgr
    // TODO(tutorial): MaskMgr
    // TODO(cards): CardResMgr
    // TODO(sound): SoundMgr
    // TODO(tutorial): TutorialMgr
    // TODO(boxes): MsgboxMgr
}

void terminateServices() {
    // TODO(tutorial): MaskMgr
    // TODO(tutorial): TutorialMgr
    // TODO(sound): SoundMgr
    // TODO(cards): CardResMgr
    // TODO(login): AccountMgr
    // TODO(login): ServerListMgr
    LoadingMgr::getInstance()->terminate();
    // TODO(loader): GameResMgr
    // TODO(loader): HttpLoaderMgr
    // TODO(loader): FileLoaderMgr
    // TODO(boxes): MsgDelayMgr
    // TODO(boxes): MsgOneSendMgr
    IMsgMgr::getInstance()->terminate();

    // TODO(tutorial): TutorialMgr's clearAllEvents
    // TODO(sound): SoundMgr's clearAllEvents
    // TODO(cards): CardResMgr's clearAllEvents
    // TODO(loader): GameResMgr's clearAllEvents
    // TODO(boxes): MsgDelayMgr's clearAllEvents
    IMsgMgr::getInstance()->clearAllEvents();
}

} // namespace qf
