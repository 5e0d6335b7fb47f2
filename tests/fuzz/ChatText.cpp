#include "app/lists/Lists.h"
#include "base/ILogUtil.h"
#include "base/Translate.h"
#include "base/XmlUtil.h"
#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/IBaseConfig.h"
#include "game/common/view/LinkElement.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatMarkup.h"
#include "game/social/model/ChatRecords.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "platform/edition/Edition.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Player.h"
#include "tests/fuzz/GameStart.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/Deliver.h"
#include "tests/support/StubbedUi.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

using namespace qf;

namespace {

constexpr int64_t kSenderId = 7002;

/// The channels that a line from another player comes on, by the first byte of an input.
constexpr E_CHAT_CHANNEL kChannels[] = {E_CHAT_CHANNEL::World, E_CHAT_CHANNEL::Private, E_CHAT_CHANNEL::Guild};

/// The rows that the chat builds are sound rich text whatever the line and the name hold: a row that the label
/// cannot read would show empty.
class UnreadableRows final : public ILogSink {
    void write(LogLevel level, const char* line) override {
        if (level >= LogLevel::Error && std::strstr(line, "RichLabel invalid formated XML"))
            std::abort();
        ILogUtil::writeToSystemLog(level, line);
    }
};

/// The game as it starts, and the chat open, so that lines reach its list.
bool startGame() {
    static UnreadableRows rows;
    ILogUtil::getInstance()->setSink(&rows);
    startGameWithViews();
    MsgPlayerInfo player;
    player.playerId = kSenderId - 1;
    deliverMessage(player);
    MsgBoxChat::getInstance()->showByAction({});
    return true;
}

void abortUnless(bool holds) {
    if (!holds)
        std::abort();
}

/// The label of a line of the chat's list, which follows the links in it.
RichLabel* findLine(const IWindow& window) {
    for (IWindow* child : window.getChildren()) {
        if (auto* label = dynamic_cast<RichLabel*>(child); label && label->getId() == "m_RichLabelText")
            return label;
        if (RichLabel* found = findLine(*child))
            return found;
    }
    return nullptr;
}

/// Each link of the kept line is followed, as a touch on it would be; whatever it opens is closed again.
void followLinks(RichLabel& line, const std::string& kept) {
    TiXmlDocument document;
    const TiXmlElement* root = XmlUtil::parseQuietly(document, "<E>" + kept + "</E>");
    for (const TiXmlElement* element = root ? root->FirstChildElement(LinkElementParser::TAG) : nullptr; element;
         element = element->NextSiblingElement(LinkElementParser::TAG)) {
        const auto attribute = [element](const char* name) {
            const char* value = element->Attribute(name);
            return std::string(value ? value : "");
        };
        const auto link = std::make_shared<LinkElement>(
            LinkElement::Target{.type = static_cast<LinkElement::E_TYPE>(std::atoi(attribute("type").c_str())),
                                .id = attribute("id"),
                                .extra = attribute("extra")});
        line.dispatchEvent(RichLabelEvent::ELEMENT_CLICKED, {.element = link});
        UiSystem::getInstance()->closeAllModalWindows();
        MsgBoxChat::getInstance()->showByAction({});
    }
}

} // namespace

/// A byte for the channel, then the sender's name and the line's text, apart by kFileBreak: a line of chat as another
/// player's client wrote it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    if (size == 0)
        return 0;
    const std::vector<std::string_view> pieces = splitInput(data + 1, size - 1, 2);

    // What the chat keeps of a line, it keeps whole when it reads it again: the links and emoticons that it rebuilt
    // stay what they were. (A run of text that held nothing readable may leave an empty font element once.)
    const auto maskWords = [](std::string_view text) {
        std::string line(text);
        return FilterCharConfig::getInstance()->replaceWords(line);
    };
    const std::string kept = ChatMarkup::sanitize(pieces[1], maskWords);
    const std::string again = ChatMarkup::sanitize(kept);
    abortUnless(ChatMarkup::sanitize(again) == again);
    abortUnless(again == kept || again.size() < kept.size());

    MsgChatInfo line;
    line.channel = static_cast<int32_t>(kChannels[data[0] % std::size(kChannels)]);
    line.senderId = kSenderId;
    line.senderName = pieces[0];
    line.text = pieces[1];
    line.language = static_cast<int32_t>(LANGUAGES::English);
    deliverMessage(line);
    stubbed->runFrame();

    if (RichLabel* line = findLine(*MsgBoxChat::getInstance()))
        followLinks(*line, kept);
    stubbed->runFrame();
    HandlerChat::getInstance()->reset();
    return 0;
}
