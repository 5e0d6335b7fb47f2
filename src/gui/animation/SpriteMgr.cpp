#include "gui/animation/SpriteMgr.h"

#include "base/StringBuilder.h"
#include "gui/animation/Sprite.h"

#include <algorithm>

namespace qf {

SpriteMgr* SpriteMgr::getInstance() {
    static auto* const instance = new SpriteMgr;
    return instance;
}

bool SpriteMgr::initialize(std::string_view folder) {
    m_folder = folder;
    return true;
}

std::string SpriteMgr::getSpritePath(std::string_view name) const {
    return formatText("#0/#1.xml", m_folder, name);
}

SpriteData* SpriteMgr::checkOutSpriteData(const std::string& path) {
    if (path.empty())
        return nullptr;
    const auto cached = m_data.find(path);
    SpriteData* data = cached != m_data.end() ? cached->second.get() : createSpriteData(path);
    if (data)
        ++data->m_users;
    return data;
}

SpriteData* SpriteMgr::createSpriteData(const std::string& path) {
    auto data = std::make_unique<SpriteData>();
    return data->loadFile(path) ? m_data.emplace(path, std::move(data)).first->second.get() : nullptr;
}

bool SpriteMgr::checkInSpriteData(SpriteData* data) {
    if (data)
        --data->m_users;
    return data != nullptr;
}

SpriteMgr::Entry* SpriteMgr::findEntry(const Sprite* sprite) {
    const auto found = std::ranges::find(m_playing, sprite, &Entry::sprite);
    return found != m_playing.end() ? &*found : nullptr;
}

bool SpriteMgr::addSprite(Sprite* sprite) {
    if (Entry* entry = findEntry(sprite))
        entry->removed = false;
    else if (sprite)
        m_playing.push_back({sprite});
    return sprite != nullptr;
}

bool SpriteMgr::removeSprite(const Sprite* sprite) {
    Entry* entry = findEntry(sprite);
    if (entry)
        entry->removed = true;
    return entry != nullptr;
}

void SpriteMgr::systemUpdate(float seconds) {
    for (size_t index = 0; index < m_playing.size(); ++index) {
        if (!m_playing[index].removed)
            m_playing[index].sprite->update(seconds * m_timeScale);
    }
    std::erase_if(m_playing, [](const Entry& entry) { return entry.removed; });
}

} // namespace qf
