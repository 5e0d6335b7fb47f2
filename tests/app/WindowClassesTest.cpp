#include "app/lists/Lists.h"
#include "gui/core/IWindow.h"
#include "gui/layout/IWindowParser.h"
#include "gui/layout/UiParser.h"
#include "platform/gl/GlStub.h"

#include <gmock/gmock.h>

#include <set>

namespace qf {
namespace {

// A row that names one class and makes another would build the wrong window wherever a layout names it.
TEST(WindowClasses, EachNameMakesAWindowOfThatVeryClass) {
    GlStub gl;
    UiParser& reader = *UiParser::getInstance();
    reader.terminate();
    ASSERT_TRUE(reader.initialize());
    const std::vector<std::string_view> builtIn = reader.getClassNames();
    const std::set<std::string> builtInNames(builtIn.begin(), builtIn.end());
    addWindowClasses(reader);

    size_t numGameClasses = 0;
    for (const std::string_view name : reader.getClassNames()) {
        if (builtInNames.contains(std::string(name)))
            continue;
        ++numGameClasses;
        const std::unique_ptr<IWindow> window = reader.findParser(name)->createWindow();
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(std::string_view(window->getRtti()->getClsName()), name);
    }
    EXPECT_GT(numGameClasses, 100U);
    reader.terminate();
}

} // namespace
} // namespace qf
