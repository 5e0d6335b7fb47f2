#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class ButtonHero;
class Picture;
class PanelMagicBookRecommend;
class RichLabel;
class ToggleButton;
struct PanelCommonDeckEditorEvent;

/// A skill of the boss, or a line of its description.
class PanelMagicBookSkillItem final : public Panel {
public:
    QF_RTTI(PanelMagicBookSkillItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(const std::string& name, const std::string& description);
    void setupUi(const std::string& text);

private:
    RichLabel* m_LblSkillName = nullptr;
    RichLabel* m_LblSkillDesc = nullptr;
    RichLabel* m_LblDesc = nullptr;
};

/// Today's boss with its skills, the difficulty, energy, fights left and the time to the next day, and the ways to
/// fight it, to buy fights, to exchange chips and to search for treasure.
class PanelMagicBook final : public ScreenPanel {
public:
    QF_RTTI(PanelMagicBook, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/magic_book.ui";
    static constexpr int kMaxStars = 8;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void updateUi();
    int getBossType() const { return m_bossType; }
    int getDifficulty() const { return m_difficulty; }

private:
    void onMagicBookUpdate(const HandlerMagicBookEvent& event);
    void onRoleUpdate();
    void onCountDown();
    void onBtnStarClicked(const ButtonEvent& event);
    void onBtnFightClicked();
    void onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event);
    void onBtnAddFightCountClicked();
    void onBtnRecommendClicked();
    void openDetail(int viewMode);
    void stopListening();

    int m_bossType = 1;
    int m_difficulty = 1;
    /// The deck of the last fight, offered again.
    int m_hero = -1;
    std::vector<int64_t> m_cards;
    std::vector<int64_t> m_artifacts;
    /// The clock at the last tick, so that the day's turn is seen however the ticks fall.
    HandlerMagicBook::DayClock m_lastClock;

    ButtonHero* m_BtnHero = nullptr;
    RichLabel* m_LblTime = nullptr;
    IWindow* m_PanelStar = nullptr;
    ToggleButton* m_ToggleButton = nullptr;
    RichLabel* m_LblEnergy = nullptr;
    RichLabel* m_LblFightCount = nullptr;
    Button* m_BtnAddFightCount = nullptr;
    std::array<Picture*, kMaxStars> m_stars{};
    std::array<ToggleButton*, kMaxStars> m_starToggles{};
    RowList<PanelMagicBookSkillItem> m_skills;

    /// What it hears from senders that outlive it, for as long as it lives.
    Subscriptions m_handlerEvents{*this};
};

/// The magic book: its main page, or in its place the recommendations against the boss.
class ScreenMagicBook final : public PanelScreen<PanelMagicBook, ScreenId::MagicBook> {
public:
    QF_RTTI(ScreenMagicBook, VykScreen);

    enum VIEW_MODE { Main = 0, Recommend = 1 };

    bool initialize() override;
    void showPanel(VIEW_MODE mode);
    PanelMagicBookRecommend& recommendPanel() const { return *m_recommend; }

protected:
    void onPreEnterScreen() override;
    bool onKeyPressed(KEY_CODE key) override;

private:
    PanelMagicBookRecommend* m_recommend = nullptr;
};

} // namespace qf
