#pragma once

#include "base/events/Hook.h"
#include "base/events/IEvent.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/Panel.h"

#include <memory>
#include <vector>

namespace qf {

class Button;
class Picture;
class ProgressBarH;
class RichLabel;
class Sprite;
struct HandlerEarnCoinEvent;

struct PanelEarnCoinItemEvent : Event<PanelEarnCoinItemEvent> {
    /// Its reward has flown.
    QF_EVENT(EARNCOIN_CASHACTION_STOP);
};

/// One daily quest: its text and picture, its progress or its reward, and the way to it or its claim.
class PanelEarnCoinItem final : public Panel {
public:
    QF_RTTI(PanelEarnCoinItem, Panel);

    /// The stores stand above the quests in the modules' order, and connect this at start-up.
    struct Hooks {
        /// The temple, on its page of card draws.
        Hook<void()> openCardShop{"PanelEarnCoinItem.openCardShop"};
    };
    static Hooks& hooks();

    /// Between a visit to an outside page and the claim that it earns.
    static constexpr float kVisitDelay = 0.3F;

    /// A new list takes the lines away, also one whose reward is still flying: its flight and sparkle end with it.
    ~PanelEarnCoinItem() override;

    bool postAttachedFromXml() override;

    bool setEarnCoin(int32_t questId);
    /// False for a quest that is gone or taken: the line keeps its look.
    bool updateUi();
    int32_t getEarnCoinId() const { return m_iEarnCoinId; }
    bool canCollect() const;
    /// True also for a quest that is gone.
    bool hasToken() const;

private:
    void onBtnClicked(const ButtonEvent& event);
    void claim();
    void goTo(int32_t kind);
    void onActionStop();
    void playCompleteAction();
    void stopCompleteAction();

    int32_t m_iEarnCoinId = 0;
    Panel* m_Panel5 = nullptr;
    Picture* m_PicPiece = nullptr;
    RichLabel* m_LblName = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblConst = nullptr;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnGo = nullptr;
    Picture* m_PicOK = nullptr;
    Picture* m_MoneyIcon = nullptr;
    Picture* m_PicProgressBarBg = nullptr;
    Panel* m_PanelCAction = nullptr;
    Sprite* m_Sprite = nullptr;
    Picture* m_Picture1 = nullptr;
    Picture* m_Picture2 = nullptr;
    Panel* m_PanelAction = nullptr;
    RichLabel* m_LblMoneyVal = nullptr;
    Vector3 m_nameBase;
    ActionId m_flightId = kNoAction;
    ActionId m_sparkleId = kNoAction;
};

/// The daily quests: a line each from the sample line, which the achievement box places in its own list.
class PanelEarnCoin final : public Panel {
public:
    QF_RTTI(PanelEarnCoin, Panel);

    bool postAttachedFromXml() override;

    /// Asks for the quests.
    void show();
    /// Makes the lines again for a new list, or else refreshes them.
    void coinInfoUpdate(const HandlerEarnCoinEvent& event);
    void updateUi();

    /// In the order of the quests; taken quests have none.
    std::vector<PanelEarnCoinItem*> getItems() const;
    /// Destroys a line, such as one whose reward has flown.
    void destroyItem(PanelEarnCoinItem* item);

private:
    std::unique_ptr<PanelEarnCoinItem> m_pTemplateItem;
    std::vector<std::unique_ptr<PanelEarnCoinItem>> m_items;
};

} // namespace qf
