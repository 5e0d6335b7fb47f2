#pragma once

#include "game/activity/model/MonoPolyConfig.h"
#include "game/monopoly/view/PanelMonoPolyMapEvent.h"
#include "gui/controls/Picture.h"

#include <string_view>

namespace qf {

class Sprite;

/// One cell of the board map: its icon, the animated mark of some kinds of cell, the marks that show which cells a
/// prop may target, and the one-shot effects of board events. A touch raises "BLOCK_CLICKED" on the map; an effect's
/// end raises "EVENT_STOP" there.
class MonoPolyBlock final : public Picture {
public:
    QF_RTTI(MonoPolyBlock, Picture);

    /// The cell shows its icon in its own picture.
    static constexpr int32_t kLayoutPlain = 1;
    /// The cell shows its icon in its `m_PicBlock` child (the start, the prison, the time tunnel, a god building).
    static constexpr int32_t kLayoutWide = 4;

    MonoPolyBlock();
    ~MonoPolyBlock() override;

    bool postAttachedFromXml() override;

    int32_t getBlockIndex() const { return m_blockIndex; }
    int32_t getLayoutMode() const { return m_layoutMode; }

    /// Dresses the cell for its entry of the board's cells; with none only the layout mode goes back to plain.
    void setupUi(const MonoPolyConfig::MonoPolyBlock_Cfg* cell);
    /// The selection marks: for the time tunnel (type 10) the grid shows on every cell, listed or not; for any other
    /// type the arrow shows exactly when `on`, and a blank cell's grid goes back to its mystery mark.
    void enable(bool on, int32_t cellType);
    /// Hides the grid and the effect and clears the cell's own picture.
    void reset();
    /// Plays a one-shot effect over the cell; a file that can't be loaded ends at once with "EVENT_STOP".
    void playEffect(const std::string& spriteFile);

    // What tests look at.
    Sprite* getGridSprite() const { return m_gridSprite; }
    Sprite* getEffectSprite() const { return m_effectSprite; }
    Picture* getMarker() const { return m_marker; }
    Picture* getIconPicture() const { return m_iconPicture; }

private:
    void onClicked();
    void onSpriteStop();
    Sprite* gridSprite();
    /// A blank cell's question mark, on the grid sprite.
    void showMystery();
    void raiseOnParent(const PanelMonoPolyMapEvent::Name& name);

    int32_t m_blockIndex = 0;
    int32_t m_layoutMode = kLayoutPlain;
    /// The cell is blank, and its grid shows the mystery mark whenever no time-tunnel choice takes it.
    bool m_isMystery = false;
    Sprite* m_gridSprite = nullptr;
    Sprite* m_effectSprite = nullptr;
    Picture* m_marker = nullptr;
    Picture* m_iconPicture = nullptr;
};

} // namespace qf
