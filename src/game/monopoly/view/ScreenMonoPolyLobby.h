#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"

#include <array>

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class ButtonHero;
class IWindow;
class Picture;
class RichLabel;
struct HandlerActivityEvent;
struct PanelCommonDeckEditorEvent;
struct MONOPOLY_MAP_tag;

/// The way into the board game: the tickets, the event deck and bag, the player's floor, rank and coins, and the
/// time left. From here the player buys tickets, edits the deck, opens the bag, the shop, the ranking and the
/// rewards, claims replacement cards, and starts (or resumes) a board, which opens once its map has arrived.
class PanelMonoPolyLobby final : public ScreenPanel {
public:
    QF_RTTI(PanelMonoPolyLobby, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/monopoly_activity.ui";
    static constexpr size_t kCardSlots = 10;
    /// The loading box fills in this long, and then waits at full for the map.
    static constexpr float kLoadingSeconds = 1.0F;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    static const MONOPOLY_MAP_tag& getMapData();
    void updateUi();
    /// Whether the loading box waits for the board's map.
    bool isLoading() const { return static_cast<bool>(m_loading); }

private:
    struct CardSlot {
        ButtonCardHead* head = nullptr;
        Picture* lock = nullptr;
        RichLabel* level = nullptr;
    };

    void onCountDown();
    void onLoadingUpdate(float elapsed);
    void stopLoading();
    void onMapEnter(const HandlerActivityEvent& event);
    void onDeckEditResult(const PanelCommonDeckEditorEvent& event);

    void onBtnCardClicked(size_t slot);
    void onBtnHeroClicked();
    void onBtnShopClicked();
    void onBtnCloseClicked();
    void onBtnEditClicked();
    void onBtnAddTickedClicked();
    void onBtnFightClicked();

    RichLabel* m_LblTicket = nullptr;
    IWindow* m_PanelClaim = nullptr;
    Button* m_BtnClaim = nullptr;
    RichLabel* m_LblDes0 = nullptr;
    RichLabel* m_LblScoreTag = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblRankTag = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblFloorTag = nullptr;
    RichLabel* m_LblFloor = nullptr;
    IWindow* m_PanelShop = nullptr;
    RichLabel* m_LblLeftTime = nullptr;
    RichLabel* m_LblRewardTime = nullptr;
    RichLabel* m_LblCoin = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    std::array<CardSlot, kCardSlots> m_slots{};
    RichLabel* m_LblBagCount = nullptr;
    ButtonAction* m_BtnMatch = nullptr;

    Guard m_ticker;
    /// While the board's map is awaited behind the loading box.
    Guard m_loading;
    float m_progress = 0;
};

class ScreenMonoPolyLobby final : public PanelScreen<PanelMonoPolyLobby, ScreenId::MonoPolyLobby, PanelLife::Start> {
public:
    QF_RTTI(ScreenMonoPolyLobby, VykScreen);
};

} // namespace qf
