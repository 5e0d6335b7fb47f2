/*
 * Declares the rows of the mailbox and the event they send when tapped. PanelInboxItem does the
 * common work, and its two subclasses differ only in the record they accept and the event name
 * they hand to its constructor. A listener learns from the event name which list the id belongs
 * to.
 */
#pragma once

#include "gui/core/Panel.h"

namespace qf {

struct Mail;
struct RewardMail;

struct PanelMailEvent : Event<PanelMailEvent> {
    // The player has tapped a row.
    QF_EVENT(MAIL_OPEN);
    QF_EVENT(REWARD_READ);
    // A mail's id for MAIL_OPEN, a reward's entryId for REWARD_READ.
    int64_t id = 0;
};

/// A row of either list of the mailbox.
class PanelInboxItem : public Panel {
public:
    QF_RTTI(PanelInboxItem, Panel);

    bool postAttachedFromXml() override;
    /// Highlights it if it shows that id.
    void select(int64_t id);

protected:
    explicit PanelInboxItem(const EventName<PanelMailEvent>& tapEvent) : m_tapEvent(tapEvent) {}

    struct Summary {
        int64_t id = 0;
        std::string title;
        int64_t time = 0;
        // Only a view: the text behind it must last until show returns, as the literals passed by
        // the subclasses do.
        std::string_view icon;
        bool isNew = false;
    };
    void show(const Summary& summary);

private:
    const EventName<PanelMailEvent> m_tapEvent;
    // 0 until the first show, so select(0) would highlight a row not yet filled.
    int64_t m_itemId = 0;
    Button* m_BtnOpen = nullptr;
};

class PanelMailItem final : public PanelInboxItem {
public:
    QF_RTTI(PanelMailItem, PanelInboxItem);

    PanelMailItem() : PanelInboxItem(PanelMailEvent::MAIL_OPEN) {}
    void setMail(const Mail& mail);
};

class PanelRewardItem final : public PanelInboxItem {
public:
    QF_RTTI(PanelRewardItem, PanelInboxItem);

    PanelRewardItem() : PanelInboxItem(PanelMailEvent::REWARD_READ) {}
    void setReward(const RewardMail& entry);
};

} // namespace qf
