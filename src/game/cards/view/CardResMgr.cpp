#include "game/cards/view/CardResMgr.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/GameResMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "gui/render/IRenderSystem.h"
#include "gui/style/StyleMgr.h"
#include "loader/FileLoaderMgr.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {
namespace {

using enum CardResMgr::CARD_TYPE;

bool isHd(CardResMgr::CARD_TYPE type) {
    return type == CardHd || type == HeroHd;
}

std::string getFileName(int id, CardResMgr::CARD_TYPE type) {
    std::string name;
    if (type == Card || type == CardHd) {
        if (const auto* card = CardConfig::getInstance()->getCardType(id))
            name = card->m_sCardFile;
    } else if (const auto* hero = HeroConfig::getInstance()->getHeroType(id)) {
        name = hero->PicID;
    }
    if (isHd(type))
        StringUtil::replaceString(name, ".png", ".jpg");
    return StringUtil::isInsideFolder(name) ? name : "";
}

std::string getPieceId(int id, CardResMgr::CARD_TYPE type, GameDefine::CARD_SIZE size) {
    switch (type) {
    case Card: return CardConfig::getPieceId(id, size);
    case CardHd: return CardConfig::getPieceIdHd(id, size);
    case Hero: return HeroConfig::getPieceId(id, size);
    case HeroHd: return HeroConfig::getPieceIdHd(id, size);
    default: return {};
    }
}

} // namespace

PieceInfo* CardResMgr::CARD_PIECE_INFO_tag::getPiece(GameDefine::CARD_SIZE size) const {
    return StyleMgr::getInstance()->findPieceInfo(getPieceId(id, type, size));
}

CardResMgr* CardResMgr::getInstance() {
    static CardResMgr instance;
    return &instance;
}

void CardResMgr::terminate() {
    m_pictures.clear();
    m_downloads.clear();
    m_runningPath.reset();
    m_deliveries.clear();
}

std::string CardResMgr::getCardFileRelativePath(int id, CARD_TYPE type) {
    const std::string name = getFileName(id, type);
    return name.empty() ? name : (isHd(type) ? "cards_hd/" : "cards/") + name;
}

std::string CardResMgr::getShareCardFileRelativePath(int id, CARD_TYPE type) {
    const std::string name = isHd(type) ? getFileName(id, type) : "";
    const std::string language = Config::getLanguageTag(Config::getInstance()->getLanguage());
    return name.empty() ? name : formatText("cards_share_#0/#1", language, name);
}

CardResMgr::CARD_PIECE_INFO_tag& CardResMgr::addCardPieceIntoMap(const Key& key) {
    return m_pictures.try_emplace(key, key.second, key.first).first->second;
}

const CardResMgr::CARD_PIECE_INFO_tag* CardResMgr::checkOutCardPiece(int id, CARD_TYPE type) {
    if (!m_pictures.contains({type, id})) {
        const std::string path = getCardFileRelativePath(id, type);
        if (path.empty()) {
            logError("check out card piece failed %d %d", id, static_cast<int>(type));
            return nullptr;
        }
        if (!GameResMgr::getInstance()->isPackedFile(path) && !FileLoaderMgr::getInstance()->isFileUptoDate(path))
            return nullptr;
    }
    CARD_PIECE_INFO_tag& picture = addCardPieceIntoMap({type, id});
    ++picture.references;
    return &picture;
}

bool CardResMgr::checkInCardPiece(int id, CARD_TYPE type) {
    const auto found = m_pictures.find({type, id});
    if (found == m_pictures.end())
        return false;
    CARD_PIECE_INFO_tag& picture = found->second;
    if (picture.references > 0)
        --picture.references;
    // A full high-definition card is large: it goes back at every check-in, and is read again when next drawn.
    if (isHd(type)) {
        if (ITexture* texture = picture.getPiece(GameDefine::CARD_SIZE::Full)->getTexture())
            IRenderSystem::getInstance()->recycleTexture(texture);
    }
    return true;
}

std::deque<CardResMgr::CARD_LOADING_INFO_tag>::iterator CardResMgr::findDownload(const std::string& path) {
    return std::ranges::find(m_downloads, path, &CARD_LOADING_INFO_tag::path);
}

bool CardResMgr::loadCardPiece(int id, CARD_TYPE type, const LoadingHandler& onLoaded) {
    const std::string path = getCardFileRelativePath(id, type);
    if (path.empty() || GameResMgr::getInstance()->isPackedFile(path))
        return false;

    logDebug("load card piece %s %d %d", path.c_str(), id, static_cast<int>(type));
    if (const auto pending = findDownload(path); pending != m_downloads.end()) {
        logDebug("card piece found %s %d %d", path.c_str(), id, static_cast<int>(type));
        std::rotate(m_downloads.begin(), pending, std::next(pending));
    } else {
        logDebug("create new piece %s %d %d", path.c_str(), id, static_cast<int>(type));
        m_downloads.push_front({.path = path});
    }
    auto& waiters = m_downloads.front().waiters[{type, id}];
    if (std::find(waiters.begin(), waiters.end(), onLoaded) == waiters.end())
        waiters.push_back(onLoaded);
    loadNext();
    return true;
}

bool CardResMgr::unregisterLoadingEvent(int id, CARD_TYPE type, const LoadingHandler& onLoaded) {
    // A view that has stopped waiting hears nothing more, also of a download that has just ended.
    std::erase_if(m_deliveries, [&](const Delivery& delivery) {
        return delivery.key == Key{type, id} && delivery.waiter == onLoaded;
    });
    const auto pending = findDownload(getCardFileRelativePath(id, type));
    if (pending == m_downloads.end())
        return false;
    std::erase(pending->waiters[{type, id}], onLoaded);
    return true;
}

void CardResMgr::loadNext() {
    if (m_runningPath || m_downloads.empty())
        return;
    // A copy: a cached file is answered, and its entry dropped, before loadFile returns.
    const std::string path = m_downloads.front().path;
    m_runningPath = path;
    FileLoaderMgr::getInstance()->loadFile(path, GameResMgr::getInstance()->getRemoteUrlForLocalFile(path),
                                           {this, &CardResMgr::onLoadCardImageComplete}, {}, LOADER_PRIORITY::High);
}

void CardResMgr::onLoadCardImageComplete(const FileLoaderEvent& event) {
    if (m_runningPath) {
        const auto running = findDownload(*m_runningPath);
        CardResMgrEvent result{.succeeded = event.is(FileLoaderEvent::FILE_LOADER_SUCCESS),
                               .cancelled = event.is(FileLoaderEvent::FILE_LOADER_CANCELED)};
        result.setOrigin(CardResMgrEvent::CARD_LOADING_EVENT, getDispatcherId());
        if (!result.succeeded)
            logError("download card failed %s", event.remoteName.c_str());
        for (const auto& [key, waiters] : running->waiters) {
            if (result.succeeded)
                addCardPieceIntoMap(key);
            for (const LoadingHandler& waiter : waiters)
                m_deliveries.push_back({key, waiter, result});
        }
        EventDispatcherMgr::getInstance()->addDispatchEventInfo(this, &CardResMgr::deliverLoadingEvents, this,
                                                                CardResMgrEvent::CARD_LOADING_EVENT, result);
        m_downloads.erase(running);
        m_runningPath.reset();
    }
    loadNext();
}

void CardResMgr::deliverLoadingEvents(const CardResMgrEvent&) {
    // Everything that has ended so far, in the order it ended; the waiters may ask for more.
    for (const Delivery& delivery : std::exchange(m_deliveries, {}))
        delivery.waiter(delivery.event);
}

} // namespace qf
