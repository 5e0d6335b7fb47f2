#pragma once

#include "base/events/Callback.h"
#include "game/deck/model/DeckSelection.h"

#include <string_view>

namespace qf {

class CardFastList;
class HeroFastList;
class IEventDispatcher;
class IWindow;
class RichLabel;
class TabBar;

/// What a deck editor offers to choose from, below its deck: a page of cards (or artifacts) and a page of heroes
/// behind the tabs of `m_TbrEdit`, each with its count and its page buttons, and the filter menu that narrows the
/// page shown. The player's choices of filter last as long as the editor.
class DeckChoiceLists {
public:
    enum Page { CardsPage, HeroesPage };

    struct FilterOptions {
        bool ofArtifacts = false;
        /// Whether the card menu offers its tower tab.
        bool towerTab = false;
        /// After the player has chosen: refresh that page.
        Callback<> onCardsChosen;
        Callback<> onHeroesChosen;
    };

    /// Under `root`: m_TbrEdit, m_BtnFilter, m_PanelCard with m_LblCardNum, m_ScrollCards, m_Btn_CardLeft and
    /// m_Btn_CardRight, and m_PanelHero with the same for heroes.
    void bind(IWindow& root);

    CardFastList& cards() const { return *m_ScrollCards; }
    HeroFastList& heroes() const { return *m_ScrollHeros; }
    TabBar& tabs() const { return *m_TbrEdit; }
    RichLabel& cardCount() const { return *m_LblCardNum; }
    RichLabel& heroCount() const { return *m_LblHeroNum; }
    bool showsHeroes() const;

    DeckSelection& choices() { return m_choices; }
    /// The menu for the page shown; `owner` hears the answer.
    void openFilter(IEventDispatcher& owner, const FilterOptions& options);

private:
    DeckSelection m_choices;
    TabBar* m_TbrEdit = nullptr;
    CardFastList* m_ScrollCards = nullptr;
    HeroFastList* m_ScrollHeros = nullptr;
    RichLabel* m_LblCardNum = nullptr;
    RichLabel* m_LblHeroNum = nullptr;
};

} // namespace qf
