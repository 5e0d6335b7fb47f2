#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class RichLabel;

class CardsInfoList;
class HeroesInfoList;
struct FastListEvent;

struct ScreenGemCanEquipedInfoEvent : Event<ScreenGemCanEquipedInfoEvent> {
    /// `value` is the gem type whose bearers are listed.
    QF_EVENT(GEM_CHANGED);

    int value = 0;
};

/// Which cards, or for a hero gem which heroes, of the game's library a kind of gem suits: those of the player's first.
/// Leaving it brings back the gem's details.
class PanelGemCanEquipedInfo final : public ScreenPanel {
public:
    QF_RTTI(PanelGemCanEquipedInfo, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_retinue.ui";

    /// Card types in the order of the library, those that the player owns first. None for a hero gem.
    static std::vector<int> listCardHolders(int gemTypeId);
    /// Hero types likewise, for a hero gem only.
    static std::vector<int> listHeroHolders(int gemTypeId);

    bool postAttachedFromXml() override;
    bool initialize() override;
    void terminate() override;
    void onPreEnterScreen() override { updateAll(); }
    void onPreExitScreen() override;
    void onPostExitScreen() override;

    int getGemTypeId() const { return m_gemTypeId; }

private:
    void onGemChanged(const ScreenGemCanEquipedInfoEvent& event);
    void updateAll();
    void updateCardsInfo();
    void updateHerosInfo();
    void onBtnCardHeadClicked(const FastListEvent& event);
    void onBtnHeroHeadClicked(const FastListEvent& event);

    int m_gemTypeId = 0;

    CardsInfoList* m_CardGridList = nullptr;
    HeroesInfoList* m_HeroGridList = nullptr;
    RichLabel* m_lblTitle = nullptr;
    RichLabel* m_lblHint = nullptr;
};

/// Entered with "gemTypeId", it lists the bearers of that type.
class ScreenGemCanEquipedInfo final : public PanelScreen<PanelGemCanEquipedInfo, ScreenId::GemCanEquipedInfo> {
public:
    QF_RTTI(ScreenGemCanEquipedInfo, VykScreen);

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
