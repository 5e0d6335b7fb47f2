#pragma once

#include <string>
#include <vector>

namespace qf {

class IWindow;
class PieceInfo;

/// The pictures of the style lists that the shown windows of a tree draw, and those of its meshes and skeletons. They
/// are decoded behind the frames, so that no large sheet holds up a frame; a screen or box waits for them before it is
/// first drawn.
class StylePictures {
public:
    /// Starts decoding those that have not come, and tells whether all have.
    bool areReady(const IWindow& root);
    /// Has them all now, waiting for those on their way and loading the rest at once. Other pictures on their way
    /// are not waited for.
    void finish(const IWindow& root);

private:
    /// Kept from call to call.
    std::vector<PieceInfo*> m_pieces;
    std::vector<std::string> m_loading;
};

} // namespace qf
