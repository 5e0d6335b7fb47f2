#pragma once

#include "gui/animation/SpriteData.h"

#include <map>
#include <memory>

namespace qf {

class Sprite;

/// Loads each sprite file once, and advances the sprites that are playing.
class SpriteMgr {
public:
    static SpriteMgr* getInstance();

    bool initialize(std::string_view folder);
    /// Destroys all sprite data.
    void terminate() { m_data.clear(); }

    /// "fire" gives "sprites/fire.xml".
    std::string getSpritePath(std::string_view name) const;
    /// Null for an empty path and for a file that does not load. The data lives until `terminate`.
    SpriteData* checkOutSpriteData(const std::string& path);
    bool checkInSpriteData(SpriteData* data);

    bool addSprite(Sprite* sprite);
    bool removeSprite(const Sprite* sprite);
    bool spriteDestroied(const Sprite* sprite) { return removeSprite(sprite); }
    void systemUpdate(float seconds);

    /// How fast all sprites play.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    /// Whether atlases are decoded off the GL thread.
    bool isLoadingInBackground() const { return m_loadingInBackground; }
    void setLoadingInBackground(bool on) { m_loadingInBackground = on; }

private:
    /// A removal only marks the entry, so that it is safe during a pass.
    struct Entry {
        Sprite* sprite;
        bool removed = false;
    };

    SpriteMgr() = default;

    SpriteData* createSpriteData(const std::string& path);
    Entry* findEntry(const Sprite* sprite);

    std::string m_folder;
    std::map<std::string, std::unique_ptr<SpriteData>> m_data;
    /// In the order of their starts.
    std::vector<Entry> m_playing;
    float m_timeScale = 1;
    bool m_loadingInBackground = false;
};

} // namespace qf
