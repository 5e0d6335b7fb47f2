#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"
#include "protocol/messages/BettingTournament.h"

namespace qf {

class Button;
class PictureCard;
class PictureMarking;
class RichLabel;

/// One fighter of a bracket: the portrait, and a strip that shows his name or his odds and slides between them.
class PanelChampionFighterItem final : public Panel {
public:
    QF_RTTI(PanelChampionFighterItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const WQXUserInfo& user, int32_t fightId);
    /// An empty place.
    void resetUi();
    void showOdds(bool odds, bool animate);

    int32_t getFightId() const { return m_fightId; }
    /// 0 or less for an empty place.
    int64_t getUserId() const { return m_userId; }

private:
    void onSwitchStop();
    void showBuff();
    void onPicHeadClicked();
    void onBtnBuffClicked();
    const std::string& shownText() const { return m_showingOdds ? m_oddsText : m_nameText; }

    IWindow* m_Panel = nullptr;
    RichLabel* m_LblOdds = nullptr;
    RichLabel* m_LblName = nullptr;
    PictureCard* m_PicHead = nullptr;
    PictureMarking* m_PicMark = nullptr;
    /// Null for a slot without a buff button.
    Button* m_BtnBuff = nullptr;
    Vector3 m_rest;

    int32_t m_fightId = -1;
    int64_t m_userId = 0;
    /// Set up from a fight record, even for a place of it that nobody fills yet.
    bool m_inFight = false;
    ActionId m_actionId = ActionMgr::genId();
    std::string m_nameText;
    std::string m_oddsText;
    bool m_showingOdds = false;
};

} // namespace qf
