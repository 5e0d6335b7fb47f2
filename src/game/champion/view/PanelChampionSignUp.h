#pragma once

#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/BettingTournament.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;
struct HandlerChampionEvent;
struct PanelCommonThreeDeckEditorEvent;

/// A player signed up: portrait, name, level and power; the line shows his groups.
class PanelChapionRegisterItem final : public Panel {
public:
    QF_RTTI(PanelChapionRegisterItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXUserInfo& user);
    int64_t getUserId() const { return m_userId; }

private:
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    Button* m_BtnDeck = nullptr;
    int64_t m_userId = 0;
};

/// The sign-up page: three groups registered through the three-deck editor, the time left to do so, and the players
/// signed up. After the sign-up its button shows the registered groups.
class PanelChampionSignUp final : public Panel {
public:
    QF_RTTI(PanelChampionSignUp, Panel);

    bool postAttachedFromXml() override;
    /// Follows the tournament while its screen is shown.
    void enter();
    void updateUi();

private:
    void onDataUpdate(const HandlerChampionEvent& event);
    void onSchedule();
    void updateButton();
    void onBtnSignUpClicked();
    void onMsgBoxEditClose(const PanelCommonThreeDeckEditorEvent& event);
    void onRegisterItemDeckClicked(int64_t userId);

    RowList<PanelChapionRegisterItem> m_lines;
    Button* m_BtnSignUp = nullptr;
    RichLabel* m_LblTime = nullptr;
    Picture* m_PicEmpty = nullptr;
    bool m_ticking = false;
};

} // namespace qf
