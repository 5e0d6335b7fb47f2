#pragma once

#include "base/events/Callback.h"
#include "base/events/IEvent.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class DataSourceLabel;
class PanelHeroTalentItem;
class RichLabel;

struct MsgBoxTalentEvent : Event<MsgBoxTalentEvent> {
    QF_EVENT(TALENT_CLICKED);

    enum BUTTON_MASK : int32_t {
        None = 0,
        Ok = 1,        ///< Take the new talent.
        Cancel = 2,    ///< Keep the old one.
        RollHonor = 4, ///< Roll again, for honour.
        RollCash = 8,  ///< Roll again, for cash.
        Closed = 22,   ///< Left without a choice.
    };

    BUTTON_MASK button = None;
};

/// Rolls one talent of a hero anew, and lets the player keep the old one or take the new. It only reports the
/// buttons: the caller checks the money, asks the server, and sets the box up again with the roll.
class MsgBoxHeroTalentResult final : public MsgBox<MsgBoxHeroTalentResult> {
public:
    QF_RTTI(MsgBoxHeroTalentResult, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/hero_talent_result.ui";

    using Handler = Callback<const MsgBoxTalentEvent&>;

    struct Setup {
        int currentTalent = 0;
        int newTalent = 0; ///< 0 before the first roll.
        int honourCost = 0;
        std::string tip; ///< Translated.
        Handler onClick;
    };

    bool postAttachedFromXml() override;
    void setupUi(Setup setup);

    int getNewTalent() const { return m_newTalent; }

protected:
    /// The back key leaves as the close button does, with its question.
    bool onKeyPressed(KEY_CODE key) override;

private:
    /// The balances keep up with the player only while the box is shown.
    void onShow() override;
    void onClose() override;
    void followBalances(bool follows);
    void report(MsgBoxTalentEvent::BUTTON_MASK button);
    void reportAndClose(MsgBoxTalentEvent::BUTTON_MASK button);
    void onBtnCloseClicked();

    Handler m_onClick;
    DataSourceLabel* m_LblCash = nullptr;
    DataSourceLabel* m_LblHonor = nullptr;
    PanelHeroTalentItem* m_PanelCurrTalent = nullptr;
    PanelHeroTalentItem* m_PanelNewTalent = nullptr;
    RichLabel* m_LevelMin = nullptr;
    Button* m_BtnUpgradeHonor = nullptr;
    Button* m_BtnUpgradeCash = nullptr;
    Button* m_BtnOk = nullptr;
    int m_newTalent = 0;
};

} // namespace qf
