#pragma once

#include "base/HashedByName.h"
#include "base/ITranslator.h"
#include "base/StringUtil.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qf {

/// The texts of one language, from a gettext .mo catalog. Main thread only.
class Translator final : public ITranslator {
public:
    /// The font manager tells through this which fonts serve every language.
    static inline bool (*isCommonFont)(std::string_view fontId) = nullptr;

    explicit Translator(std::string language = {}) : m_language(std::move(language)) {}

    /// Replaces the catalog with the file's. On failure it logs the path and keeps the catalog.
    bool initialize(std::string_view path);
    /// Replaces the catalog, or keeps it when the bytes are not a sound catalog.
    bool parseMsgCatalog(ByteView bytes);
    void clear() {
        m_catalog.clear();
        m_bytes.clear();
        ++m_version;
    }
    /// Changes whenever the catalog is replaced, so that texts translated before can be told apart.
    uint32_t getVersion() const { return m_version; }

    const char* translateText(const char* key) const override;
    std::string translateFontId(std::string_view fontId) const override;

    /// The translation, or none. For keys that need not exist: nobody hears of a miss. The view ends before a zero,
    /// and stays valid until the catalog is replaced.
    std::optional<std::string_view> findText(std::string_view key) const;

    /// Hears of each key that translateText did not find, so that tests can hold the catalog complete.
    using MissingKeyListener = std::function<void(std::string_view key)>;
    void setMissingKeyListener(MissingKeyListener listener) { m_onMissingKey = std::move(listener); }

private:
    /// The catalog's file as read, which the keys and texts below point into: each of them is followed by a zero.
    std::vector<uint8_t> m_bytes;
    std::unordered_map<std::string_view, std::string_view, NameHash> m_catalog;
    std::string m_language;
    MissingKeyListener m_onMissingKey;
    uint32_t m_version = 0;
};

} // namespace qf
