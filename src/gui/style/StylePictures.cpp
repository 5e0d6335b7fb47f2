#include "gui/style/StylePictures.h"

#include "gui/core/IWindow.h"
#include "gui/render/ITexture.h"
#include "gui/render/ITextureProvider.h"
#include "gui/style/ImageInfo.h"
#include "gui/style/PieceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

namespace qf {
namespace {

/// Whether the picture can be had now, if not yet decoded: downloaded content whose file is not on the device yet
/// is shown as it comes, and holds nothing back.
bool isAtHand(const ImageInfo& image) {
    const ITextureProvider* provider = image.getProvider();
    return !provider || provider->isReady();
}

/// Leaves out hidden windows.
template <class Visit>
void forEachPicture(const IWindow& window, std::vector<PieceInfo*>& pieces, const Visit& visit) {
    if (!window.isVisible())
        return;
    pieces.clear();
    window.listStylePieces(pieces);
    for (const PieceInfo* piece : pieces) {
        ImageInfo* image = piece ? piece->getImageInfo() : nullptr;
        if (ITexture* texture = image && isAtHand(*image) ? image->getTexture() : nullptr)
            visit(*texture);
    }
    for (const IWindow* child : window.getChildren())
        forEachPicture(*child, pieces, visit);
}

} // namespace

bool StylePictures::areReady(const IWindow& root) {
    bool isReady = true;
    forEachPicture(root, m_pieces, [&isReady](ITexture& texture) {
        // What is waited for counts as drawn, or the textures' recycling could let it go again before it shows.
        const bool hasCome = texture.makeAvaiable();
        if (hasCome)
            texture.setTexState(TextureState::Used, true);
        isReady &= hasCome;
    });
    return isReady;
}

void StylePictures::finish(const IWindow& root) {
    m_loading.clear();
    forEachPicture(root, m_pieces, [this](ITexture& texture) {
        // A picture on its way is a background load of the file that names the texture.
        if (!texture.makeAvaiableNow() && texture.hasTexState(TextureState::Loading))
            m_loading.push_back(texture.getName());
    });
    if (!m_loading.empty())
        Engine::getInstance()->images().waitFor(m_loading);
}

} // namespace qf
