#include "gui/animation/ConnectionData.h"
#include "gui/animation/FlashSprite.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/MeshDataMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

/// The first byte picks a frame sprite, a skeleton or a mesh. The rest is its XML file and the file
/// that comes with it (a skeleton's atlas, a mesh's body); its picture is the content's own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    static auto* const files = new InputFiles;
    if (size == 0)
        return 0;
    const std::vector<std::string_view> pieces = splitInput(data + 1, size - 1, 2);
    files->set({{".xml", pieces[0]}, {".plist", pieces[1]}, {".mesh", pieces[1]}});

    switch (data[0] % 3) {
    case 0:
        if (auto* sprite = stubbed->screen->createChild<Sprite>(); sprite->setSpriteData("sprites/10008.xml"))
            sprite->start(Sprite::kForever);
        break;
    case 1:
        if (auto* skeleton = stubbed->screen->createChild<FlashSprite>();
            skeleton->setSpriteFile("skeletons/crest.xml"))
            skeleton->play(0, FlashSprite::kForever);
        break;
    default: stubbed->screen->createChild<Mesh>()->setMeshData("meshes/battle_rage.xml"); break;
    }
    for (int frame = 0; frame < 8; ++frame)
        stubbed->runFrame(0.25f);

    stubbed->screen->removeAllChildren();
    SpriteMgr::getInstance()->terminate();
    MeshDataMgr::getInstance()->terminate();
    ConnectionData::getInstance()->removeAll();
    return 0;
}
