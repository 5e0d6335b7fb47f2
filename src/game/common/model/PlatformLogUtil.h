/*
 * Numbers the steps that a new player passes and offers one shared object through which they are
 * reported and remembered. Callers use either the free function, which forwards to that object, or
 * the battle methods, which first work out whether a step applies. The remembered set is filled
 * from the settings by initialize and written back by savePlatformLogIds; reporting a step leaves
 * it untouched.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <set>

namespace qf {

/// Where the game reports the steps of a new player's way in. No edition has a log to send them to, so
/// reporting has no effect; the set of steps that were sent once is kept for a sender to use.
class PlatformLogUtil {
public:
    /// The publisher's numbers.
    enum class LOGIN_LOG_ID : int32_t {
        // savePlatformLogIds writes these values as plain numbers, so renumbering a step changes
        // the meaning of sets already stored on a device.
        Initialized = 1000,
        AssetsStarted = 1020,
        TablesLoaded = 1021,
        HandlersStarted = 1022,
        BoxesListed = 1023,
        BoxesBuilt = 1024,
        ScreensMade = 1025,
        ScreensBuilt = 1026,
        PackageListFailed = 1029,
        PackageListRead = 1030,
        ServerListRequested = 1050,
        ServerListFailed = 1099,
        ServerListApplied = 1100,
        PlatformLoginFailed = 1499,
        PlatformLoginSucceeded = 1500,
        LoginServerReached = 1600,
        GameServerReached = 1700,
        PlayerLoaded = 1800,
        LobbyEntered = 2000,
        GenderChosen = 3000,
        GenderAccepted = 3001,
        MapChosen = 3002,
        MapOpened = 3003,
        AreaTapped = 3004,
        MissionShown = 3005,
        LevelChosen = 3006,
        LevelShown = 3007,
        FightChosen = 3008,
        FightRequested = 3009,
        ExploreRequested = 3010,
        ExploreAnswered = 3011,
        MapDeckChosen = 3012,
        MapDeckOpened = 3013,
        MapDrawChosen = 3014,
        MapDrawOpened = 3015,
        MapUpgradeChosen = 3016,
        MapUpgradeOpened = 3017,
        ChestTapped = 3018,
        ChestShown = 3019,
        ChestClaimed = 3020,
        ChestAnswered = 3021,
        MapTurning = 3022,
        MapTurned = 3023,
        HandCardChosen = 3024,
        HandCardPlaced = 3025,
        FightPressed = 3026,
        FightSent = 3027,
        RoundOverPressed = 3028,
        RoundOverSent = 3029,
        AutoPlayOn = 3030,
        SpeedPressed = 3032,
        SpeedStored = 3033,
        SkipPressed = 3034,
        BattleSkipped = 3035,
        ExploreAdviceChosen = 3038,
        ExploreAdviceOpened = 3039,
        PieceAdviceChosen = 3040,
        PieceAdviceOpened = 3041,
        CardAdviceChosen = 3042,
        CardAdviceOpened = 3043,
        HeroAdviceChosen = 3044,
        HeroAdviceOpened = 3045,
        DeckEditorChosen = 3048,
        DeckEditorShown = 3049,
        DeckTabChosen = 3050,
        DeckTabShown = 3051,
        DeckCardViewChosen = 3052,
        DeckCardViewOpened = 3053,
        CardUnloadPressed = 3054,
        CardUnloaded = 3055,
        DeckSaveAnswered = 3056,
        DeckSaved = 3057,
        DeckChoiceChecking = 3058,
        DeckChoiceChecked = 3059,
        DeckFilterChosen = 3060,
        DeckFilterApplied = 3061,
        DeckSaveSent = 3062,
        DeckSaveAccepted = 3063,
        ShopCellPressed = 3064,
        CardDrawEntered = 3065,
        CardDrawAgain = 3066,
        CardRevealStarted = 3067,
        CardRevealLanding = 3068,
        CardRevealLanded = 3069,
        DeckAdviceChosen = 3070,
        DeckAdviceOpened = 3071,
        GenderBoxShown = 3074,
        GenderBoxClosed = 3075,
        // The numbers of the second battle mix cards and rounds (card 1 is 3082, round 4 is 3083,
        // card 2 is 3084), so a step cannot be computed from a placement or a round by adding an
        // offset. The battle methods therefore name each one.
        FirstBattleCard1 = 3076,
        FirstBattleCard2 = 3077,
        FirstBattleCard3 = 3078,
        FirstBattleFight = 3079,
        FirstBattleResultShown = 3080,
        FirstBattleResultClosed = 3081,
        SecondBattleCard1 = 3082,
        SecondBattleRound4 = 3083,
        SecondBattleCard2 = 3084,
        SecondBattleRound6 = 3085,
        SecondBattleResultShown = 3086,
        SecondBattleResultClosed = 3087,
    };

    /// What tells the two scripted battles from the others: the combat handler's type and last three parameters.
    struct Battle {
        // A default Battle reports nothing: type 0 is one of the scripted types, but map 0 and
        // stage 0 fail the test in logScripted.
        int32_t type = 0;
        int32_t map = 0;
        int32_t area = 0;
        int32_t stage = 0;
    };

    static constexpr const char* LOG_ID_KEY = "LOG_ID_KEY";

    static PlatformLogUtil* getInstance();

    bool initialize();
    void terminate() {}

    // Neither consults nor fills m_sent, whatever the flag says. A caller that needs to know
    // whether a step was sent has to check and set the mark itself.
    void platformLog(LOGIN_LOG_ID /*id*/, bool /*once*/ = false) {}

    // Answers from memory, so stored marks count only once initialize or loadPlatformLogIds has
    // run.
    bool checkPlatformLogSent(LOGIN_LOG_ID id) const { return m_sent.contains(id); }
    // Changes memory only; savePlatformLogIds has to follow for the mark to outlast the process.
    // Marking an id twice leaves one entry.
    void setPlatformLogSent(LOGIN_LOG_ID id) { m_sent.insert(id); }
    void loadPlatformLogIds();
    void savePlatformLogIds() const;

    // Each returns the step that it has reported, if any.
    std::optional<LOGIN_LOG_ID> logBattleCardUp(const Battle& battle, int32_t placement);
    // The round matters only in the second battle, where 4 and 6 have steps of their own; in the
    // first battle any round reports the same step.
    std::optional<LOGIN_LOG_ID> logBattleFight(const Battle& battle, int32_t round);
    std::optional<LOGIN_LOG_ID> logCombatResultShow(const Battle& battle);
    std::optional<LOGIN_LOG_ID> logCombatResultClose(const Battle& battle);

private:
    using Step = std::optional<LOGIN_LOG_ID>;

    // An empty candidate means that there is nothing to report in that battle. The result is also
    // empty when the battle is not a scripted one.
    Step logScripted(const Battle& battle, Step inFirst, Step inSecond);

    // Ordered by number and free of duplicates, so the saved bytes depend on which steps were
    // marked, not on when.
    std::set<LOGIN_LOG_ID> m_sent;
};

using LoginLogId = PlatformLogUtil::LOGIN_LOG_ID;

inline void platformLog(LoginLogId id, bool once = false) {
    PlatformLogUtil::getInstance()->platformLog(id, once);
}

} // namespace qf
