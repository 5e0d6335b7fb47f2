/*
 * Gathers the control pointers of six panels, a struct to a panel, behind one small interface.
 * `bind` takes the box; `fill` and `showCountdown` take the data to show, and `markDoubles`
 * follows `fill`. `getBody` hands out the panel in `m_Panel`, the state these calls share.
 */
#pragma once

#include "base/math/Vector3.h"
#include "game/common/model/RewardNotice.h"

namespace qf {

class ButtonReward;
class IWindow;
class Picture;
class RichLabel;

/// The controls of the reward box: a panel for each form of notice, of which one shows at a time.
class RewardForms {
public:
    void bind(IWindow& box);

    void fill(const RewardNotice& notice, const DoubledRewards& doubled);
    void showCountdown(const AutoCloseTip& tip, int secondsLeft);
    /// Call it once after `fill`.
    void markDoubles(TipType type, const DoubledRewards& doubled);

    /// What slides in.
    IWindow& getBody() const { return *m_Panel; }

private:
    void showOnly(const IWindow* panel);
    void setTitle(const std::string& title, const std::string& rewardName);

    // The overloads are picked by the type of the tip, so a further tip type needs an overload of
    // its own here.
    void show(const TextTip& tip);
    void show(const CoinsAndExpTip& tip);
    void show(const RewardTip& tip);
    void show(const AmountTip& tip);
    void show(const CoinOrExpTip& tip);
    void show(const AutoCloseTip& tip);
    void show(const ItemTip& tip);
    // It takes the same `ItemTip` as a `show` overload, so only a different name can tell the two
    // apart.
    void showEvent(const ItemTip& tip);

    // Null at first, and `getBody` dereferences it without a check, so a panel must have been set
    // before the body is asked for.
    IWindow* m_Panel = nullptr;
    int32_t m_bonusPercent = 0;
    bool m_isOreDoubled = false;

    // The braces after each struct value-initialise it, so its pointers are null until they are
    // assigned.
    struct {
        IWindow* panel;
        RichLabel* text;
    } m_normal{};

    struct {
        IWindow* panel;
        RichLabel *title, *line;
        ButtonReward* button;
        Picture *picture, *decoration;
    } m_item{};

    struct {
        IWindow *panel, *coinHalf, *expHalf;
        RichLabel *title, *coins, *doubleGold, *exp, *expBonus;
        Picture *coinIcon, *expIcon, *bonusMark;
        Vector3 coinPlace, expPlace, middlePlace;
    } m_coinExp{};

    struct {
        IWindow* panel;
        RichLabel *title, *amount, *secondLine, *doubleCash;
        Picture* icon;
    } m_cash{};

    struct {
        IWindow* panel;
        RichLabel* amount;
        Picture *coinIcon, *expIcon;
    } m_coinOrExp{};

    struct {
        IWindow* panel;
        RichLabel *title, *description;
        Picture* icon;
    } m_auto{};

    struct {
        IWindow* panel;
        RichLabel *title, *description;
        ButtonReward* reward;
        Picture *goodMark, *badMark;
    } m_event{};
};

} // namespace qf
