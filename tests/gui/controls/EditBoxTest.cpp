#include "gui/controls/EditBox.h"

#include "gui/controls/PanelPasteMenu.h"
#include "gui/richtext/ElementParsers.h"
#include "platform/system/IHost.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

#include <tinyxml.h>

namespace qf {
namespace {

struct KeyboardHost : IHost {
    // Acts as the host from construction to destruction. As a member of the fixture it is
    // uninstalled before the GuiTest base is torn down.
    KeyboardHost() { install(this); }
    ~KeyboardHost() override { install(nullptr); }
    std::string getClipboardString() override { return clipboard; }
    void showKeyboard(bool show) override { isKeyboardUp = show; }

    std::string clipboard;
    bool isKeyboardUp = false;
};

class EditBoxTest : public GuiTest {
protected:
    void SetUp() override {
        loadFile("ui/showcase/Text.ui");
        name = get<EditBox>("name");
        // Counts reports, not keystrokes: several changes made before a frame arrive as one.
        name->registerEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE, name, [this] { ++changes; });
        driver.runFrame();
    }

    bool isMenuUp() { return ui().isModalWindowShowing(PanelPasteMenu::getInstance()); }
    void hold(std::string_view path) {
        driver.press(path);
        // Longer than the one second after which the clipboard is offered, so the menu is up
        // before the finger lifts.
        driver.wait(1.1f);
        driver.release();
    }

