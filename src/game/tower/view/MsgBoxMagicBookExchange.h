#pragma once

#include "game/common/view/MsgBox.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class ProgressBarH;
class RichLabel;

/// A gem that so many of its pieces buy, with the pieces held against those needed.
class PanelMagicBookExchangeItem final : public Panel {
public:
    QF_RTTI(PanelMagicBookExchangeItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(const HandlerMagicBook::GEM_EXCHANGE_tag& row);

private:
    void onBtnExchangeClicked();
    void onBtnIconClicked();

    int m_gemId = 0;
    int m_gemPieceId = 0;
    int m_exchangeNum = 0;

    RichLabel* m_LblName = nullptr;
    Button* m_BtnExchange = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblProgress = nullptr;
    Picture* m_PicPiece = nullptr;
};

/// The magic book's chip exchange: a row for each gem that its pieces buy.
class MsgBoxMagicBookExchange final : public MsgBox<MsgBoxMagicBookExchange> {
public:
    QF_RTTI(MsgBoxMagicBookExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/magic_book_exchange.ui";

    bool postAttachedFromXml() override;
    void updateUi();

private:
    void onShow() override;

    RowList<PanelMagicBookExchangeItem> m_rows;
};

} // namespace qf
