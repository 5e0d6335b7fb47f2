#pragma once

#include "gui/controls/ButtonParser.h"
#include "gui/controls/ValueTween.h"

namespace qf {

class PieceInfo;

/// A button that swells while it is pressed, and may glow.
class ButtonAction : public Button {
public:
    QF_RTTI(ButtonAction, Button);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonAction);

    static constexpr float kDefaultActionScale = 0.2f;

    ButtonAction();

    /// Sets the scale at rest.
    using IWindow::setScale;
    void setScale(float x, float y, float z) override;
    /// What a press adds to that.
    void setActionScale(float scale) { m_actionScale = scale; }
    float getActionScale() const { return m_actionScale; }

    /// Drawn centred behind the button while it is pressed.
    bool setGlowPieceInfo(std::string_view pieceId);
    bool setGlowScale(float scale);
    PieceInfo* getGlowPieceInfo() const { return m_glowPiece; }
    float getGlowScale() const { return m_glowScale; }

    bool postAttachedFromXml() override;

protected:
    void onTouchIn() override { setPressed(true); }
    void onTouchOut() override { setPressed(false); }
    void render(const RenderData& data) override;

private:
    void setPressed(bool pressed);
    void applyPressOffset(float offset);
    void renderGlow(const RenderData& data) const;

    Vector3 m_baseScale{1, 1, 1};
    float m_actionScale = kDefaultActionScale;
    bool m_pressed = false;
    ValueTween m_pressTween{*this};
    PieceInfo* m_glowPiece;
    float m_glowScale = 1;
};

struct ButtonActionParser : ControlParser<ButtonActionParser, ButtonAction, ButtonParser> {
    QF_RTTI(ButtonActionParser, ButtonParser);
    static void read(const LayoutElement& element, ButtonAction& button);
    static void copy(const ButtonAction& from, ButtonAction& to);
};

QF_PARSER_TEMPLATE(ButtonActionParserTemplate, ButtonActionParser);

} // namespace qf
