#pragma once

#include "game/common/model/RewardNotice.h"

/// How the reward box words, pictures and sounds each tip type.
namespace qf::RewardTips {

/// A piece, or else a background style. Both may be empty.
struct Icon {
    std::string piece;
    std::string style;
};

struct Look {
    enum class Form {
        Button,  ///< A reward button beside the line.
        Picture, ///< The icon beside the line.
        Amount,  ///< The icon and the line, on the panel for amounts.
        Unknown, ///< A table lacks the id: nothing but the title.
    };

    Form form = Form::Picture;
    Icon icon;
    ERewardItemType buttonKind = ERewardItemType::Nothing;
    int32_t buttonCount = 0;
    std::string line;
    /// For an amount without an icon.
    std::string secondLine;
    /// For the usual title.
    std::string name;
    bool isDecorated = true;
};

Look describe(const RewardTip& reward, bool isOreDoubled = false);
Icon getAmountIcon(TipType type);
/// Empty for silence.
std::string_view getSound(TipType type);

} // namespace qf::RewardTips
