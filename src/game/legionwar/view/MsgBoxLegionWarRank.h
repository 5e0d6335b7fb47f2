#pragma once

#include "base/events/IEvent.h"
#include "game/common/view/MsgBox.h"
#include "game/legionwar/model/HandlerLegionEvent.h"
#include "game/legionwar/model/ShipWarState.h"
#include "gui/layout/ExpandingList.h"

#include <memory>

namespace qf {

class ButtonCD;
class List;
class Picture;
class PictureCard;
class RichLabel;
class Slider;
class ToggleButton;

/// A row of the transport war's rankings was opened or closed.
struct LegionWarRankItemEvent : Event<LegionWarRankItemEvent> {
    QF_EVENT(ITEM_MODE_CHANGE);
};
using LegionWarRankWorldItemEvent = LegionWarRankItemEvent;
using LegionWarRankContributeItemEvent = LegionWarRankItemEvent;

/// One place of a transport war ranking: rank, name and counts, and opened, the rewards of that rank.
class LegionWarRankItem : public Panel {
public:
    QF_RTTI(LegionWarRankItem, Panel);
    enum MODE_VIEW { MODE_NONE = 0, MODE_CLOSED = 1, MODE_OPEN = 2 };
    static constexpr float kClosedHeight = 105;
    static constexpr float kClosedBgHeight = 96;

    bool postAttachedFromXml() override;
    void setMode(MODE_VIEW mode);
    MODE_VIEW getMode() const { return m_mode; }

protected:
    /// What both rankings show alike.
    void fillCommon(int32_t rank, bool isMine, const std::string& name, int32_t honor, int32_t credit, int32_t cash);
    RichLabel* m_LblNumTreasure = nullptr;

private:
    Picture* m_PicBg = nullptr;
    Picture* m_PicRank = nullptr;
    RichLabel* m_LblNoRank = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblName = nullptr;
    ToggleButton* m_BtnMode = nullptr;
    IWindow* m_PanelReward = nullptr;
    IWindow* m_PanelHonor = nullptr;
    IWindow* m_PanelCredit = nullptr;
    IWindow* m_PanelCash = nullptr;
    RichLabel* m_LblHonor = nullptr;
    RichLabel* m_LblCredit = nullptr;
    RichLabel* m_LblCash = nullptr;
    MODE_VIEW m_mode = MODE_NONE;
    Vector3 m_closedSize;
    Vector3 m_closedBgSize;
    Vector3 m_openSize;
    Vector3 m_openBgSize;
};

/// A guild of the world ranking.
class LegionWarRankWorldItem final : public LegionWarRankItem {
public:
    QF_RTTI(LegionWarRankWorldItem, LegionWarRankItem);
    using Entry = ST_WORLD_RANK;

    bool postAttachedFromXml() override;
    void setupUi(const ST_WORLD_RANK& entry);

private:
    Picture* m_PicBanner = nullptr;
    RichLabel* m_LblNumRobbed = nullptr;
    RichLabel* m_LblNumTeam = nullptr;
    RichLabel* m_RichLabel = nullptr;
};

/// A player of the contribution ranking.
class LegionWarRankContributeItem final : public LegionWarRankItem {
public:
    QF_RTTI(LegionWarRankContributeItem, LegionWarRankItem);
    using Entry = ST_CONTRIBUTE_RANK;

    bool postAttachedFromXml() override;
    void setupUi(const ST_CONTRIBUTE_RANK& entry);

private:
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblNumTransport = nullptr;
};

/// What the two ranking boxes share: the rows rebuilt at each answer, the box grown to fit them, and a refresh
/// with a cooldown of its own, which outlasts the box's closing.
class LegionWarRankBox : public PanelModal {
public:
    QF_RTTI(LegionWarRankBox, PanelModal);
    static constexpr int kRefreshSeconds = 5;

    bool postAttachedFromXml() override;
    ExpandingList& expanding() { return m_expanding; }

protected:
    void onShow() override;
    void onClose() override;
    virtual void ask() = 0;
    virtual const HandlerLegionEvent::Name& answerName() const = 0;
    /// Rebuilds the rows; the number of them.
    virtual size_t fillRows(List& list, IWindow& sample) = 0;

private:
    void onBtnRefreshClicked();
    void onRankListUpdate();

    Slider* m_Slider = nullptr;
    List* m_List = nullptr;
    std::unique_ptr<IWindow> m_RankItemTemplate;
    Picture* m_PicNoItemTip = nullptr;
    ButtonCD* m_BtnRefresh = nullptr;
    ExpandingList m_expanding;
};

class MsgBoxLegionWarRankWorld final : public MsgBox<MsgBoxLegionWarRankWorld, LegionWarRankBox> {
public:
    QF_RTTI(MsgBoxLegionWarRankWorld, LegionWarRankBox);
    static constexpr std::string_view kLayout = "ui/huds/legion_war_rank_world.ui";

private:
    void ask() override;
    const HandlerLegionEvent::Name& answerName() const override;
    size_t fillRows(List& list, IWindow& sample) override;
};

class MsgBoxLegionWarRankContribute final : public MsgBox<MsgBoxLegionWarRankContribute, LegionWarRankBox> {
public:
    QF_RTTI(MsgBoxLegionWarRankContribute, LegionWarRankBox);
    static constexpr std::string_view kLayout = "ui/huds/legion_war_rank_contribute.ui";

private:
    void ask() override;
    const HandlerLegionEvent::Name& answerName() const override;
    size_t fillRows(List& list, IWindow& sample) override;
};

} // namespace qf
