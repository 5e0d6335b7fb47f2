#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/PanelScreen.h"

namespace qf {

class CardsInfoList;
class RichLabel;
struct FastListEvent;

/// A page that lists some types of card under a title and a tip.
class PanelCardViewSmall final : public ScreenPanel {
public:
    QF_RTTI(PanelCardViewSmall, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_view_small.ui";

    /// Null before its screen is built.
    static PanelCardViewSmall* getInstance();

    bool postAttachedFromXml() override;
    bool initialize() override;

    /// Fills the page and goes to it. The texts are translated already, and `flags` are CardDisplay bits.
    void setupUi(const std::vector<int>& typeIds, std::string_view title, std::string_view tip, uint32_t flags);

private:
    void onBtnCardHeadItemClicked(const FastListEvent& event);
    void onMsgCardsInfoUpdate();

    RichLabel* m_lblTitle = nullptr;
    RichLabel* m_lblTip = nullptr;
    CardsInfoList* m_CardGridList = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenCardViewSmall final : PanelScreen<PanelCardViewSmall, ScreenId::CardViewSmall> {
    QF_RTTI(ScreenCardViewSmall, VykScreen);
};

} // namespace qf
