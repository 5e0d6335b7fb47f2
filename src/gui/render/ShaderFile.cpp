/*
 * Turns an XML shader description into either a built shader or just its vertex layout. Both entry
 * points run readDescription, which reads the text, parses it and checks the attributes.
 * loadShaderFile then reads the two source files and builds the shader, while readShaderLayout
 * stops at the attributes. A description that fails a check is logged and gives an empty result.
 */
#include "gui/render/ShaderFile.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlUtil.h"
#include "gui/render/IShader.h"

#include <tinyxml.h>

namespace qf {
namespace {

using Items = std::vector<VertexAttribute::ATTRIBUTE_ITEM_tag>;

constexpr size_t kMaxAttributeName = 31;

/// Empty when the source is not named or cannot be read; linking then fails.
std::string readSource(const std::string& shaderPath, const char* fileName) {
    std::string source;
    // The name is taken relative to the directory of the shader file.
    if (fileName)
        IFileUtil::getInstance()->readFileIntoString(source, StringUtil::getFileDir(shaderPath) + "/" + fileName);
    return source;
}

/// Gives what is wrong with the description, or null.
const char* readAttributes(const TiXmlElement* root, Items& items) {
    if (!root)
        return "no root element";
    const TiXmlElement* list = root->FirstChildElement("attributes");
    if (!list)
        return "no attributes element";

    for (auto* element = list->FirstChildElement("attribute"); element;
         element = element->NextSiblingElement("attribute")) {
        // Stays 0 when the attribute is missing or not a number, which the range check below then
        // rejects.
        int size = 0;
        element->QueryIntAttribute("size", &size);
        const char* type = element->Attribute("type");
        const char* name = element->Attribute("name");
        if (size < 1 || size > VertexAttribute::kMaxComponents)
            return "no size attributes in attribute element";
        if (!type)
            return "no type attributes in attribute element";
        if (!name)
            return "no name attributes in attribute element";
        // A name of 40 characters keeps its first 31. Items added before a later element fails
        // stay in the list, so the list means nothing once a fault is returned.
        items.push_back({size, VertexAttribute::parseType(type), std::string(name).substr(0, kMaxAttributeName)});
    }
    // Counted after the loop, so a list that is too long is read through to its end before it is
    // refused.
    if (items.empty() || items.size() > VertexAttribute::kMaxItems)
        return "attributes count out of boundary, must 0 < count <= 8";
    return nullptr;
}

/// Parses the description into `document` and gives its root, with the attributes in `items`. Null, with the
/// reason logged, on any failure.
const TiXmlElement* readDescription(const std::string& path, TiXmlDocument& document, Items& items) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, path)) {
        logError("IRenderSystem::createShader failed, %s", path.c_str());
        return nullptr;
    }
    // A parse that returns false without recording an error goes on from here; if it left no root,
    // readAttributes reports that.
    if (!XmlUtil::parseQuietly(document, text) && document.Error()) {
        logError("IRenderSystem::createShader, parse xml %s failed, error=%s", path.c_str(), document.ErrorDesc());
        return nullptr;
    }
    // The root belongs to `document`. That is why the callers own the document and must keep it
    // alive for as long as they read from the root.
    const TiXmlElement* root = document.RootElement();
    if (const char* fault = readAttributes(root, items)) {
        logError("IRenderSystem::createShader, parse xml %s failed, %s", path.c_str(), fault);
        return nullptr;
    }
    return root;
}

} // namespace

std::unique_ptr<IShader> loadShaderFile(const std::string& path) {
    TiXmlDocument document;
    Items items;
    const TiXmlElement* root = readDescription(path, document, items);
    if (!root)
        return nullptr;
    auto shader = std::make_unique<IShader>(path);
    // A source that is missing arrives as an empty string and the build is still tried, so that
    // failure is logged below with the path of the description.
    if (!shader->createShader(readSource(path, root->Attribute("vertex_shader")),
                              readSource(path, root->Attribute("fregment_shader")), items)) {
        logError("IRenderSystem::createShader Failed, %s", path.c_str());
        return nullptr;
    }
    return shader;
}

std::optional<VertexAttribute> readShaderLayout(const std::string& path) {
    TiXmlDocument document;
    Items items;
    if (!readDescription(path, document, items))
        return std::nullopt;
    return VertexAttribute(items);
}

} // namespace qf
