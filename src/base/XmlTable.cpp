#include "base/XmlTable.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

namespace qf {

std::string XmlField::toString(std::string_view fallback) const {
    return std::string(m_text ? m_text : fallback);
}

int XmlField::toInt(int fallback) const {
    return m_text ? StringUtil::str2int(m_text) : fallback;
}

int64_t XmlField::toInt64(int64_t fallback) const {
    return m_text ? StringUtil::str2int64(m_text) : fallback;
}

float XmlField::toFloat(float fallback) const {
    return m_text ? StringUtil::str2float(m_text) : fallback;
}

bool XmlField::toBool(bool fallback) const {
    return m_text ? StringUtil::str2bool(m_text).value_or(toInt() != 0) : fallback;
}

std::vector<std::string> XmlField::toStrings(std::string_view separator) const {
    auto pieces = StringUtil::splitString(toString(), separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<int> XmlField::toInts(std::string_view separator) const {
    std::vector<int> numbers;
    for (const std::string& piece : toStrings(separator))
        numbers.push_back(StringUtil::str2int(piece));
    return numbers;
}

std::string_view XmlRow::name() const {
    return m_element ? m_element->Value() : "";
}

XmlField XmlRow::attribute(const char* name) const {
    return XmlField(m_element ? m_element->Attribute(name) : nullptr);
}

XmlField XmlRow::text() const {
    return XmlField(m_element ? m_element->GetText() : nullptr);
}

XmlRow XmlRow::section(const char* name) const {
    return XmlRow(m_element ? m_element->FirstChildElement(name) : nullptr);
}

XmlRow XmlRow::firstSection() const {
    return XmlRow(m_element ? m_element->FirstChildElement() : nullptr);
}

std::vector<XmlRow> XmlRow::rows(const char* name) const {
    std::vector<XmlRow> found;
    for (auto* child = m_element ? m_element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        if (!name || child->ValueStr() == name)
            found.emplace_back(child);
    }
    return found;
}

XmlTable::XmlTable(std::string_view path, LogLevel level) : m_document(std::make_unique<TiXmlDocument>()) {
    const Failure failure = load(path);
    if (failure == Failure::None)
        return;
    // Worded only for a table that failed: start-up reads many that do not.
    const std::string line =
        std::string(failure == Failure::Read ? "load " : "parse ") + StringUtil::getFileNameWithExt(path) + " failed";
    logFailure(failure, {.readFailed = line.c_str(), .parseFailed = line.c_str(), .level = level});
}

XmlTable::XmlTable(std::string_view path, const TableLog& log) : m_document(std::make_unique<TiXmlDocument>()) {
    logFailure(load(path), log);
}

XmlTable::Failure XmlTable::load(std::string_view path) {
    std::string contents;
    if (!IFileUtil::getInstance()->readFileIntoString(contents, path))
        return Failure::Read;
    m_element = XmlUtil::parseQuietly(*m_document, contents);
    if (m_element)
        return Failure::None;
    logDebug("%.*s:%d: malformed XML: %s", QF_SV(path), m_document->ErrorRow(),
             m_document->Error() ? m_document->ErrorDesc() : "No root element.");
    return Failure::Parse;
}

void XmlTable::logFailure(Failure failure, const TableLog& log) {
    switch (failure) {
    case Failure::None: break;
    case Failure::Read: log.logReadFailed(); break;
    case Failure::Parse: log.logParseFailed(); break;
    }
}

XmlTable::~XmlTable() = default;

} // namespace qf
