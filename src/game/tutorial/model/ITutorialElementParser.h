#pragma once

#include <memory>
#include <string>

class TiXmlElement;

namespace qf {

class ITutorialElement;

/// Reads one kind of script element, whose tag is the parser's name, and writes it back.
class ITutorialElementParser {
public:
    explicit ITutorialElementParser(std::string name) : m_name(std::move(name)) {}
    virtual ~ITutorialElementParser() = default;

    const std::string& getName() const { return m_name; }

    /// Null when the element lacks what its kind needs.
    virtual std::unique_ptr<ITutorialElement> fromXml(const TiXmlElement& xml) const = 0;
    /// Writes only the attributes that differ from their defaults. The element must be of the parser's kind.
    virtual std::unique_ptr<TiXmlElement> toXml(const ITutorialElement& element) const = 0;

private:
    std::string m_name;
};

} // namespace qf