    KeyboardHost host;
    EditBox* name = nullptr;
    int changes = 0;
};

TEST_F(EditBoxTest, TypesAndDeletesAtTheEnd) {
    driver.expect("name", "Your name");
    driver.tap("name");
    EXPECT_TRUE(host.isKeyboardUp);
    // Return types nothing and commits nothing: a screen sends its line by a button of its own.
    int commits = 0;
    name->registerEvent(EditBoxEvent::EDITBOX_EVENT_COMMIT, name, [&] { ++commits; });
    driver.type("hi\n");
    driver.runFrame();
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(name->getContentText(), "hi");
    name->addElement(ImageElementParser::createXmlElement("icon_coin", 0.5f), false);
    driver.type("<й\U0001F600");
    EXPECT_EQ(name->getText(),
              "<sfont>hi</sfont><image scale=\"0.5\" id=\"icon_coin\" /><sfont>&lt;й\U0001F600</sfont>");
    EXPECT_EQ(name->getCharacterCount(), 11);

    // One backspace removes a whole character or element, whatever its length in bytes: first the
    // four-byte emoji, later the image, for which the content text has a "#".
    for (const char* rest : {"hi#<й", "hi#<", "hi#", "hi", "h", ""}) {
        driver.type("\b");
        EXPECT_EQ(name->getContentText(), rest);
    }
    driver.wait(0.1f);
    driver.expect("name", "Your name");

    changes = 0;
    driver.type("\b");
    ui().systemChar("a");
    ui().systemChar("b");
    driver.wait(0.1f);
    // The backspace on the empty box reports nothing, and the two letters typed within one frame
    // report once.
    EXPECT_EQ(changes, 1);

    driver.tap("title");
    EXPECT_FALSE(host.isKeyboardUp);
    EXPECT_EQ(ui().getInputWindow(), nullptr);
}

TEST_F(EditBoxTest, KeepsToItsLimits) {
    const struct {
        // Counts UTF-8 bytes but cuts between characters: with 7, two characters of three bytes
        // fit and the third would make 9. An insert that is too long is cut, not refused. With 0
        // the box still stops at 385.
        int maxChars;
        uint32_t state;
        std::vector<std::string> typed;
        std::string content;
        std::string shown;
    } cases[] = {
        {4, 0, {"12", "3456", "7"}, "1234", "1234"},
        {7, 0, {"沼泽之", "之"}, "沼泽", "沼泽"},
        {0, 0, {std::string(385, 'a'), "b"}, std::string(385, 'a'), std::string(385, 'a')},
        // Only an insert's first byte must be a digit; the box shows the digits alone.
        {0, EditBox::DigitsOnly, {"a1", "1a", "23"}, "1a23", "123"},
        {0, 0, {R"(&#x<image id="icon_coin"/>;)"}, R"(&#x<image id="icon_coin"/>;)", R"(&#x<image id="icon_coin"/>;)"},
    };
    // systemChar() types into the window that has the focus, so without this the cases would reach
    // no box.
    name->requestFocus();
    for (const auto& [maxChars, state, typed, content, shown] : cases) {
        // Emptied before the new limit and state apply, so that nothing of the previous case
        // counts towards them.
        name->setText("");
        name->setMaxChars(maxChars);
        name->resetEditBoxState(state);
        for (const std::string& text : typed)
            ui().systemChar(text);
        EXPECT_EQ(name->getContentText(), content);
        EXPECT_EQ(name->getShownText(), shown);
    }
}

TEST_F(EditBoxTest, NeverShowsOrLogsAPassword) {
    auto* password = get<EditBox>("password");
    name->requestFocus();
    password->requestFocus();
    EXPECT_EQ(ui().getInputWindow(), password);
    driver.type("abя");

    const ExpectedError error("EditBox invalid formated XML");
    // The open "<" makes this invalid markup. The call returns false and the earlier content
    // stays, which the three stars, one for each character of "abя", confirm.
    EXPECT_FALSE(password->setText("secret<"));
    driver.runFrame();
    EXPECT_EQ(driver.text("password"), "***");
    EXPECT_EQ(password->getContentText(), "abя");
    EXPECT_THAT(LogGuard::lines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(EditBoxTest, TheCaretBlinksAndStaysInView) {
    name->setTextOffset(10, 0, 0);
    name->setText("A name that is far too long for the box to show all at once");
    driver.tap("name");
    // The last column of the box at half its height. The text is longer than the box, so the caret
    // is seen here only if the text has scrolled to its end.
    const Vector3 end = name->toScreen({name->getWidth() - 1, name->getHeight() / 2, 0});
    EXPECT_THAT(pixelAt(end.x, end.y), IsColor(0xF3E9D2));
    shot();
    driver.wait(0.6f);
    EXPECT_THAT(pixelAt(end.x, end.y), testing::Not(IsColor(0xF3E9D2, 60)));

    const Image frame = driver.frame();
    // Equal counts mean that no pixel of the text's colour lies in the field outside the box,
    // though the text is far longer than the box.
    EXPECT_EQ(countPixels(frame, *get("name_field"), 0xF3E9D2), countPixels(frame, *name, 0xF3E9D2));
}

TEST_F(EditBoxTest, PastesPlainTextWithinTheLimits) {
    name->setText("x");
    name->setMaxChars(8);
    host.clipboard = "<a\r\nb>cdefg";
    hold("name");
    shot();
    driver.tap("m_BtnPaste");
    // The carriage return and the line feed each become a space. With the "x" already there, seven
    // pasted characters reach the limit of 8.
    EXPECT_EQ(name->getContentText(), "x<a  b>c");
    EXPECT_FALSE(isMenuUp());

    // A number box takes the clipboard's text whatever it begins with, and shows its digits.
    auto* amount = get<EditBox>("amount");
    for (const auto& [clipboard, shown] : {std::pair{"a1", "1"}, {"1a", "1"}, {"12345678", "12345678"}}) {
        amount->setText("");
        host.clipboard = clipboard;
        hold("amount");
        driver.tap("m_BtnPaste");
        EXPECT_EQ(amount->getContentText(), clipboard);
        EXPECT_EQ(amount->getShownText(), shown) << clipboard;
    }

    hold("name");
    // Destroys the box while its menu is open. Pasting must then still close the menu, without a
    // box to write to.
    screen().removeAllChildren();
    driver.tap("m_BtnPaste");
    EXPECT_FALSE(isMenuUp());
}

TEST_F(EditBoxTest, AMenuWhoseLayoutLacksItsButtonComesAndGoesAndPastesNothing) {
    const MemoryFiles layout{{"ui/huds/paste_menu.ui", R"(<Panel id="paste_menu" width="2048" height="640"/>)"}};
    ASSERT_TRUE(PanelPasteMenu::initialize());
    host.clipboard = "text";
    {
        // Scoped to the opening alone: the missing button is reported when the menu comes up, and
        // not again when it closes.
        const ExpectedError missing("SAFE_CAST Failed, PanelPasteMenu.cpp[");
        hold("name");
    }
    EXPECT_TRUE(isMenuUp());
    driver.tapAt({900, 20, 0});
    EXPECT_FALSE(isMenuUp());
    EXPECT_EQ(name->getContentText(), "");
}

TEST_F(EditBoxTest, TakesATextThatReadsAsWhatItShowsInstead) {
    // The empty box shows its hint; a text that reads alike is content.
    driver.expect("name", "Your name");
    EXPECT_TRUE(name->setText("Your name"));
    EXPECT_EQ(name->getContentText(), "Your name");
    // A password of stars is not the stars that hide another one.
    auto* password = get<EditBox>("password");
    password->setText("abc");
    driver.runFrame();
    EXPECT_TRUE(password->setText("***"));
    EXPECT_EQ(password->getContentText(), "***");

    // The same content again changes nothing, also where only the digits show.
    auto* amount = get<EditBox>("amount");
    amount->registerEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE, amount, [this] { ++changes; });
    amount->setText("12");
    // Lets the change from setting "12" be reported before the counter is cleared; otherwise it
    // would count against the calls below.
    driver.runFrame();
    changes = 0;
    EXPECT_FALSE(name->setText(name->getText()));
    EXPECT_FALSE(amount->setText("12"));
    driver.runFrame();
    EXPECT_EQ(changes, 0);
}

TEST_F(EditBoxTest, OnlyALongTouchWithAClipboardOpensTheMenu) {
    hold("name");
    EXPECT_FALSE(isMenuUp());

    host.clipboard = "text";
    // Only a touch that ends on the box within the second takes the offer back: one that is cancelled, or slides off,
    // still offers the clipboard.
    driver.press("name");
    driver.cancel();
    driver.wait(1.1f);
    EXPECT_TRUE(isMenuUp());
    driver.back();
    EXPECT_FALSE(isMenuUp());
    driver.press("name");
    driver.moveBy(0, -200);
    driver.wait(1.1f);
    EXPECT_TRUE(isMenuUp());
    driver.release();
    driver.back();
    EXPECT_FALSE(isMenuUp());
    driver.tap("name");
    driver.wait(1.1f);
    EXPECT_FALSE(isMenuUp());

    hold("name");
    EXPECT_TRUE(isMenuUp());
    driver.tapAt({900, 20, 0});
    EXPECT_FALSE(isMenuUp());

    hold("name");
    driver.back();
    EXPECT_FALSE(isMenuUp());
    EXPECT_EQ(name->getContentText(), "");

    // A touch while an earlier one's hold is pending starts no second count: the offer comes at the first one's time.
    driver.press("name");
    driver.cancel();
    driver.wait(0.6f);
    driver.press("name");
    // This makes 1.1 seconds since the first press but only 0.5 since the second, so the menu can
    // come only from the first count.
    driver.wait(0.5f);
    EXPECT_TRUE(isMenuUp());
    driver.release();
    driver.back();
}

} // namespace
} // namespace qf
