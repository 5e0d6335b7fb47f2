#pragma once

#include "game/cards/model/CardListRules.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"

namespace qf {

class TabBar;

struct MsgBoxFilterMenuEvent : Event<MsgBoxFilterMenuEvent> {
    QF_EVENT(FILTER_MENU);

    CardListRules::TS_SORTPARAM_tag choice;
};

/// Where the player narrows and orders a list of cards or heroes. It remembers nothing:
///
///     MsgBoxFilterMenu::getInstance()->setupUi({this, &PanelSell::onFilterChosen}, m_choice, {.towerTab = true});
///     MsgBoxFilterMenu::getInstance()->showModal();
class MsgBoxFilterMenu final : public MsgBox<MsgBoxFilterMenu, PanelOverlay>, public CardListRules {
public:
    QF_RTTI(MsgBoxFilterMenu, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/filter_menu.ui";

    enum class FILTER_TYPE { Cards, Heroes, CardPieces, SkillCards };
    using Handler = Callback<const MsgBoxFilterMenuEvent&>;

    struct Options {
        FILTER_TYPE type;
        /// Offers the cards with a tower bonus, while one is announced.
        bool towerTab;
        GameDefine::CARD_USAGE usage;
    };

    bool postAttachedFromXml() override;
    /// Only OK calls the handler.
    void setupUi(const Handler& onChosen, const TS_SORTPARAM_tag& choice, const Options& options = {});

private:
    static constexpr size_t kSortKeys = 6;

    void showStarTabs(int firstOffered);
    void showSections(bool withRace);
    void showSortTabs(bool onlyByStars, bool withFightingFigures);
    void onBtnOk();
    void onBtnCancel() { closeModal(); }

    Handler m_onChosen;
    IWindow* m_PanelContent = nullptr;
    IWindow* m_PanelStar = nullptr;
    IWindow* m_PanelRace = nullptr;
    IWindow* m_PanelLock = nullptr;
    IWindow* m_PanelSort = nullptr;
    TabBar* m_TabBarStars = nullptr;
    TabBar* m_TabBarRace = nullptr;
    TabBar* m_TabBarlock = nullptr;
    TabBar* m_TabBarSort = nullptr;
    std::array<IWindow*, 2 * kSortKeys> m_sortTabs{};
    std::array<IWindow*, kSortKeys> m_sortLabels{};
};

} // namespace qf
