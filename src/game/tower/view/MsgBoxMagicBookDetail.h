#pragma once

#include "game/cards/model/CardData.h"
#include "game/common/view/MsgBox.h"
#include "gui/controls/Button.h"

#include <array>

namespace qf {

class ButtonCardHead;
class ButtonHero;
class ButtonReward;
class RichLabel;

/// A boss in full: its hero with gems, its deck of cards or of artifacts, and what its reward box holds.
class MsgBoxMagicBookDetail final : public MsgBox<MsgBoxMagicBookDetail> {
public:
    QF_RTTI(MsgBoxMagicBookDetail, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/magic_book_detail.ui";
    static constexpr size_t kNumHeads = 10;
    static constexpr size_t kNumRewards = 4;

    enum VIEW_MODE { Closed = 0, Today = 1, Next = 2 };
    enum DECK_VIEW { Cards = 2, Artifacts = 3 };

    bool postAttachedFromXml() override;
    /// After showModal: the boss to show.
    void setupUi(VIEW_MODE mode);
    void cleanUi();
    void updateUi();
    void updateDeck();

private:
    void onShow() override;
    void onClose() override;

    VIEW_MODE m_viewMode = Closed;
    DECK_VIEW m_deckView = Cards;
    std::vector<CardData> m_cards;
    std::vector<CardData> m_artifacts;

    RichLabel* m_LblTitle = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    Button* m_BtnView = nullptr;
    IWindow* m_PanelReward = nullptr;
    std::array<ButtonCardHead*, kNumHeads> m_heads{};
    std::array<ButtonReward*, kNumRewards> m_rewards{};
};

} // namespace qf
