#pragma once

#include "game/shop/model/RefreshShops.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Mine.h"

#include <array>
#include <vector>

namespace qf {

namespace MINE {
/// The mine's three entrances: energy pays the first, diamonds the other two.
enum ENTRANCE_TYPE_DEF : int32_t { ENTRANCE_ENERGY = 0, ENTRANCE_CASH_1 = 1, ENTRANCE_CASH_2 = 2 };
inline constexpr int32_t kEntrances = 3;
/// What a dig at a position costs.
enum COST_TYPE : int32_t { COST_ENERGY = 0, COST_CASH = 1 };
} // namespace MINE

struct HandlerOreEvent : Event<HandlerOreEvent> {
    QF_EVENT(ORE_STORE_UPDATE);
    QF_EVENT(ORE_CURR_POS_UPDATE);
    QF_EVENT(ORE_PICK_INFO);
    QF_EVENT(ORE_SELL_OK);
    QF_EVENT(ORE_SELL_CANCEL);
    static constexpr Name ORE_ADD_CHANGE{"ORE_ORE_CHANAGE"};
    static constexpr Name ORE_TIME_CHANGE{"ORE_DOUBLE_TIME"};
};

/// The mine: three entrances, each a path of positions that the player digs one after the other for rewards, which
/// are sold for ore score or kept; the score buys goods in the ore store. The server adds positions while its event
/// runs and announces a window of double score. The handler keeps all of it and sends every request.
class HandlerOre final : public IMsgHandler {
public:
    QF_RTTI(HandlerOre, IMsgHandler);

    /// The reward kind of ore score, which a dig's rewards leave out.
    static constexpr ERewardItemType kOreScore = ERewardItemType::Ore;

    static HandlerOre* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Offers the mine again and forgets the paths, positions, rewards and goods, which were the last account's.
    bool reset() override;

    // Requests
    void requestOreCurrPos();
    void requestOrePick(MINE::ENTRANCE_TYPE_DEF entrance);
    void requestOreStore();
    void requestOreStoreBuy(int index);
    /// Only while there are rewards to sell.
    void requestSellOk();
    /// Dismisses the rewards; the server is not told.
    void requestSellCancel();
    void requestOreInfo();
    void requestDoubleScoreTime();

    // Queries
    int getMapCurrPos(int entrance) const;
    const MINE::Cells* getOreMapInfo(MINE::ENTRANCE_TYPE_DEF entrance) const;
    const MINE::MineInfo* getOreInfo(MINE::ENTRANCE_TYPE_DEF entrance, int position) const;
    const std::vector<RewardItem>* getOreRewardPreView(int previewId) const;
    const std::vector<RewardItem>* getOreRewardPreView(MINE::ENTRANCE_TYPE_DEF entrance) const;
    const std::vector<RewardItem>& getRewardInfo() const { return m_lRewardInfo; }
    int32_t getRewardStore() const { return m_nRewardStore; }
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getOreStore() const { return m_lOreStore; }
    const std::array<int64_t, 2>& getOreDoubleTime() const { return m_nDoubleTime; }
    int64_t getOreEventDoubleTime() const { return m_nEventDoubleTime; }
    /// Whether the menus offer the mine: the server list's switch.
    static bool isOreShown();

    /// Puts the extra preview rewards of a text "kind_id_count|kind_id_count" ahead of a group, the last first. Empty
    /// parts name none.
    static void addPreviewExtras(std::string_view text, std::vector<RewardItem>& group);

private:
    HandlerOre() = default;

    void onMsgOreCurrPos(const MsgMineInfoR& message);
    void onMsgOrePickInfo(const MsgMineR& message);
    void onMsgOreStore(const MsgMineTradeInfoR& message);
    void onMsgOreStoreBuy(const MsgMineTradeR& message);
    void onMsgOreSellOk(const MsgMineRecoverR& message);
    void onMsgOreConfigInfo(const MsgMineSyncR& message);
    void onMsgAddOre(const MsgMineEventPasv& message);
    void onMsgDoubleScoreTime(const MsgMineBonusR& message);

    std::vector<SECRET_SHOP_SLOT_EX_tag> m_lOreStore;
    std::vector<int32_t> m_lCurrPos;
    std::vector<RewardItem> m_lRewardInfo;
    int32_t m_nRewardStore = 0;
    int32_t m_nSyncToken = 0;
    std::vector<MINE::Cells> m_lOreMapInfo;
    MINE::RewardPreviews m_mRewardPreView;
    std::vector<int32_t> m_lPreViewId;
    std::vector<std::string> m_lPreViewExtra;
    std::array<int64_t, 2> m_nDoubleTime{};
    int64_t m_nEventDoubleTime = 0;
};

} // namespace qf
