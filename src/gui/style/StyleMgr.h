#pragma once

#include "base/HashedByName.h"
#include "base/events/IEvent.h"
#include "gui/style/ColorStyle.h"
#include "gui/style/PieceInfo.h"

#include <array>
#include <map>
#include <memory>
#include <set>

namespace qf {

class XmlRow;

/// The id that stands for no style and no piece.
inline constexpr std::string_view NULL_STRING = "null";

struct StyleMgrEvent : Event<StyleMgrEvent> {
    QF_EVENT(ENUM_IMAGE_INFO);
    ImageInfo* image = nullptr;
};

/// Reads the `.style` lists and owns their images, pieces and styles. An id that names nothing yields a shared
/// empty object, and a later definition of an id changes the object that its holders already have.
class StyleMgr final {
public:
    QF_RTTI_ROOT(StyleMgr);

    /// The built-in translucent gray.
    static constexpr std::string_view CS_BLACK_TRANS = "cs_black_trans";

    static StyleMgr* getInstance();

    bool initialize();
    /// Destroys everything that the lists defined.
    void terminate();

    // False when the list as a whole is unusable, which the loaders log. A faulty element is only skipped. Any id may
    // be defined, NULL_STRING and the empty one too: every window without a style or piece of its own then shows it.
    bool loadImagePieceFromXml(std::string_view path, std::string_view group,
                               const TextureProviderGetter& getProvider = {});
    bool loadBitmapStyleFromXml(std::string_view path);
    bool loadNineGridStyleFromXml(std::string_view path);
    bool loadColorStyleFromXml(std::string_view path);
    bool parseImagePieceFromXml(std::string_view directory, const std::string& text, std::string_view group,
                                const TextureProviderGetter& getProvider = {});
    bool parseBitmapStyleFromXml(const std::string& text);
    bool parseNineGridStyleFromXml(const std::string& text);
    bool parseColorStyleFromXml(const std::string& text);

    /// False only for null.
    bool addImageInfo(std::unique_ptr<ImageInfo> image);
    /// False only for null.
    bool addPieceInfo(std::unique_ptr<PieceInfo> piece);

    /// Null when there is none.
    ImageInfo* findImageInfo(std::string_view id) const;
    /// Never null: what is missing draws nothing, or is white.
    PieceInfo* findPieceInfo(std::string_view id);
    IGraphicsStyle* findGraphicsStyle(std::string_view id);
    ColorStyle* findColorStyle(std::string_view id);

    /// For what may well be absent: asking this way does not count as missing.
    bool hasPieceInfo(std::string_view id) const { return m_pieces.contains(id); }
    bool hasGraphicsStyle(std::string_view id) const { return m_styles.contains(id); }

    /// The ids of the styles and pieces that were looked up in vain since initialize().
    const std::set<std::string, std::less<>>& missing() const { return m_missing; }
    void clearMissing() { m_missing.clear(); }

    /// Drops every image's texture; the next draw fetches it again.
    void resetImages();

    /// Calls the handler at once for each image, in the order of their ids.
    template <class Receiver>
    bool enumlateImageInfo(Receiver* receiver, void (Receiver::*handler)(const StyleMgrEvent&)) {
        if (!receiver || !handler)
            return false;
        for (const auto& [id, image] : m_images) {
            StyleMgrEvent event{.image = image.get()};
            event.setOrigin(StyleMgrEvent::ENUM_IMAGE_INFO, kNoDispatcher);
            (receiver->*handler)(event);
        }
        return true;
    }

private:
    /// Images are walked in the order of their ids; pieces and styles are looked up by every window that is built.
    template <class T>
    using ById = std::map<std::string, std::unique_ptr<T>, std::less<>>;
    template <class T>
    using HashedById = HashedByName<std::unique_ptr<T>>;

    /// The last few objects found of one kind. The windows of a layout ask for the same few ids over and over, and a
    /// look-up here compares ids rather than hashing one. An object stays registered under its id until `terminate`,
    /// since a later definition of the id changes the object in place.
    template <class T>
    class RecentFinds {
    public:
        T* find(std::string_view id) const {
            for (T* object : m_found) {
                if (object && object->getId() == id)
                    return object;
            }
            return nullptr;
        }
        T* note(T* object) {
            m_found[m_next] = object;
            m_next = (m_next + 1) % kKept;
            return object;
        }
        void clear() { m_found.fill(nullptr); }

    private:
        static constexpr size_t kKept = 4;
        std::array<T*, kKept> m_found{};
        size_t m_next = 0;
    };

    StyleMgr() = default;

    template <class Style>
    bool readStyles(const XmlRow& root, const char* tag);
    bool readImagePieces(std::string_view directory, const XmlRow& root, std::string_view group,
                         const TextureProviderGetter& getProvider);
    void noteMissing(std::string_view id);

    ById<ImageInfo> m_images;
    HashedById<PieceInfo> m_pieces;
    HashedById<IGraphicsStyle> m_styles;
    std::set<std::string, std::less<>> m_missing;
    NonePieceInfo m_noPiece;
    NoneStyle m_noStyle;
    ColorStyle m_white{""};
    RecentFinds<PieceInfo> m_recentPieces;
    RecentFinds<IGraphicsStyle> m_recentStyles;
    RecentFinds<ColorStyle> m_recentColors;
};

} // namespace qf
