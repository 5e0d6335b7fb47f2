/*
 * Writes a window and its descendants as text, and uses that text together with rendered frames to
 * check that cloned windows match a window built from the same layout source. The reference is
 * built once per sample: its text is taken, then it is drawn with the screen's other children
 * hidden, and both clones go through the same two steps. Text, pixels, vertex count and draw call
 * count must all agree. The drawings share one screen, so each puts it back as it was, and the
 * counts describe the last frame, so they are read right after it.
 */
#pragma once

#include "gui/animation/Mesh.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Grid.h"
#include "gui/controls/List.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/IWindow.h"
#include "gui/core/LayoutDocument.h"
#include "gui/layout/UiParser.h"
#include "gui/render/IRenderSystem.h"
#include "gui/render/VertexCache.h"
#include "gui/style/ColorStyle.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/PieceInfo.h"
#include "hosts/desktop/driver/Driver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace qf {

/// Every property of a subtree that a layout or its reader may set, one window a line, for comparing two subtrees
/// property by property. `keys` names the dynamic attributes to show.
class WindowDescription {
public:
    // Dynamic attributes are not discovered by themselves: one that is not named here is left out
    // of the text, and with no keys none is shown.
    explicit WindowDescription(std::vector<std::string> keys = {}) : m_keys(std::move(keys)) {}

    // Empties the stream first, so one object can describe many windows in turn. Replacing the
    // text leaves the stream's number format as it was, which is why describe() has to undo its
    // own switch to hexadecimal.
    std::string of(const IWindow& window) {
        m_out.str({});
        describe(window, 0);
        return m_out.str();
    }

private:
    // Numbers are written with the stream's default of six significant digits, and that is the
    // precision to which descriptions are compared: 0.1234567 and 0.1234568 both read 0.123457.
    static std::string vec(const Vector3& v) {
        std::ostringstream out;
        out << '(' << v.x << ' ' << v.y << ' ' << v.z << ')';
        return out.str();
    }
    static std::string vec(const Vector4& v) {
        std::ostringstream out;
        out << '(' << v.x << ' ' << v.y << ' ' << v.z << ' ' << v.w << ')';
        return out.str();
    }
    // Styles are told apart by id, not by address, so different objects with the same id read
    // alike. A missing style reads null without quotes, which keeps it distinct from a style whose
    // id is that word.
    static std::string idOf(const IStyle* style) { return style ? "\"" + style->getId() + "\"" : "null"; }
    static std::string idOf(const PieceInfo* piece) { return piece ? "\"" + piece->getId() + "\"" : "null"; }

