#pragma once

#include "gui/core/Panel.h"

#include <array>
#include <memory>
#include <string>

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;
struct RichmanUserInfo;

/// One row of the board screen's player list: portrait, name, gold, the colour frame, the richest mark and the turn
/// marker. A touch on the portrait raises "BUTTON_CLICKED" on the row.
class PanelMonoPolyUserItem final : public Panel {
public:
    QF_RTTI(PanelMonoPolyUserItem, Panel);

    /// Frames of the players 2, 3 and 4.
    static constexpr size_t kFrames = 3;

    ~PanelMonoPolyUserItem() override;

    bool postAttachedFromXml() override;
    void fetchXmlData(const std::string& xml) override;
    void resetWindowState(uint32_t state) override;

    /// A new row built from the layout of the first row read; null when that can't be attached.
    std::unique_ptr<PanelMonoPolyUserItem> clone() const;

    /// Nothing for null.
    void setupUi(const RichmanUserInfo* player);
    void setRichest(bool richest);
    void setTurn(bool turn);
    /// Whether the portrait takes touches.
    void enable(bool on);

    // What tests look at.
    PictureCard* getPicHead() const { return m_PicHead; }
    RichLabel* getLblCash() const { return m_LblCash; }
    Picture* getPicRichest() const { return m_PicRichest; }
    Button* getBtnTurn() const { return m_BtnTurn; }
    const std::array<Picture*, kFrames>& getBorders() const { return m_PicBorders; }
    static void forgetXmlData();

private:
    void onBtnHeadClicked();

    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblCash = nullptr;
    Picture* m_PicRichest = nullptr;
    Button* m_BtnTurn = nullptr;
    std::array<Picture*, kFrames> m_PicBorders{};
};

} // namespace qf
