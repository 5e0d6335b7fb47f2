#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

#include <vector>

namespace qf {

class ButtonHeroHeadPiece;
class RichLabel;

/// One hero that is to be split, with the pieces that it gives.
class PanelHeroPiece final : public Panel {
public:
    QF_RTTI(PanelHeroPiece, Panel);

    bool postAttachedFromXml() override;
    /// An id without a hero leaves the item as laid out: to be called once, on a new item.
    void setupUi(int32_t heroInstId);

private:
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    RichLabel* m_LblNum = nullptr;
};

/// A row of up to three heroes that are to be split.
class PanelHeroPieceRow final : public Panel {
public:
    QF_RTTI(PanelHeroPieceRow, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<int32_t>& heroInstIds);

private:
    RowList<PanelHeroPiece> m_items;
};

/// Asks before heroes are split into pieces: it lists them with their pieces and, when asked to, warns of heroes that
/// have grown or awakened.
class MsgBoxSplit final : public MsgBox<MsgBoxSplit> {
public:
    QF_RTTI(MsgBoxSplit, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/hero_decompostion.ui";
    static constexpr size_t kPerRow = 3;

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<int32_t>& heroInstIds, bool withWarnings);

    const std::vector<int32_t>& getHeroIds() const { return m_heroIds; }

private:
    void onClose() override { m_heroIds.clear(); }
    void onBtnConfirm();

    IWindow* m_PanelDecomMult = nullptr;
    RichLabel* m_LblTip1 = nullptr;
    RichLabel* m_LblTip2 = nullptr;
    RowList<PanelHeroPieceRow> m_rows;
    std::vector<int32_t> m_heroIds;
};

} // namespace qf
