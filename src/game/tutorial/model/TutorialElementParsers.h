#pragma once

// One parser for each kind of script element, registered under the kind's class name.

#include "game/tutorial/model/ITutorialElementParser.h"

namespace qf {

class TutorialElementConversationParser final : public ITutorialElementParser {
public:
    TutorialElementConversationParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
};

class TutorialElementMaskParser final : public ITutorialElementParser {
public:
    TutorialElementMaskParser();
    std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const override;
    std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const override;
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
