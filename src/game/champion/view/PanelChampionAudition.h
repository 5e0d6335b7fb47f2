#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/BettingTournament.h"

namespace qf {

class Picture;
class PictureCard;
class RichLabel;
struct HandlerChampionEvent;

/// One of the player's audition fights: the opponent, the outcome and how long ago it was fought.
class PanelChampionAuditionItem final : public Panel {
public:
    QF_RTTI(PanelChampionAuditionItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXAuditionFightReport& report);

    /// "3 hours", or nothing for a fight that is no older than a second.
    static std::string agoText(int64_t elapsed);

private:
    IWindow* m_Panel1 = nullptr;
    IWindow* m_Result0 = nullptr;
    IWindow* m_Result1 = nullptr;
    RichLabel* m_LblLevel = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblTime = nullptr;
};

/// The audition page: the player's audition fights as the server reports them, the time to the next one, and the
/// player's own groups.
class PanelChampionAudition final : public Panel {
public:
    QF_RTTI(PanelChampionAudition, Panel);

    bool postAttachedFromXml() override;
    /// Follows the tournament from the end of its screen's entry to the end of its exit.
    void enter();
    void leave();
    void updateUi();

private:
    Subscriptions m_heard{*this};
    void onDataUpdate(const HandlerChampionEvent& event);
    void onSchedule();

    RowList<PanelChampionAuditionItem> m_lines;
    RichLabel* m_LblTip = nullptr;
    Picture* m_PicEmpty = nullptr;
    RichLabel* m_LblEmpty = nullptr;
    bool m_ticking = false;
};

} // namespace qf
