#pragma once

#include "game/combat/model/CombatTypes.h"
#include "game/combat/view/ClonePool.h"
#include "gui/controls/RichLabel.h"

#include <deque>
#include <map>

namespace qf {

/// Keeps the text of its layout element, so that copies of it are made without reading the layout again.
class RichLabelFloating : public RichLabel {
public:
    QF_RTTI(RichLabelFloating, RichLabel);

    void resetWindowState(uint32_t state) override { RichLabel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
    void fetchXmlData(const std::string& xml) override { m_XmlData = xml; }

    /// A new label without parent, built from the kept element; null if that does not build.
    std::unique_ptr<RichLabelFloating> clone() const;

private:
    std::string m_XmlData;
};

/// The signed numbers of one kind that float over cards and heroes. Two changes of one card that show together float
/// two numbers; a check-in returns the card's oldest.
class FloatingLabels {
public:
    struct Colors {
        std::string_view text;
        std::string_view outline;
    };

    struct Kind {
        const char* name;
        Colors gain;
        Colors loss;
    };

    static constexpr Kind kHp{"hp", {"cs_GreenTxt02", "cs_GreenTxt03"}, {"cs_redTxt01", "cs_redTxt02"}};
    static constexpr Kind kAtk{"atk", {"cs_BlueTxt02", "cs_BlueTxt03"}, {"cs_line_color_09", "cs_line_color_13"}};

    explicit FloatingLabels(const Kind& kind) : m_kind(kind) {}

    void bind(RichLabelFloating* sample);
    void reset();

    /// Hidden, the last child of `parent`, and centred on the target.
    RichLabelFloating* checkOut(const CombatChangeValue& value, IWindow& parent, const IWindow* target);
    void checkIn(int32_t cardId);

    /// "+5" for a gain and "-5" for a loss. A loss that its flags show as a gain keeps its own sign after the plus:
    /// "+-5".
    static std::string formatChange(const CombatChangeValue& value);

private:
    const Kind& m_kind;
    ClonePool<RichLabelFloating> m_pool;
    /// Those in use, by card, the oldest first.
    std::map<int32_t, std::deque<RichLabelFloating*>> m_labels;
};

} // namespace qf
