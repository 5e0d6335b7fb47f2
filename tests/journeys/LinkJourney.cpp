/*
 * Taps one label three times, over a full link, a bare link and plain text, and checks which link
 * targets its click event reports.
 */
#include "game/common/view/LinkElement.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using LinkJourney = JourneyTest;

TEST_F(LinkJourney, ATouchedLinkTellsItsOwnTarget) {
    ASSERT_TRUE(launch());
    const auto window = UiParser::getInstance()->loadFromXml(R"(<RichLabel width="400" height="40"/>)");
    auto& label = dynamic_cast<RichLabel&>(*window);
    UiSystem::getInstance()->showModalWindow(&label);
    std::vector<std::string> touched;
    label.registerEvent(RichLabelEvent::ELEMENT_CLICKED, &label, [&](const RichLabelEvent& event) {
        const LinkElement::Target& target = event.getElement<LinkElement>()->getTarget();
        // Joined as type/id/extra: the full link gives "1/12/x", the bare one "0//", its id and
        // extra being empty.
        touched.push_back(std::to_string(static_cast<int>(target.type)) + "/" + target.id + "/" + target.extra);
    });

    for (const char* markup : {R"(<link id="12" type="1" extra="x">WWW</link>)", "<link>WWW</link>", "WWW"}) {
        label.setText(markup);
        wait(0.1f);
        // Half of 400 by 40 is (200, 20) in the label, turned into screen coordinates for the tap.
        driver().tapAt(label.toScreen(label.getSize() / 2));
    }
    // Three taps leave two entries, in tap order: plain text must add none.
    EXPECT_THAT(touched, testing::ElementsAre("1/12/x", "0//"));
}

} // namespace

} // namespace qf
