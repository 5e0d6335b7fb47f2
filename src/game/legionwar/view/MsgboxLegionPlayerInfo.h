/*
 * Declares the box that shows one transport team and the small controller that drives its hero
 * button. The box is handed a complete Data record through setupUi and keeps only the card data
 * built from it, which updateUi draws according to m_mode.
 */
#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/cards/model/CardData.h"
#include "game/common/view/MsgBox.h"
#include "protocol/records/GuildBattle.h"

#include <array>
#include <string>
#include <vector>

namespace qf {

class Button;
class ButtonHero;
class ButtonMissionCard;
class RichLabel;

/// Shows a transport war hero, with its gems, the owner's equipment and its awakening, on a hero button.
class LegionHeroController final : public IEventDispatcher {
public:
    explicit LegionHeroController(ButtonHero* button) : m_button(button) {}

    void setData(const GuildBattleHero& hero, int64_t ownerId);
    void reset();
    int getPower() const;
    // True from the start and after reset; only setData makes it false.
    bool isEmpty() const { return m_isEmpty; }
    ButtonHero* getButton() const { return m_button; }

private:
    // Not owned: it is a control of the box's window, so the controller must not be used after
    // that window is gone.
    ButtonHero* m_button;
    bool m_isEmpty = true;
};

/// A transport team of the war: its hero, its cards or its artifacts, and its power.
class MsgboxLegionPlayerInfo final : public MsgBox<MsgboxLegionPlayerInfo> {
public:
    QF_RTTI(MsgboxLegionPlayerInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_player_info.ui";
    static constexpr size_t kCardButtons = 10;
    enum ViewMode { kCards = 2, kArtifacts = 3 };

    struct Data {
        GuildBattleHero hero;
        std::vector<GuildBattleCard> cards;
        std::vector<int32_t> artifactIds;
        std::string title;
        // The key for finding the owner's equipment in the war, used for the hero and the cards.
        int64_t ownerId = 0;
    };

    ~MsgboxLegionPlayerInfo() override;

    bool postAttachedFromXml() override;
    void setupUi(const Data& data);
    void updateUi();
    int getTotalPower() const;
    ViewMode getViewMode() const { return m_mode; }

private:
    void onBtnViewClicked();
    void onBtnHeroClick();

    RichLabel* m_LblPlayerName = nullptr;
    RichLabel* m_LblPower = nullptr;
    Button* m_BtnView = nullptr;
    std::array<ButtonMissionCard*, kCardButtons> m_cards{};
    std::unique_ptr<LegionHeroController> m_hero;
    // Both lists are kept, so switching the view needs no new data.
    std::vector<CardData> m_cardViews;
    std::vector<CardData> m_artifactViews;
    ViewMode m_mode = kCards;
};

} // namespace qf
