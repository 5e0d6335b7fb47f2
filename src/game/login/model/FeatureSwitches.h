#pragma once

#include "base/events/IEventDispatcher.h"

#include <json/forwards.h>

#include <map>

namespace qf {

/// What the server list can turn on and off. FeatureSwitches.cpp has each one's name in that document.
enum class Feature {
    Offer,
    TapjoyOffer,
    SponsorPayOffer,
    TapCashOffer,
    SendingOffer,
    Star,
    Share,
    Invite,
    Advertisement,
    Rate,
    BuyHero,
    Crusade,
    Legion,
    LegionWar,
    Notice,
    NewMallSkin,
    SuperPvp,
    ActivityCloseButton,
    Gem,
    LinkLiveChat,
    WebShop,
    GamePush,
    LootPiece,
    MagicBook,
    PveBuff,
    PvpGods,
    Ore,
    Skill,
    Equip,
    OnlineAward,
    JpRefund,
    MoneyBox,
    Trader,
    SevenDay,
    ArtifactExchange,
    ArtifactDecompose,
    Pvp,
    Consume,
    Monopoly,
    Pelmora,
};

struct FeatureSwitchesEvent : Event<FeatureSwitchesEvent> {
    /// A server list has been applied. Delivered at once, before the player signs in.
    QF_EVENT(SWITCHES_APPLIED);
};

/// The switches of the latest server list. Each module asks for its own:
///
///     m_BtnCrusade->setVisible(isFeatureOn(Feature::Crusade));
class FeatureSwitches final : public IEventDispatcher {
public:
    /// In minutes of the day.
    struct DailyWindow {
        int start = 0;
        int end = 0;

        bool operator==(const DailyWindow&) const = default;
    };

    /// The mall's special event.
    struct MallActivity {
        int32_t showFlag = 0;
        int64_t start = 0;
        int64_t end = 0;
    };

    static FeatureSwitches* getInstance();

    /// Reads the document's "Update" object.
    void apply(const Json::Value& update);
    /// As before the first server list.
    void clear();

    /// `fallback` holds for as long as no server list has spoken of the feature.
    bool isOn(Feature feature, bool fallback = true) const;
    void set(Feature feature, bool on) { m_switches[feature] = on; }
    /// When live chat through the messenger is open.
    const std::vector<DailyWindow>& getLinkLcTimes() const { return m_linkLcTimes; }
    const MallActivity& getMallActivity() const { return m_mallActivity; }
    /// Until the next server list names the event again.
    void clearMallActivity() { m_mallActivity = {}; }

private:
    void parseLinkLcTime(const Json::Value& times);

    std::map<Feature, bool> m_switches;
    std::vector<DailyWindow> m_linkLcTimes;
    MallActivity m_mallActivity;
};

inline bool isFeatureOn(Feature feature, bool fallback = true) {
    return FeatureSwitches::getInstance()->isOn(feature, fallback);
}

} // namespace qf
