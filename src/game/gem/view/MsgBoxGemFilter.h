#pragma once

#include "game/common/model/GameDefine.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class TabBar;

/// Whom the listed gems are for.
enum class GemKind { Hero = 1, Card, All };

struct MsgBoxGemFilterEvent : Event<MsgBoxGemFilterEvent> {
    QF_EVENT(GEM_FILTER);

    GameDefine::GEM_STARS starFilter = GameDefine::GEM_STARS::All;
    GameDefine::GEM_ORDER gemOrder{};
    GemKind gemKind = GemKind::All;
};

/// Asks how a list of gems is to be narrowed and ordered. gemFilter and gemSort apply the answer.
class MsgBoxGemFilter final : public MsgBox<MsgBoxGemFilter> {
public:
    QF_RTTI(MsgBoxGemFilter, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/fuwen_filter.ui";

    enum Section : uint32_t { Stars = 1, Kind = 2, Order = 4 };

    bool postAttachedFromXml() override;

    /// Starts from `current`, and offers those sections. Only OK calls back. The caller then shows the box.
    void setupUi(const Callback<const MsgBoxGemFilterEvent&>& onChosen, const MsgBoxGemFilterEvent& current,
                 uint32_t sections);

protected:
    void onTouchEnd(const Vector3& /*point*/) override { closeModal(); }

private:
    void onBtnOk();
    void onBtnCancel() { closeModal(); }

    Callback<const MsgBoxGemFilterEvent&> m_onChosen;
    IWindow* m_PanelContent = nullptr;
    IWindow* m_PanelStar = nullptr;
    IWindow* m_PanelType = nullptr;
    IWindow* m_PanelSort = nullptr;
    TabBar* m_TabBarStars = nullptr;
    TabBar* m_TabBarType = nullptr;
    TabBar* m_TabBarSort = nullptr;
};

} // namespace qf
