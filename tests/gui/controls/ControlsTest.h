#pragma once

#include "base/StringBuilder.h"
#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"
#include "tests/gui/GuiTest.h"

namespace qf {

class ControlsTest : public GuiTest {
protected:
    using Names = std::vector<std::string_view>;

    /// Notes each of these events of the sender in `heard`, until the test ends.
    template <class... Name>
    void listen(IEventDispatcher& sender, const Name&... names) {
        (m_listening.listen(sender, names, [this](const IEvent& event) { heard.push_back(event.getName()); }), ...);
    }

    /// Panels called item0, item1 and so on.
    static std::string items(int count, int width, int height) {
        std::string xml;
        for (int index = 0; index < count; ++index)
            xml += formatText(R"(<Panel id="item#0" width="#1" height="#2" style="cs_White"/>)", index, width, height);
        return xml;
    }

    void loadShowcase() { loadFile("ui/showcase/Controls.ui"); }

    Names heard;

private:
    Subscriptions m_listening{screen()};
};

} // namespace qf
