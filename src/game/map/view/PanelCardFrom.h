#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class List;
class RichLabel;

/// An area of the campaign in which a card drops, with the way there.
class PanelCardFromItem : public Panel {
public:
    QF_RTTI(PanelCardFromItem, Panel);

    enum SHOW_MODEL : uint32_t { Nothing = 0x1, NotYet = 0x2, Explore = 0x4, Go = 0x8 };

    /// How far the player has come in an area.
    struct Progress {
        int grade = 0; ///< 0 locked, 1 open, and one more for each star.
        int exploreLimit = 0;
        int explored = 0;

        int getExploresLeft() const { return exploreLimit - explored; }
        int getStars() const { return grade - 1; }
    };

    /// The stars an area must have passed for its line to offer going there or exploring it.
    static constexpr int kStarsBeforeExplore = 1;

    static SHOW_MODEL chooseMode(const std::optional<Progress>& progress, bool isInBattle);

    bool postAttachedFromXml() override;
    void setupUi(int mapId, int areaId, bool isNavigable);
    void updateUi();
    void showFragentMode(SHOW_MODEL mode);

private:
    std::optional<Progress> findProgress() const;
    void onBtnCardFormClicked();

    RichLabel* m_LblFromDesc = nullptr;
    RichLabel* m_LblUnlocked = nullptr;
    Button* m_BtnGo = nullptr;
    Button* m_BtnSearch = nullptr;
    RichLabel* m_LblExplore = nullptr;
    int m_mapId = 0;
    int m_areaId = 0;
    bool m_isNavigable = true;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// The card view's page of where the card is found.
class PanelCardFrom : public Panel {
public:
    QF_RTTI(PanelCardFrom, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const CardData& card, bool isNavigable);
    void updatePieces(bool show);
    void reset();

    /// What the page says of a card that drops in no area: the places it comes from, each by its display text.
    static std::string describeOtherSources(const std::vector<std::string>& names);

private:
    void showOtherSources();

    CardData m_card;
    RichLabel* m_LblFragment = nullptr;
    List* m_List = nullptr;
    RowList<PanelCardFromItem> m_areas;
    IWindow* m_PanelFromDesc = nullptr;
    RichLabel* m_LblInfoDesc = nullptr;
};

} // namespace qf
