#pragma once

#include "game/activity/model/GiftCount.h"

#include <functional>
#include <string_view>

namespace qf {

class EditBox;
class IWindow;
class RichLabel;

/// The count controls of the gift boxes: minus and plus, the count shown, and the edit box in which it is typed.
class GiftCountInput {
public:
    static constexpr int kMaxDigits = 4;

    /// Binds `<prefix>m_BtnAdd`, `m_BtnReduce`, `m_EBExchangeCount` and `m_PictureBg/m_RLExchangeCount` of the owner,
    /// which outlives this. `onChanged` runs after every step and every typed change.
    void bind(IWindow& owner, std::string_view prefix, std::function<void()> onChanged);

    void start(int32_t most) { m_count.start(most); }
    int32_t chosen() const { return m_count.chosen; }
    void choose(int32_t count) { m_count.chosen = count; }
    /// Writes the chosen count into the label and the edit box.
    void show();

private:
    void onEditBoxCommit();
    void changed();

    GiftCount m_count;
    RichLabel* m_label = nullptr;
    EditBox* m_edit = nullptr;
    std::function<void()> m_onChanged;
};

} // namespace qf