    // Writes the window's own line and then goes down into its children. The sections by class are
    // separate tests, not alternatives, so a window of a derived class gets a section for each
    // listed class it can be cast to. The indent is part of the compared text: a window at depth 2
    // starts after four spaces, so hanging it at another level changes the result even if its
    // properties stay the same.
    void describe(const IWindow& window, int depth) {
        // The window state is written in hexadecimal, and std::dec must follow it at once because
        // the base sticks to the stream: a layout value of 10 would otherwise read as the letter
        // a.
        m_out << std::string(2 * depth, ' ') << window.getRtti()->getClsName() << " id=" << window.getId()
              << " class=" << window.getImplementClass() << " template=" << window.getTemplate()
              << " action=" << window.getActionId() << " tag=" << window.getTag()
              << " position=" << vec(window.getPosition()) << " size=" << vec(window.getSize())
              << " scroll=" << vec(window.getScrollPosition()) << " anchor=" << vec(window.getAnchorPoint())
              << " rotation=" << vec(window.getRotation()) << " scale=" << vec(window.getScale())
              << " color=" << vec(window.getColorScale()) << " gray=" << window.getGrayScale()
              << " blend=" << static_cast<int>(window.getBlendMode()) << " state=" << std::hex
              << window.getWindowState() << std::dec << " layout=" << static_cast<int>(window.getWindowLayout()) << '/'
              << static_cast<int>(window.getLayoutAlignH()) << '/' << static_cast<int>(window.getLayoutAlignV())
              << " tip=\"" << window.getTip() << "\" " << static_cast<int>(window.getTipAlignH()) << '/'
              << static_cast<int>(window.getTipAlignV()) << '/' << static_cast<int>(window.getTipTextAlignH()) << '/'
              << window.getTipMaxTextW() << " style=" << idOf(window.getBgStyle()) << " shown=\""
              << window.getShownText() << '"';
        for (const std::string& key : m_keys) {
            // An absent attribute leaves no trace, while one that is present but empty still
            // writes its key and an equals sign, so the two cases stay different.
            if (window.getAttributes().getAttribute(key))
                m_out << ' ' << key << '=' << window.getAttributes().getString(key);
        }
        const LayoutSource source = window.getLayoutSource();
        m_out << " origin=";
        // The source is tested before its document is asked for a path. With path and place in the
        // text, a copy must also point back at the same element as the reference.
        if (source)
            m_out << source.document().getPath() << '@' << source.place();
        else
            m_out << "none";
        if (const auto* label = dynamic_cast<const Label*>(&window)) {
            // Naming Label:: switches off virtual dispatch, so this is the text as Label itself
            // gives it, even for a class that overrides getText().
            m_out << " text=\"" << label->Label::getText() << "\" font=" << label->getFontSize()
                  << " textColor=" << idOf(label->getTextColorStyle())
                  << " align=" << static_cast<int>(label->getTextAlignH()) << '/'
                  << static_cast<int>(label->getTextAlignV()) << " textStyle=" << label->getTextStyle()
                  << " offset=" << vec(label->getTextOffset()) << " margin=" << vec(label->getTextMargin());
        }
        if (const auto* label = dynamic_cast<const RichLabel*>(&window)) {
            const GlyphEdge& edge = label->getGlyphEdge();
            m_out << " fontId=" << label->getFontId() << " richState=" << label->getRichLabelState() << " edge=("
                  << edge.smooth << ' ' << edge.glyphCenter << ' ' << edge.outlineCenter << ')'
                  << " outline=" << idOf(label->getOutlineColorStyle()) << " lineHeight=" << label->getLineHeight()
                  << " chars=" << label->getNumCharToRender();
        }
        if (const auto* box = dynamic_cast<const EditBox*>(&window)) {
            m_out << " content=\"" << box->getText() << "\" editState=" << box->getEditBoxState() << " tips=\""
                  << box->getTips() << '"';
        }
        if (const auto* button = dynamic_cast<const ButtonAction*>(&window)) {
            m_out << " actionScale=" << button->getActionScale() << " glow=" << idOf(button->getGlowPieceInfo()) << '/'
                  << button->getGlowScale();
        }
        if (const auto* toggle = dynamic_cast<const ToggleButton*>(&window)) {
            m_out << " checked=" << toggle->isChecked() << " checkedText=\"" << toggle->getCheckedText()
                  << "\" uncheckedText=\"" << toggle->getUncheckedText() << '"';
        }
        if (const auto* bar = dynamic_cast<const ProgressBarH*>(&window)) {
            // The value and the percentage shown are written apart, so a bar that holds the right
            // progress but shows another is noticed.
            m_out << " progress=" << bar->getProgress() << '/' << bar->getMinimum() << '/' << bar->getMaximum()
                  << " shown=" << bar->getShownPercent() << " fill=\"" << bar->getProgressStyleId()
                  << "\" edge=" << idOf(bar->getPictureInfo()) << '/' << vec(bar->getPictureScale());
        }
        if (const auto* grid = dynamic_cast<const Grid*>(&window))
            m_out << " gap=" << vec(grid->getGap()) << " lines=" << grid->getRow() << '/' << grid->getColumn();
        if (const auto* particle = dynamic_cast<const Particle*>(&window)) {
            const ParticleSettings& settings = particle->getSettings();
            // Where a tilde is written, the value stands before it and the variance after it, as
            // in angle=90~10.
            m_out << " particles=" << settings.count << '/' << settings.duration << '/' << settings.emissionRate
                  << " emitter=" << settings.position.value.x << ',' << settings.position.value.y << '~'
                  << settings.position.variance.x << ',' << settings.position.variance.y
                  << " angle=" << settings.angle.value << '~' << settings.angle.variance
                  << " life=" << settings.life.value << '~' << settings.life.variance
                  << " speed=" << settings.speed.value << " gravity=" << settings.gravity.x << ',' << settings.gravity.y
                  << " image=" << settings.imagePath << " toAnEnd=" << particle->isPlayingToAnEnd();
        }
        if (const auto* container = dynamic_cast<const ScrollContainer*>(&window)) {
            m_out << " scrollState=" << container->getScrollState()
                  << " contentSize=" << vec(container->getSetContentSize()) << " page=" << vec(container->getPageSize())
                  << " sliderBar=" << container->getSliderBarId();
        }
        if (const auto* list = dynamic_cast<const List*>(&window))
            m_out << " listState=" << list->getListState();
        if (const auto* sprite = dynamic_cast<const Sprite*>(&window)) {
            // Whether the data is there is written, not its address, so two windows that each hold
            // data of their own can still read alike.
            m_out << " sprite=" << sprite->getSpriteFile() << " loaded=" << (sprite->getSpriteData() != nullptr)
                  << " spriteState=" << sprite->getSpriteState() << " frame=" << sprite->getFrameIndex();
        }
        if (const auto* mesh = dynamic_cast<const Mesh*>(&window)) {
            m_out << " mesh=" << mesh->getMeshFile() << " loaded=" << (mesh->getMeshData() != nullptr)
                  << " texOffset=" << mesh->getTexOffset().x << ',' << mesh->getTexOffset().y;
        }
        if (const auto* picture = dynamic_cast<const Picture*>(&window))
            m_out << " piece=" << idOf(picture->getPieceInfo())
                  << " mode=" << static_cast<int>(picture->getScaleMode());
        if (const auto* picture = dynamic_cast<const PictureMask*>(&window)) {
            m_out << " mask=" << idOf(picture->getMaskPieceInfo()) << '/' << picture->getMaskScale() << '/'
                  << picture->getMulFactor() << '/' << picture->getAddFactor() << '/' << vec(picture->getMaskOffset());
        }
        m_out << '\n';
        // Children follow in the order in which the window lists them, so siblings that changed
        // places make a difference too.
        for (const IWindow* child : window.getChildren())
            describe(*child, depth + 1);
    }

