#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonCardHead;
class ButtonCardHeadPiece;
class IButtonCard;
class GridList;
class RichLabel;
struct MsgBoxArtifactFilterMenuEvent;

/// One cell of the artifact page: a full set of an artifact's pieces to exchange, or an artifact to split.
class PanelArtifactPieceItem final : public Panel {
public:
    QF_RTTI(PanelArtifactPieceItem, Panel);

    static constexpr int64_t kNoId = -1;

    bool postAttachedFromXml() override;
    /// The artifact's first-level definition for its pieces, or the artifact's instance; what is missing leaves the
    /// cell as it was.
    void setupUi(int64_t id, int mode);
    int64_t getId() const { return m_id; }

private:
    void onBtnExchangeClicked();
    void onBtnSplitClicked();
    void onBtnCardClicked(const IButtonCard& button) const;

    int64_t m_id = kNoId;
    Button* m_BtnSplit = nullptr;
    Button* m_BtnExchange = nullptr;
    RichLabel* m_LbNum = nullptr;
    RichLabel* m_LbName = nullptr;
    ButtonCardHead* m_BtnCard = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
};

/// The artifact tabs of the piece screen: the artifact pieces held (mode 2), or the artifacts that stand in no deck
/// (mode 3). While shown it redraws whenever the player's artifacts or their pieces change.
class PanelArtifactPiece final : public Panel {
public:
    QF_RTTI(PanelArtifactPiece, Panel);

    enum Mode : int { MODE_PIECES = 2, MODE_ARTIFACTS = 3 };

    bool postAttachedFromXml() override;
    bool setVisible(bool visible) override;

    void setupUi(int mode);
    void updateUi();
    int getMode() const { return m_mode; }

private:
    std::vector<int64_t> pieceIds() const;
    std::vector<int64_t> artifactIds() const;
    void onBtnFilterClicked();
    void onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event);

    int m_mode = MODE_PIECES;
    ArtifactListRules::TS_SORTPARAM_tag m_sort;
    Subscriptions m_roleEvents{*this};

    GridList* m_List = nullptr;
    RowList<PanelArtifactPieceItem> m_cells;
    RichLabel* m_LblTip = nullptr;
};

} // namespace qf
