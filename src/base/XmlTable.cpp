/*
 * Reads data tables as rows and fields that may be absent. `XmlTable::load` gets a parsed document
 * from `KeptXml`, holds it and points its own row at it; from there rows lead to child rows, and
 * rows to fields that convert their text on demand. Rows and fields are bare pointers into the
 * document, so the table has to outlive them. Each `XmlRow` query tries the flat document first,
 * then the TinyXML element, and with neither gives an empty answer.
 */
#include "base/XmlTable.h"

#include "base/FlatXml.h"
#include "base/KeptXml.h"
#include "base/Log.h"
#include "base/StringUtil.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace qf {
namespace {

/// A table's number, read as `StringUtil::str2int64` reads it. Most are plain: a minus sign or none before at most as
/// many digits as cannot overflow, which one pass over the text reads without measuring it first.
int64_t readInteger(const char* text) {
    // Eighteen nines still fit in 64 bits. A nineteenth digit stops the loop short of the
    // terminating null, so the text goes to `StringUtil::str2int64` below.
    constexpr int kDigitsThatCannotOverflow = 18;
    constexpr int64_t kBase = 10;
    const bool negative = *text == '-';
    const char* at = negative ? text + 1 : text;
    int64_t value = 0;
    int digits = 0;
    for (; digits < kDigitsThatCannotOverflow && *at >= '0' && *at <= '9'; ++at, ++digits)
        value = value * kBase + (*at - '0');
    // An empty text, a lone "-" or something like "12a" fails this test and takes the slower path
    // too.
    if (digits > 0 && *at == '\0')
        return negative ? -value : value;
    return StringUtil::str2int64(text);
}

} // namespace

std::string XmlField::toString(std::string_view fallback) const {
    return std::string(m_text ? m_text : fallback);
}

int XmlField::toInt(int fallback) const {
    // Clamped and not just cast: "3000000000" gives 2147483647, where a cast would wrap to a
    // negative number.
    return m_text ? static_cast<int>(std::clamp<int64_t>(readInteger(m_text), INT_MIN, INT_MAX)) : fallback;
}

int64_t XmlField::toInt64(int64_t fallback) const {
    return m_text ? readInteger(m_text) : fallback;
}

float XmlField::toFloat(float fallback) const {
    return m_text ? StringUtil::str2float(m_text) : fallback;
}

bool XmlField::toBool(bool fallback) const {
    // The clamp in `toInt` matters here as well: "4294967296" stays nonzero, where a cast to 32
    // bits would make it 0.
    return m_text ? StringUtil::str2bool(m_text).value_or(toInt() != 0) : fallback;
}

std::vector<std::string> XmlField::toStrings(std::string_view separator) const {
    // An absent field counts as empty text and gives an empty list. Dropping the empty pieces
    // shifts the later ones: "3,,5" gives two entries, with "5" at index 1.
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
    if (m_flat)
        return m_flat->textAt(m_flat->elementAt(m_place).name);
    return m_element ? m_element->Value() : "";
}

XmlField XmlRow::attribute(const char* name) const {
    if (m_flat)
        return XmlField(m_flat->findAttribute(m_place, name));
    return XmlField(m_element ? m_element->Attribute(name) : nullptr);
}

XmlField XmlRow::text() const {
    if (m_flat)
        return XmlField(m_flat->textOrNull(m_flat->elementAt(m_place).text));
    return XmlField(m_element ? m_element->GetText() : nullptr);
}

