#pragma once

#include "game/cards/model/CardListRules.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"

#include <set>
#include <string>
#include <vector>

namespace qf {

class Button;
class CardFastList;
class MoneyButton;
class ProgressBarH;
class RichLabel;
class ToggleButton;
struct FastListEvent;
struct MsgBoxArtifactFilterMenuEvent;
struct MsgBoxFilterMenuEvent;

struct PanelCardSelectEvent : Event<PanelCardSelectEvent> {
    /// The chosen ids, in ascending order.
    QF_EVENT(CARD_SELECT);
    QF_EVENT(CARD_SELECT_CLOSE);

    std::vector<int64_t> ids;
};

/// The one list from which the growth screens choose cards or artifacts of the player's. A caller opens it in a mode
/// with its candidates and hears the choice through its own handler:
///
///     PanelCardSelect::getInstance()->show({.type = PanelCardSelect::SHOW_TYPE_LEVELUP_CARD,
///                                           .ids = PanelCardSelect::toIds(candidates), .mainId = m_cardId,
///                                           .title = tr("select card"), .showCoin = true,
///                                           .onSelect = {this, &PanelX::onCardSelected}});
///
/// Depending on the mode it previews what the choice leads to. OK, the back button and the back key leave it, and
/// the two ways back tell the close handler.
class PanelCardSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelCardSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_select.ui";

    enum SHOW_TYPE : int {
        SHOW_TYPE_LEVELUP_CARD,
        SHOW_TYPE_LEVELUP_MATERIA,
        SHOW_TYPE_EVOLVE_CARD,
        SHOW_TYPE_INHERIT_APPRENTICE,
        SHOW_TYPE_INHERIT_MATERIA,
        SHOW_TYPE_INHERIT_INSTRUCTOR,
        SHOW_TYPE_COLLECTION_PLAN,
        SHOW_TYPE_CARD_MIX,
        SHOW_TYPE_SKILL_CARD,
        SHOW_TYPE_SKILL_MATERIA,
        SHOW_TYPE_ARTIFACT,
    };

    using Ids = std::vector<int64_t>;
    using Handler = Callback<const PanelCardSelectEvent&>;

    struct Request {
        SHOW_TYPE type = SHOW_TYPE_LEVELUP_CARD;
        /// The candidates. The deck switch of some modes replaces them with the player's deck cards.
        Ids ids;
        std::set<int64_t> checked;
        /// The card being upgraded in the material modes, or the one chosen so far; 0 for none.
        int64_t mainId = 0;
        /// Translated, as is the subtitle.
        std::string title;
        std::string subTitle;
        /// Also lets the player check several.
        bool showSelectAll = false;
        bool showCoin = false;
        /// A collection plan: how many more it takes, and how many it holds in all.
        int limit = 0;
        int total = 0;
        Handler onSelect;
        Handler onClose;
    };

    /// Null until the screens have been made.
    static PanelCardSelect* getInstance();

    template <class Range>
    static Ids toIds(const Range& ids) {
        return Ids(ids.begin(), ids.end());
    }

    bool postAttachedFromXml() override;

    /// Fills the list and goes to it.
    void show(Request request);
    /// The skill whose materials are chosen, and its experience so far; it lasts until the next call.
    void setSkillInfo(int skillId, int exp);
    /// Leaves, and tells the close handler.
    void close();

    SHOW_TYPE getType() const { return m_request.type; }
    int64_t getMainId() const { return m_request.mainId; }

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    bool isEnableWhenLocked() const;
    bool isSingleChoice() const;
    /// Whether checking a card makes it the main one.
    bool choosesMain() const;

    void arrangeBar();
    void shapeList();
    void updateUi();
    Ids listSource() const;
    void updatePreView();
    bool previewLevel();
    bool previewSkill();
    void previewNothing();
    void updateSelectedCountText();
    void scrollToSelectId(int64_t id);

    void onBtnItemClicked(const FastListEvent& event);
    void onBtnShowPicClicked(const FastListEvent& event);
    void onSelectAllCards();
    void onBtnFliterClicked();
    void onMenuSelected(const MsgBoxFilterMenuEvent& event);
    void onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event);
    void onUpdateCheck() { updateUi(); }
    void onBtnCardLock();
    void onBtnBackClicked() { close(); }
    void onBtnOkClick();
    void onBtnAddPlanClicked();
    void onProgressActionEvent();
    void tell(const Handler& handler, const PanelCardSelectEvent::Name& name) const;

    Request m_request;
    CardListRules::TS_SORTPARAM_tag m_cardSort;
    ArtifactListRules::TS_SORTPARAM_tag m_artifactSort;
    int m_skillId = 0;
    int m_skillExp = 0;

    RichLabel* m_LblTitle = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    ToggleButton* m_UnUpgrade = nullptr;
    RichLabel* m_UnUpgradeCaption = nullptr;
    ToggleButton* m_EditorCard = nullptr;
    CardFastList* m_GridList = nullptr;
    IWindow* m_PanelCollectBar = nullptr;
    Button* m_BtnAddPlan = nullptr;
    RichLabel* m_LblPlanPercent = nullptr;
    ProgressBarH* m_PlanBar = nullptr;
    IWindow* m_Panel = nullptr;
    IWindow* m_PanelBar = nullptr;
    MoneyButton* m_BtnConsume = nullptr;
    RichLabel* m_LblSubTitle = nullptr;
    IWindow* m_PanelExp = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
    IWindow* m_PanelCoin = nullptr;
    RichLabel* m_LblCollectionTitle = nullptr;
};

struct ScreenCardSelect final : PanelScreen<PanelCardSelect, ScreenId::CardSelect> {
    QF_RTTI(ScreenCardSelect, VykScreen);

protected:
    /// The picker's own way back, which tells its caller: a collection plan's head goes on reopening the picker at
    /// each change of the plan until it hears that the picker closed.
    bool onKeyPressed(KEY_CODE /*key*/) override { return false; }
};

} // namespace qf