    std::vector<std::string> m_keys;
    std::ostringstream m_out;
};

/// Holds every copy of a sample equal to the sample's layout attached anew to a window of its class, in what they hold
/// and in what they draw, each alone on the screen.
class CopiesOfLayouts {
public:
    // Driver and screen are kept by reference and must outlive this object.
    CopiesOfLayouts(Driver& driver, IWindow& screen, std::vector<std::string> keys = {})
        : m_driver(driver), m_screen(screen), m_description(std::move(keys)) {}

    /// Copies the sample twice, and checks each copy with `check` too.
    void expectAsAttached(const IWindow& sample, const std::string& what,
                          const std::function<void(const IWindow&)>& check = {}) {
        SCOPED_TRACE(what);
        const std::unique_ptr<IWindow> attached = attachedLike(sample);
        // A fatal assertion leaves this function only; the test that called it goes on with its
        // next sample.
        ASSERT_NE(attached, nullptr);
        // The text is taken before the window is drawn, for the reference and for the copies
        // alike, so that whatever the frames change in a window cannot make the two texts differ
        // in stage.
        const std::string expected = m_description.of(*attached);
        const Drawn attachedDrawn = drawnAlone(*attached);
        // The second copy is made after the first was drawn and destroyed, so anything the first
        // left changed in the sample shows up here.
        for (int copy = 0; copy < 2; ++copy) {
            std::unique_ptr<IWindow> made = cloneWindow(sample);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(m_description.of(*made), expected) << "copy " << copy;
            const Drawn drawn = drawnAlone(*made);
            // Compared inside EXPECT_TRUE, so a mismatch reports the copy's number and does not
            // print two whole images.
            EXPECT_TRUE(drawn.image == attachedDrawn.image) << "copy " << copy;
            EXPECT_EQ(drawn.vertices, attachedDrawn.vertices) << "copy " << copy;
            EXPECT_EQ(drawn.drawCalls, attachedDrawn.drawCalls) << "copy " << copy;
            // An empty std::function throws when called, so the default has to be skipped.
            if (check)
                check(*made);
        }
    }

private:
    /// What copying once was: the sample's element attached to a new window of its class.
    static std::unique_ptr<IWindow> attachedLike(const IWindow& sample) {
        // The parser is looked up by the sample's runtime class name and used at once, so the
        // sample's class needs a registered parser.
        UiParser& reader = *UiParser::getInstance();
        std::unique_ptr<IWindow> window = reader.findParser(sample.getRtti()->getClsName())->createWindow();
        // The reader works on a plain pointer while this function keeps the window. If attaching
        // fails, the local pointer destroys it and the caller gets null, on which it asserts.
        return reader.attachFromXml(sample.getLayoutSource(), window.get()) ? std::move(window) : nullptr;
    }

    /// A frame's pixels, and how many vertices (four a quad) and draw calls made it. Two windows never share the
    /// textures of their own (a label's text, for one), so the geometry is compared by its counts.
    struct Drawn {
        Image image;
        size_t vertices = 0;
        size_t drawCalls = 0;
    };

    // Lends the window to the screen for a few frames and takes it back, so the caller stays its
    // owner throughout.
    Drawn drawnAlone(IWindow& window) {
        std::vector<IWindow*> others;
        for (IWindow* child : m_screen.getChildren()) {
            // Children that were hidden already are not remembered, so they stay hidden when the
            // others are shown again.
            if (child->isVisible() && child->setVisible(false))
                others.push_back(child);
        }
        // Added after the loop above, or the window would be hidden along with the others.
        m_screen.addChild(&window);
        constexpr int kFramesToSettle = 3;
        // Each round draws and then waits for the image cache, so that what one frame asked for
        // can be used by the next.
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            m_driver.frame();
            Engine::getInstance()->images().waitUntilIdle();
        }
        // Drawn again from scratch, so that the counts are of the whole frame.
        VertexCacheMgr::getInstance()->dropKeptFrame();
        Image image = m_driver.frame();
        // Both counts are read before another frame can replace them.
        Drawn drawn{.image = std::move(image),
                    .vertices = VertexCacheMgr::getInstance()->getLastDrawnVertices(),
                    .drawCalls = IRenderSystem::getInstance()->getLastFrameDrawCalls()};
        // takeChild() hands back an owning pointer, but the caller owns the window already.
        // Releasing it here keeps the window from being destroyed twice.
        m_screen.takeChild(&window).release();
        for (IWindow* other : others)
            other->setVisible(true);
        return drawn;
    }

    Driver& m_driver;
    IWindow& m_screen;
    WindowDescription m_description;
};

} // namespace qf
