#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/common/model/GameDefine.h"

#include <deque>
#include <map>
#include <optional>

namespace qf {

class PieceInfo;
struct FileLoaderEvent;

struct CardResMgrEvent : Event<CardResMgrEvent> {
    QF_EVENT(CARD_LOADING_EVENT);

    bool succeeded = false;
    bool cancelled = false;
};

/// Hands out the portraits of cards and heroes, and fetches the missing ones, the latest wish first.
/// A view checks a portrait out; if that gives null it asks for it to be loaded, and then tries again.
class CardResMgr final : public IEventDispatcher {
public:
    QF_RTTI(CardResMgr, IEventDispatcher);

    enum class CARD_TYPE : int32_t { Card = 1, Hero, CardHd, HeroHd };
    using LoadingHandler = Callback<const CardResMgrEvent&>;

    /// A portrait whose file is on the device.
    struct CARD_PIECE_INFO_tag {
        int id = 0;
        CARD_TYPE type{};
        int references = 0;

        /// Never null.
        PieceInfo* getPiece(GameDefine::CARD_SIZE size) const;
    };

    static CardResMgr* getInstance();

    /// Portraits and downloads outlast a restart of the game, so there is nothing to initialise or reset.
    void terminate();

    /// `id` is that of a card's or a hero's type. Null while the file is missing.
    const CARD_PIECE_INFO_tag* checkOutCardPiece(int id, CARD_TYPE type);
    bool checkInCardPiece(int id, CARD_TYPE type);

    /// False when there is nothing to download.
    bool loadCardPiece(int id, CARD_TYPE type, const LoadingHandler& onLoaded);
    /// The download goes on. False when there is none.
    bool unregisterLoadingEvent(int id, CARD_TYPE type, const LoadingHandler& onLoaded);

    /// Empty for an unknown type, and for a file name that would leave its folder.
    static std::string getCardFileRelativePath(int id, CARD_TYPE type);
    /// Only the high-definition kinds have one.
    static std::string getShareCardFileRelativePath(int id, CARD_TYPE type);

private:
    using Key = std::pair<CARD_TYPE, int>;

    /// Several types may share a file.
    struct CARD_LOADING_INFO_tag {
        std::string path;
        std::map<Key, std::vector<LoadingHandler>> waiters;
    };

    CardResMgr() = default;

    CARD_PIECE_INFO_tag& addCardPieceIntoMap(const Key& key);
    std::deque<CARD_LOADING_INFO_tag>::iterator findDownload(const std::string& path);
    void loadNext();
    void onLoadCardImageComplete(const FileLoaderEvent& event);
    void deliverLoadingEvents(const CardResMgrEvent&);

    /// A waiter's news of an ended download, for the next UI update.
    struct Delivery {
        Key key;
        LoadingHandler waiter;
        CardResMgrEvent event;
    };

    std::map<Key, CARD_PIECE_INFO_tag> m_pictures;
    std::deque<CARD_LOADING_INFO_tag> m_downloads;
    std::optional<std::string> m_runningPath;
    std::vector<Delivery> m_deliveries;
};

} // namespace qf
