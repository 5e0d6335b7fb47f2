#pragma once

#include "game/legion/model/LegionRecords.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

#include <array>
#include <memory>

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;

struct PanelMemberMenuEvent : Event<PanelMemberMenuEvent> {
    QF_EVENT(MENU_SELECTED);

    int index = 0; ///< A LegionRules::MemberMenuEntry; -1 for none.
};

/// The small menu that a touch on a member opens: what the player's duty allows him to do to that member.
class PanelMemberMenu final : public Panel {
public:
    QF_RTTI(PanelMemberMenu, Panel);
    static constexpr float kEntryGap = 6;
    static constexpr float kBottomMargin = 9;
    static constexpr size_t kEntryCount = 9;

    ~PanelMemberMenu() override;

    bool postAttachedFromXml() override;
    void setupUi(const std::string& name, int64_t selfId, int32_t selfDuty, int64_t targetId, int32_t targetDuty);
    /// Stacks the chosen entries and fits the menu round them.
    void updateSizeAndChildrenPos();
    /// Shows it over the current screen at that point of the screen, inside its edges, and takes every touch.
    void open(const Vector3& screenPoint);
    /// Out of the window tree, without the touches; its row keeps it.
    void close();

protected:
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    /// A box that shows, or a new screen, takes the touches from the menu: left open, it could no longer be closed by a
    /// touch beside it, and it would stand over the rows once the box had gone.
    bool onPreTouchCancelled(const Vector3& point) override;

private:
    void onBtnClicked(int index);

    IWindow* m_PanelMenu = nullptr;
    RichLabel* m_LblName = nullptr;
    std::array<Button*, kEntryCount> m_entries{};
};

/// One member of the player's guild.
class PanelLegionMemberItem final : public Panel {
public:
    QF_RTTI(PanelLegionMemberItem, Panel);

    ~PanelLegionMemberItem() override;

    bool postAttachedFromXml() override;
    void setupUi(const _ST_MEMBER_INFO& member);
    int64_t getPlayerId() const { return m_playerId; }
    /// The sample that menus are made from; the page that holds the rows supplies it.
    static void setMenuSample(const PanelMemberMenu* sample) { s_menuSample = sample; }

protected:
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void onMenuEvent(const PanelMemberMenuEvent& event);
    void ask(std::string_view key, void (*onYes)(int64_t playerId));
    void dropMenu();

    static inline const PanelMemberMenu* s_menuSample = nullptr;

    int64_t m_playerId = 0;
    int32_t m_duty = 0;
    std::unique_ptr<PanelMemberMenu> m_menu;
    Picture* m_PicBgOthers = nullptr;
    Picture* m_PicBgSelf = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblDuty = nullptr;
    RichLabel* m_LblLogin = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblActivity = nullptr;
    PictureCard* m_PicHead = nullptr;
};

/// The guild's own page: its name, banner, activity, members, join level and notice, the officers' buttons, and the
/// member list.
class PanelLegionMine final : public Panel {
public:
    QF_RTTI(PanelLegionMine, Panel);
    /// How much wider the notice is for a member, who has no officer's buttons beside it.
    static constexpr float kWiderNotice = 200;

    ~PanelLegionMine() override;

    bool postAttachedFromXml() override;
    void setupUi();
    void updateMemberList();
    void setMemberCount();

private:
    static void onBtnAppClicked();
    static void onBtnInviteClicked();
    static void onBtnEditClicked();

    RowList<PanelLegionMemberItem> m_rows;
    std::unique_ptr<PanelMemberMenu> m_menuSample;
    Button* m_BtnApp = nullptr;
    Button* m_BtnInvite = nullptr;
    Button* m_BtnEdit = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblActivity = nullptr;
    RichLabel* m_LblNumMember = nullptr;
    RichLabel* m_LblLimitedLv = nullptr;
    RichLabel* m_LblNotice = nullptr;
    Picture* m_PicBanner = nullptr;
    Picture* m_PicNoticeBg = nullptr;
    Vector3 m_noticeSize;
    Vector3 m_noticeBgSize;
};

} // namespace qf
