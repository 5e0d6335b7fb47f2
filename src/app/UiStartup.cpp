/*
 * Loads the picture pieces and styles that the UI draws with, in two stages. `initializeUi` starts
 * the UI system, then reads the shared files and those of the language, and sets the modal
 * background and the texture limit. `loadDownloadablePieces` comes later, once the loaders run,
 * and ties each set of pictures to a function that finds its texture provider. Both stop at the
 * first file that fails and leave the cleaning up to the caller.
 */
#include "app/UiStartup.h"

#include "base/StringBuilder.h"
#include "gui/animation/AnimationParsers.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/core/UiSystem.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/StyleMgr.h"
#include "loader/TextureProviderMgr.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr Vector4 kModalDimming{1, 1, 1, 0.75f};

// The folder comes without a closing slash. Each folder loaded this way shares the texture name
// main_ui_texture.
bool loadPieces(const std::string& folder) {
    return StyleMgr::getInstance()->loadImagePieceFromXml(folder + "/ImagePieceList.style", "main_ui_texture");
}

bool loadStyles(const std::string& folder) {
    StyleMgr& styles = *StyleMgr::getInstance();
    return styles.loadBitmapStyleFromXml(folder + "/BitmapStyleList.style") &&
           styles.loadNineGridStyleFromXml(folder + "/NineGridStyleList.style") &&
           styles.loadColorStyleFromXml(folder + "/ColorStyleList.style");
}

} // namespace

bool initializeUi(const Vector3& windowSize, std::string_view languageTag) {
    UiSystem& ui = *UiSystem::getInstance();
    // Comes first, since a failure here makes loading any style pointless.
    if (!ui.initialize(windowSize, Config::kDesignSize, languageTag))
        return false;

    // A tag of "en" gives the folder ui/styles_en, which must hold the same four file names as
    // ui/styles.
    const std::string languageFolder = formatText("ui/styles_#0", languageTag);
    // Within the shared and the language folders the pieces are read before the styles. The shared
    // files come first, so the language's are added on top of them.
    if (!loadPieces("ui/styles") || !loadPieces("ui/bg") || !loadStyles("ui/styles") || !loadPieces(languageFolder) ||
        !loadStyles(languageFolder))
        return false;

    // Switched on only when all styles above have loaded; a failed start leaves it as it was.
    SpriteMgr::getInstance()->setLoadingInBackground(true);
    ui.setModalScreenBgStyle("cs_black", kModalDimming);
    const int64_t budget = ISystemUtil::getInstance()->getMaxTextureMemoryUsage();
    // The limit is the device's own figure, the one `logMemory` in Quillfen writes out as max
    // texture memory. The cast is needed because the system reports it signed and the renderer
    // takes it unsigned.
    IRenderSystem::getInstance()->setTextureMemoryLimit(static_cast<uint64_t>(budget));
    return true;
}

bool loadDownloadablePieces() {
    // Set before the lists are read, so sprites too can find the provider for their data file.
    SpriteParser::setTextureProviderCallback(TextureProviderMgr::getTextureProviderBySpriteDataFile);
    const auto usual = TextureProviderMgr::getTextureProviderByPathDefault;
    const auto ofMaps = TextureProviderMgr::getTextureProviderByMapResPath;
    StyleMgr& styles = *StyleMgr::getInstance();
    // Only the maps look up their provider by map path; the two card sets and the festival
    // pictures use the default lookup. Each list has its own texture name, unlike the shared UI
    // pieces.
    return styles.loadImagePieceFromXml("cards/ImagePieceList.style", "card_texture", usual) &&
           styles.loadImagePieceFromXml("cards_hd/ImagePieceList.style", "card_hd_texture", usual) &&
           styles.loadImagePieceFromXml("maps/ImagePieceList.style", "map_texture", ofMaps) &&
           styles.loadImagePieceFromXml("festival/ImagePieceList.style", "festival_texture", usual);
}

} // namespace qf
