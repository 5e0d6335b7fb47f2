#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TiXmlElement;

namespace qf {

/// What an edit box holds: runs of typed text, and the pictures and links that a screen put between them.
/// It grows and shrinks at its end only.
class EditContent {
public:
    EditContent();
    ~EditContent();

    /// Takes rich text that consists of elements only. False, and no change, if it is malformed.
    bool assign(const std::string& xml);
    /// The text is never read as markup. False if the last run cannot take text.
    bool appendText(std::string_view text);
    void appendElement(std::unique_ptr<TiXmlElement> element);
    /// Removes a character, or a whole picture or link. False if there is nothing.
    bool removeLast();

    /// As rich text, in the compact form that chat sends.
    const std::string& getMarkup() const { return m_markup; }
    /// The typed text, with a "#" for everything else.
    std::string getPlainText() const;
    /// The bytes of the runs and links, and two for each picture.
    int getCharacterCount() const;

private:
    void updateMarkup();

    std::vector<std::unique_ptr<TiXmlElement>> m_elements;
    std::string m_markup;
};

} // namespace qf
