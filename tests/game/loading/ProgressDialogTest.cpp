#include "game/common/model/Prompts.h"
#include "game/loading/view/LoadingMgr.h"
#include "game/loading/view/PanelProgress.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/StubbedUi.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

/// A screen window that hears every touch and key that reaches it.
struct Listener : Panel {
    void onTouchBegin(const Vector3& /*point*/) override { heard += "touch;"; }
    bool onKeyPressed(KEY_CODE /*key*/) override {
        heard += "key;";
        return true;
    }
    std::string heard;
};

// Without its layout the dialog has no indicator and no message line, yet it still keeps the screen from touches and
// the back key while an answer is awaited.
TEST(ProgressDialog, ABrokenLayoutStillKeepsTheScreenFromTouchesAndKeys) {
    StubbedUi stubbed;
    auto& listener = *stubbed.screen->createChild<Listener>();
    listener.setSize(StubbedUi::kDesignSize.x, StubbedUi::kDesignSize.y, 0);
    const MemoryFiles files{{PanelProgress::kLayout, "<broken"}};
    const ExpectedError error("attachFromXml failed");
    LoadingMgr& loading = *LoadingMgr::getInstance();
    EXPECT_FALSE(loading.initialize());

    for (const bool dimBackground : {false, true}) {
        SCOPED_TRACE(dimBackground);
        EXPECT_TRUE(loading.showProgressDialog({.dimBackground = dimBackground, .message = "3081"}));
        EXPECT_FALSE(loading.showProgressDialog()) << "shows do not nest";
        loading.setProgressDialogMsg("3082");
        EXPECT_TRUE(stubbed.ui.isModalWindowShowing());
        stubbed.tap(10, 10);
        stubbed.ui.systemKeyPressed(KEY_CODE::Back);
        EXPECT_EQ(listener.heard, "");

        EXPECT_TRUE(loading.hideProgressDialog());
        EXPECT_FALSE(loading.hideProgressDialog());
        EXPECT_FALSE(stubbed.ui.isModalWindowShowing());
    }
    stubbed.tap(10, 10);
    stubbed.ui.systemKeyPressed(KEY_CODE::Back);
    EXPECT_EQ(listener.heard, "touch;key;");
    loading.terminate();
}

} // namespace
} // namespace qf
