#pragma once

#include "net/IMsgHandler.h"
#include "protocol/messages/MagicBook.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf {

struct HandlerCommonEvent;

struct HandlerMagicBookEvent : Event<HandlerMagicBookEvent> {
    QF_EVENT(MAGIC_BOOK_UPDATE);
    QF_EVENT(MAGIC_BOOK_EXCHANGE_RESULT);
    QF_EVENT(MAGIC_BOOK_CHIP_UPDATE);
    QF_EVENT(MAGIC_BOOK_AREA_UPDATE);
};

/// The magic book: a daily boss, today's and the next day's, fought at a chosen number of stars with a limited count
/// of fights a day; gem pieces exchanged for gems; and a treasure search paid with the magic book's score. The
/// handler keeps what the server said and sends the requests; the battle handler sends the fight itself.
class HandlerMagicBook final : public IMsgHandler {
public:
    QF_RTTI(HandlerMagicBook, IMsgHandler);

    /// The function that the magic book's ways in open.
    static constexpr int kFunctionId = 146;

    struct GEM_EXCHANGE_tag {
        int gemId = 0;
        int gemPieceId = 0;
        int exchangeNum = 0;
        int pieceCount = 0; ///< As the last chip list said.
    };

    /// One boss at one difficulty.
    struct AREA_INFO_tag {
        int bossType = 0;
        int difficulty = 0;
        int heroDefId = 0;
        std::vector<int> cards; ///< Ids below 1 are empty places.
        std::vector<int> cardEvolveSkills;
        std::vector<int> heroGems;
        std::vector<std::vector<int>> cardGems;
        std::string describe;
        int dropId = 0;
        std::vector<int> artifacts; ///< No answer carries them yet.
    };

    static HandlerMagicBook* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the account's bosses, chips and search price.
    bool reset() override;

    bool requestMagicBookInfo();
    /// Sends nothing for a pair that is known, and tells of it as if it had come.
    bool requestMagicBookCfg(int bossType, int difficulty);
    bool requestMagicBookChipInfo();
    bool requestMagicBookExchange(int gemPieceId, int gemId);
    bool requestMagicBookSearch();

    /// One reading of the day's clock: the server's time, and the seconds from it to the server's next midnight.
    struct DayClock {
        int64_t time = 0;
        int64_t left = 0;
    };

    const AREA_INFO_tag* getArea(int bossType, int difficulty) const;
    /// Seconds to the server's next midnight: 1 to 86400.
    int64_t getLeftTime() const;
    static int64_t getLeftTimeAt(int hour, int minute, int second);
    DayClock readDayClock() const;
    /// Whether a midnight passed between two readings: the midnight that the clock looks to has moved on, whichever
    /// second the tick falls on, while a clock set back within the day looks to the same one. The first reading
    /// (none before) tells nothing.
    static bool hasDayTurned(const DayClock& last, const DayClock& now);
    /// Writes why the magic book cannot be entered, empty when it can.
    bool isEnable(std::string& reason) const;

    /// Shows the text of a refused fight; true, showing nothing, for success.
    static bool notifyFightMsg(E_PROPHESY_FIGHT_RES code);
    static bool notifyExchangeMsg(MsgGemExchangeRes::Result code);

    int m_nLeftFightCount = 0;
    int m_nMaxFightCount = 0;
    int m_nTodayBossType = 0;
    int m_nNextBossType = 0;
    /// The panel's choice, from 1.
    int m_nSelectedDifficulty = 1;
    int m_nFightEnergy = 0;
    std::map<int, GEM_EXCHANGE_tag> m_mapGemExchange; ///< By gem piece.
    std::vector<AREA_INFO_tag> m_vecAreaInfo;
    int m_nExchangeGemId = 0;
    int m_nSearchCost = 0;
    bool m_bEnable = true;

private:
    HandlerMagicBook() = default;

    /// The day's fights and a fight's energy, as the tables say.
    void readDefines();
    void buildGemExchange();

    void onMsgMagicBookInfoResult(const MsgProphesyBossInfoRes& info);
    void onMsgMagicBookFightResult(const MsgProphesyFightRes& answer);
    void onMsgMagicBookChipInfoResult(const MsgGemPieceInfoRes& chips);
    void onMsgMagicBookExchangeResult(const MsgGemExchangeRes& answer);
    void onMsgMagicBookCfgResult(const MsgProphesyBossCfgRes& boss);
    void onMsgMagicBookSearchResult(const MsgProphesyOpenBoxRes& answer);
    void onNormalBuyUpdate(const HandlerCommonEvent& purchase);
};

} // namespace qf
