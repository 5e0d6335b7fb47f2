/*
 * Shows one shared label as the tip of one window at a time. Showing a tip fits the label to the
 * text, places it beside the window on the particle screen, and runs an action sequence that plays
 * the appearance and, if asked, waits and then hides the tip. The owner is held by a handle, and
 * it decides whether a request is a new tip, which appears afresh, or an update of the present
 * one. Nothing is shown before `initialize` or after `terminate`.
 */
#include "gui/controls/TipMgr.h"

#include "gui/actions/Actions.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kAutoHideSeconds = 2;

/// Either alignment of a tip, without its axis.
enum class Side { Before = 1, Centered, After };

/// Where the tip begins on one axis, counted from where its window begins.
float offsetBeside(Side side, float windowLength, float tipLength) {
    // For a window 100 long and a tip 40 long, the offsets are -40, 30 and 100.
    switch (side) {
    case Side::Before: return -tipLength;
    case Side::Centered: return (windowLength - tipLength) / 2;
    case Side::After: return windowLength;
    }
    return 0;
}

/// Keeps the tip on the screen. One that is too long sticks out at the start.
float keepInside(float position, float tipLength, float screenLength) {
    // On a screen of 480, a tip of 50 at 460 moves to 430. A tip of 500 ends up at -20, because
    // the upper bound is applied last.
    return std::min(std::max(position, 0.0f), screenLength - tipLength);
}

} // namespace

TipMgr::TipMgr() : m_actionId(ActionMgr::genId()) {}
TipMgr::~TipMgr() = default;

TipMgr* TipMgr::getInstance() {
    // Made on first use and never deleted, so its destructor does not run at program exit.
    static auto* const instance = new TipMgr;
    return instance;
}

bool TipMgr::initialize() {
    m_initialized = true;
    return true;
}

void TipMgr::createLabel() {
    m_label = std::make_unique<RichLabel>();
    m_label->setId("tip");
    m_label->setTextMargin(TIP_MARGIN_TOP, TIP_MARGIN_BOTTOM, TIP_MARGIN_LEFT, TIP_MARGIN_RIGHT);
    m_label->setWindowState(WINDOW_STATE_AUTO_SIZE | WINDOW_STATE_NO_TOUCH, true);
}

void TipMgr::terminate() {
    // Takes the label off its layer before the label is destroyed.
    hideTip();
    m_label.reset();
    m_initialized = false;
}

void TipMgr::showTip(std::string_view text, IWindow* window, bool autoHide, std::string_view action, int defaultWidth) {
    // Checked here too, because the options below are read from the window.
    if (!window)
        return;
    showTip(text, window,
            {.autoHide = autoHide,
             .alignH = window->getTipAlignH(),
             .alignV = window->getTipAlignV(),
             .textAlignH = window->getTipTextAlignH(),
             .action = action,
             .maxWidth = window->getTipMaxTextW() > 0 ? window->getTipMaxTextW() : defaultWidth});
}

void TipMgr::showTip(std::string_view text, IWindow* window, const Options& options) {
    if (!window || text.empty() || !m_initialized)
        return;
    if (!m_label)
        createLabel();
    m_label->setBgStyle(TIP_BGSTYLE);
    // Must be worked out before m_owner changes, since it decides whether the old tip is taken
    // down and whether the appearance plays.
    const bool isNewOwner = getTipWindow() != window;
    if (isNewOwner)
        hideTip();
    m_owner = window;
    fitText(text, options);
    placeBeside(*window, options);
    animate(isNewOwner, options);
}

void TipMgr::fitText(std::string_view text, const Options& options) {
    // The label is reused, so the wrapping and fixed size that a long text left behind are undone
    // before this one is measured.
    m_label->setTextStyle(TextStyle::Wrap, false);
    m_label->setWindowState(WINDOW_STATE_AUTO_SIZE, true);
    m_label->setTextAlignH(static_cast<TextAlignH>(options.textAlignH));
    m_label->setText(text);
    Vector3 size = m_label->getTextSize();
    // With a maximum of 275, a text 120 wide keeps its natural size. One 400 wide gets the width
    // 275, is wrapped, and is measured again for its new height.
    if (const auto maxWidth = static_cast<float>(options.maxWidth); maxWidth > 0 && size.x > maxWidth) {
        m_label->setWindowState(WINDOW_STATE_AUTO_SIZE, false);
        m_label->setSize(maxWidth, size.y, size.z);
        m_label->setTextStyle(TextStyle::Wrap, true);
        size = m_label->getTextSize();
        // The space at the end of a line may hang over.
        size.x = std::min(size.x, maxWidth);
    }
    m_label->setSize(size);
}

void TipMgr::placeBeside(const IWindow& window, const Options& options) {
    // The layer covers exactly what the device shows.
    Screen* layer = UiSystem::getInstance()->getParticleScreen();
    const Vector3& size = m_label->getSize();
    Vector3 place = CoordinateUtil::getScreenPosition(&window) - layer->getPosition();
    // The casts rely on ALIGN_H and ALIGN_V numbering their values as Side does. The label's size
    // must be final by now, which is why fitText runs first.
    place.x += offsetBeside(static_cast<Side>(options.alignH), window.getWidth(), size.x);
    place.y += offsetBeside(static_cast<Side>(options.alignV), window.getHeight(), size.y);
    m_label->setPosition(keepInside(place.x, size.x, layer->getWidth()),
                         keepInside(place.y, size.y, layer->getHeight()), place.z);
    layer->addChild(m_label.get());
}

void TipMgr::animate(bool appear, const Options& options) {
    auto sequence = std::make_unique<ActionSequeue>(m_label.get(), m_actionId);
    if (appear) {
        // An earlier appearance may have been removed midway, so the reused label starts from full
        // scale again.
        m_label->setScale(1);
        sequence->addAction(act::load(m_label.get(), options.action));
    }
    if (options.autoHide) {
        sequence->addAction(act::delay(kAutoHideSeconds));
        // Heard at the next update: by then the tip may be another window's, which stays.
        sequence->registerEvent(ActionEvent::ACTION_STOPPED, this, [this, owner = m_owner] {
            // If the owner has been destroyed meanwhile, both sides are null and its tip is still
            // taken down.
            if (owner.get() == getTipWindow())
                hideTip();
        });
    }
    act::run(std::move(sequence));
}

void TipMgr::hideTip() {
    m_owner.reset();
    ActionMgr::getInstance()->removeActionById(m_actionId);
    if (m_label && m_label->getParent())
        m_label->getParent()->removeChild(m_label.get());
}

void TipMgr::hideTip(const IWindow* window) {
    // Without the null check, a null window would match the state in which no tip has an owner.
    if (window && window == getTipWindow())
        hideTip();
}

// The tip of the touched window itself is left alone. For another owner the tip is shown again
// with auto-hide; since the owner is the same, it does not replay its appearance. The text is
// copied because it may be the label's own, which showTip overwrites.
void TipMgr::onTouchEnded(const IWindow* window) {
    IWindow* owner = getTipWindow();
    if (!owner)
        hideTip(); // Nothing else would take down the tip of a destroyed window.
    else if (owner != window)
        showTip(std::string(owner->getTip().empty() ? m_label->getText() : owner->getTip()), owner, true);
}

} // namespace qf
