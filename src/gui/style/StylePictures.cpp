#include "gui/style/StylePictures.h"

#include "gui/core/IWindow.h"
#include "gui/render/ITexture.h"
#include "gui/style/ImageInfo.h"
#include "gui/style/PieceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

namespace qf {
namespace {

/// Leaves out hidden windows, and the pictures of downloaded content, whose providers load them as they come.
template <class Visit>
void forEachPicture(const IWindow& window, std::vector<PieceInfo*>& pieces, const Visit& visit) {
    if (!window.isVisible())
        return;
    pieces.clear();
    window.listPieces(pieces);
    for (const PieceInfo* piece : pieces) {
        ImageInfo* image = piece ? piece->getImageInfo() : nullptr;
        if (ITexture* texture = image && !image->getProvider() ? image->getTexture() : nullptr)
            visit(*texture);
    }
    for (const IWindow* child : window.getChildren())
        forEachPicture(*child, pieces, visit);
}

} // namespace

bool StylePictures::areReady(const IWindow& root) {
    bool isReady = true;
    forEachPicture(root, m_pieces, [&isReady](ITexture& texture) { isReady &= texture.makeAvaiable(); });
    return isReady;
}

void StylePictures::finish(const IWindow& root) {
    bool isWaiting = false;
    forEachPicture(root, m_pieces, [&isWaiting](ITexture& texture) {
        isWaiting |= !texture.makeAvaiableNow() && texture.hasTexState(TextureState::Loading);
    });
    if (isWaiting)
        Engine::getInstance()->images().waitUntilIdle();
}

} // namespace qf
