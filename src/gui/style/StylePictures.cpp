#include "gui/style/StylePictures.h"

#include "gui/animation/FlashSprite.h"
#include "gui/animation/Mesh.h"
#include "gui/controls/Picture.h"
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

/// Leaves out hidden windows. `visitMesh` sees each shown mesh and `visitSkeleton` each shown skeleton, whose pieces
/// draw pictures of their own, and `visitPicture` each shown picture, which may show an image file loaded at once.
template <class Visit, class VisitMesh, class VisitSkeleton, class VisitPicture>
void forEachPicture(const IWindow& window, std::vector<PieceInfo*>& pieces, const Visit& visit,
                    const VisitMesh& visitMesh, const VisitSkeleton& visitSkeleton, const VisitPicture& visitPicture) {
    if (!window.isVisible())
        return;
    if (const auto* mesh = dynamic_cast<const Mesh*>(&window))
        visitMesh(*mesh);
    else if (const auto* skeleton = dynamic_cast<const FlashSprite*>(&window))
        visitSkeleton(*skeleton);
    else if (auto* picture = dynamic_cast<Picture*>(const_cast<IWindow*>(&window)))
        visitPicture(*picture);
    pieces.clear();
    window.listStylePieces(pieces);
    for (const PieceInfo* piece : pieces) {
        if (ImageInfo* image = piece ? piece->getImageInfo() : nullptr; image && isAtHand(*image))
            visit(*image);
    }
    for (const IWindow* child : window.getChildren())
        forEachPicture(*child, pieces, visit, visitMesh, visitSkeleton, visitPicture);
}

} // namespace

bool StylePictures::areReady(const IWindow& root) {
    bool isReady = true;
    forEachPicture(
        root, m_pieces,
        [&isReady](ImageInfo& image) {
            // A picture that its texture would decode at once is decoded behind the frames first.
            if (!image.isDecoded()) {
                isReady = false;
                return;
            }
            // One that cannot be had holds nothing back.
            ITexture* texture = image.getTexture();
            if (!texture)
                return;
            // What is waited for counts as drawn, or the textures' recycling could let it go again before it shows.
            const bool hasCome = texture->makeAvaiable();
            if (hasCome)
                texture->setTexState(TextureState::Used, true);
            isReady &= hasCome;
        },
        [&isReady](const Mesh& mesh) { isReady &= mesh.arePicturesReady(); },
        [&isReady](const FlashSprite& skeleton) { isReady &= skeleton.isPictureReady(); },
        [&isReady](Picture& picture) { isReady &= picture.isPictureReady(); });
    return isReady;
}

void StylePictures::finish(const IWindow& root) {
    m_loading.clear();
    forEachPicture(
        root, m_pieces,
        [this](ImageInfo& image) {
            // A picture on its way is a background load of the file that names the texture.
            ITexture* texture = image.getTexture();
            if (texture && !texture->makeAvaiableNow() && texture->hasTexState(TextureState::Loading))
                m_loading.push_back(texture->getName());
        },
        [](const Mesh& mesh) { mesh.finishPictures(); }, [](const FlashSprite& skeleton) { skeleton.finishPicture(); },
        [](Picture& picture) { picture.finishPicture(); });
    if (!m_loading.empty())
        Engine::getInstance()->images().waitFor(m_loading);
}

} // namespace qf
