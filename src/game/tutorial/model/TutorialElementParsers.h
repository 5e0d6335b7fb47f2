#pragma once

// One parser for each kind of script element, registered under the kind's class name.

#include "game/tutorial/model/ITutorialElementParser.h"

#include <functional>
#include <string_view>

namespace qf {

struct TutorialConversationData;
struct TutorialMaskData;

// The steps of the dialog and of the mask show windows, so the views make them from what was read; their parsers are
// added by the tutorial manager.

class TutorialElementConversationParser final : public ITutorialElementParser {
public:
    static constexpr std::string_view kName = "TutorialElementConversation";
    using Maker = std::function<std::unique_ptr<ITutorialElement>(const TutorialConversationData&)>;

    explicit TutorialElementConversationParser(Maker make);
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    /// The element must hold the data of a line of dialog.
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;

private:
    Maker m_make;
};

class TutorialElementMaskParser final : public ITutorialElementParser {
public:
    static constexpr std::string_view kName = "TutorialElementMask";
    using Maker = std::function<std::unique_ptr<ITutorialElement>(const TutorialMaskData&)>;

    explicit TutorialElementMaskParser(Maker make);
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    /// The element must hold the data of a mask.
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;

private:
    Maker m_make;
};

class TutorialElementSpriteParser final : public ITutorialElementParser {
public:
    TutorialElementSpriteParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
};

class TutorialElementActionParser final : public ITutorialElementParser {
public:
    TutorialElementActionParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
};

class TutorialElementGameStateParser final : public ITutorialElementParser {
public:
    TutorialElementGameStateParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
};

class TutorialElementCtrlParser final : public ITutorialElementParser {
public:
    TutorialElementCtrlParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
};

} // namespace qf
