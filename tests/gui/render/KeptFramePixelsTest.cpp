/*
 * Compares three pictures after each change to a small GUI: the frame drawn right after it, a
 * repeat that the cache may hand on, and one drawn after the kept frame was dropped. All three
 * must be equal, so a change that fails to invalidate the kept frame shows up as a difference.
 */
#include "gui/controls/RichLabel.h"
#include "gui/render/VertexCache.h"
#include "platform/engine/Image.h"
#include "tests/gui/GuiTest.h"

#include <functional>

namespace qf {
namespace {

/// On real GL, as a release build draws: a frame in which nothing changed is handed on as it was drawn.
class KeptFramePixels : public GuiTest {
protected:
    KeptFramePixels() { m_cache.setCheckingKept(false); }
    ~KeptFramePixels() override { m_cache.setCheckingKept(m_wasChecking); }

    Image drawnFromScratch() {
        m_cache.dropKeptFrame();
        return driver.frame();
    }

private:
    VertexCache& m_cache = *VertexCacheMgr::getInstance();
    // Read while the members are set up, before the constructor body turns the checking off, so
    // the destructor restores the earlier setting. It needs m_cache declared above it.
    const bool m_wasChecking = m_cache.isCheckingKept();
};

TEST_F(KeptFramePixels, AFrameHandedOnShowsWhatAFrameDrawnAnewShows) {
    IWindow* box = load(R"(<Panel id="box" x="100" y="100" width="300" height="160" style="frame_dialog"/>)");
    auto* caption = box->createChild<RichLabel>();
    caption->setPosition(20, 20, 0);
    caption->setSize(260, 40, 0);
    caption->setText("The Marsh Weaver");
    IWindow* band = load(R"(<Panel id="band" x="500" y="100" width="200" height="60" style="cs_gold"/>)");

    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"text", [&] { caption->setText("deals two damage"); }},
        {"alpha", [&] { box->setAlpha(0.5f); }},
        {"colour", [&] { band->setColorScale({0.2f, 1, 1, 1}); }},
        {"position", [&] { band->setPosition(520, 300, 0); }},
        {"visibility", [&] { band->setVisible(false); }},
        {"lost context", [&] { loseContext(); }},
    };
    // The changes add up from case to case. Hiding the band comes after its colour and position,
    // which would otherwise change nothing visible.
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const Image before = driver.frame();
        change();
        const Image after = driver.frame();
        // Once more with nothing changed, which is handed on.
        EXPECT_TRUE(driver.frame() == after);
        EXPECT_TRUE(drawnFromScratch() == after);
        // Guards against changes that show nothing, which would make the comparisons above pass
        // for no reason.
        EXPECT_EQ(before == after, std::string_view(what) == "nothing" || std::string_view(what) == "lost context");
    }
}

} // namespace
} // namespace qf
