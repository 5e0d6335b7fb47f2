#pragma once

#include "game/cards/model/CardData.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/view/WndPool.h"
#include "gui/core/Panel.h"
#include "protocol/records/CrusadeDeck.h"

#include <array>

namespace qf {

class ButtonMissionCard;
class HeroData;
class IButtonHero;
class RichLabel;

/// The adversary's hero on its button.
class CrusadeHeroController : public IEventDispatcher {
public:
    explicit CrusadeHeroController(IButtonHero& button) : m_button(button) {}

    void setData(const CursadeHero& hero, const EquipBonus& equipment);
    void reset();
    bool isEmpty() const { return m_isEmpty; }
    int getPower() const;
    const HeroData& getHero() const;

private:
    IButtonHero& m_button;
    bool m_isEmpty = true;
};

/// The crusade's next adversary before a fight: its name, hero and cards (those beaten already drawn dead) or its
/// artifacts, and the power of the whole line-up. With the fight button the player agrees to fight it.
class PanelCrusadeAdversary final : public Panel {
public:
    QF_RTTI(PanelCrusadeAdversary, Panel);
    static constexpr char kLayout[] = "ui/huds/crusade_adversary.ui";
    static constexpr size_t kNumCardButtons = 10;

    struct Data {
        CursadeHero hero;
        std::vector<CursadeCard> cards;
        std::vector<CardSkill> skills; ///< By card.
        EquipBonus equipment;
        std::vector<int64_t> artifacts;
        std::string name;
        bool showsFight = false;
    };

    enum class ViewMode { Cards = 2, Artifacts = 3 };

    /// At most two idle panels are kept.
    static WndPool<PanelCrusadeAdversary>& getPool();
    static bool initialize() { return true; }
    /// Drops the idle panels.
    static void terminate() { getPool().clear(); }

    bool postAttachedFromXml() override;
    void setupUi(const Data& data);
    void updateUi();
    /// Of all the cards and artifacts, also those past the tenth.
    int getTotalPower() const;
    bool agreeToCombat() const { return m_agreed; }
    void close();

    ViewMode getViewMode() const { return m_viewMode; }
    const std::vector<CardData>& getCards() const { return m_cards; }
    const std::vector<CardData>& getArtifacts() const { return m_artifacts; }

protected:
private:
    void onBtnViewClicked();
    void onBtnCombatClick();
    void onBtnHeroClick();

    std::unique_ptr<CrusadeHeroController> m_hero;
    std::vector<CardData> m_cards;
    std::vector<CardData> m_artifacts;
    ViewMode m_viewMode = ViewMode::Cards;
    bool m_agreed = false;

    std::array<ButtonMissionCard*, kNumCardButtons> m_cardButtons{};
    RichLabel* m_LblPlayerName = nullptr;
    RichLabel* m_LblPower = nullptr;
    Button* m_BtnView = nullptr;
    Button* m_BtnFight = nullptr;
};

} // namespace qf