XmlRow XmlRow::section(const char* name) const {
    if (m_flat) {
        // Compared in place, with no length worked out: the fields of a row mostly differ in their first characters.
        const auto isNamed = [name](const char* text) {
            size_t same = 0;
            // Cannot run past the end of `text`: its terminating null differs from any character
            // of `name` that gets this far.
            while (name[same] != '\0' && text[same] == name[same])
                ++same;
            // Equal only if both texts ended together. "id" against "idx" stops at a null and an
            // "x", so a mere prefix does not match.
            return name[same] == text[same];
        };
        for (uint32_t child = m_flat->elementAt(m_place).firstChild; child != kNoFlatXmlPlace;
             child = m_flat->elementAt(child).nextSibling) {
            if (isNamed(m_flat->textAt(m_flat->elementAt(child).name)))
                return {*m_flat, child};
        }
        return XmlRow();
    }
    return XmlRow(m_element ? m_element->FirstChildElement(name) : nullptr);
}

XmlRow XmlRow::firstSection() const {
    if (m_flat) {
        const uint32_t child = m_flat->elementAt(m_place).firstChild;
        return child != kNoFlatXmlPlace ? XmlRow(*m_flat, child) : XmlRow();
    }
    return XmlRow(m_element ? m_element->FirstChildElement() : nullptr);
}

std::vector<XmlRow> XmlRow::rows(const char* name) const {
    std::vector<XmlRow> found;
    if (m_flat) {
        // Room for every child at once, so that the rows are allocated once: the list lives only while it is walked.
        size_t children = 0;
        for (uint32_t child = m_flat->elementAt(m_place).firstChild; child != kNoFlatXmlPlace;
             child = m_flat->elementAt(child).nextSibling)
            ++children;
        found.reserve(children);
        for (uint32_t child = m_flat->elementAt(m_place).firstChild; child != kNoFlatXmlPlace;
             child = m_flat->elementAt(child).nextSibling) {
            // The count above took in children of other names, so with a name given the reserved
            // room is an upper bound.
            if (!name || std::strcmp(name, m_flat->textAt(m_flat->elementAt(child).name)) == 0)
                found.emplace_back(*m_flat, child);
        }
        return found;
    }
    for (auto* child = m_element ? m_element->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        if (!name || child->ValueStr() == name)
            found.emplace_back(child);
    }
    return found;
}

XmlTable::XmlTable(std::string_view path, LogLevel level) {
    // `load` runs in the constructor's body, after the `XmlRow` part was built absent, so a failed
    // load simply leaves it so.
    const Failure failure = load(path);
    if (failure == Failure::None)
        return;
    // Worded only for a table that failed: start-up reads many that do not.
    const std::string line =
        std::string(failure == Failure::Read ? "load " : "parse ") + StringUtil::getFileNameWithExt(path) + " failed";
    // `line` has to be a named string that lives until this call returns, because the log entry is
    // given only its character pointer.
    logFailure(failure, {.readFailed = line.c_str(), .parseFailed = line.c_str(), .level = level});
}

XmlTable::XmlTable(std::string_view path, const TableLog& log) {
    logFailure(load(path), log);
}

// Tells two failures apart: no result at all means the file was not read, while a result without a
// document means that its text did not parse.
XmlTable::Failure XmlTable::load(std::string_view path) {
    std::optional<KeptXml::Parsed> read = KeptXml::getInstance()->read(path);
    if (!read)
        return Failure::Read;
    if (m_document = std::move(read->document); m_document) {
        // `m_place` stays 0, so the table itself answers as the element at place 0. The pointer is
        // borrowed from `m_document`, which must be kept alongside it.
        m_flat = m_document.get();
        return Failure::None;
    }
    logDebug("%.*s:%d: malformed XML: %s", QF_SV(path), read->row,
             read->error.empty() ? "No root element." : read->error.c_str());
    return Failure::Parse;
}

void XmlTable::logFailure(Failure failure, const TableLog& log) {
    switch (failure) {
    case Failure::None: break;
    case Failure::Read: log.logReadFailed(); break;
    case Failure::Parse: log.logParseFailed(); break;
    }
}

// Declaring a destructor leaves the class without an implicit move, so moving a table copies it:
// both then share the document, and `m_flat` stays valid in each.
XmlTable::~XmlTable() = default;

} // namespace qf
