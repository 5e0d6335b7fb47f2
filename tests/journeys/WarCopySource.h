#pragma once

#include "game/common/model/InstanceSources.h"
#include "net/IMsgHandler.h"

#include <map>

namespace qf {

struct MsgBattleCureRes;
struct MsgBattleReliveRes;

/// A mode with copies of the player's cards and heroes, as the faction war keeps them: some have fallen and some are
/// hurt, and the sandbox raises or cures each for its price. Supplied for its source while it lives, so that the deck
/// editors can be opened on it before the war is there.
class WarCopySource final : public IMsgHandler, public InstanceProvider {
public:
    using Key = std::pair<bool, int64_t>; ///< Whether a card, and its id.
    static constexpr GameDefine::INSTANCE_SRC kSource = GameDefine::INSTANCE_SRC_WAR;
    /// Seconds from falling to rising by itself: long enough that a journey never sees it.
    static constexpr int kReliveTime = 3600;

    /// The fallen with their prices, and the hurt with their hit points and prices. The sandbox must agree.
    struct Copies {
        std::map<Key, int64_t> fallen;
        std::map<Key, std::pair<int, int64_t>> hurt;
        /// False for a mode that prices neither: its copies still fall, but rise only by themselves.
        bool isPriced = true;
    };

    /// Supplies `source`, the faction war's unless another mode's copies are needed.
    explicit WarCopySource(Copies copies, GameDefine::INSTANCE_SRC source = kSource);
    ~WarCopySource() override;

    bool initialize() override { return true; }
    void terminate() override {}
    bool reset() override { return true; }

    const SC_CARDINFO* findCard(int insId) const override;
    const SC_HEROINFO_EX* findHero(int insId) const override;
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override;
    int getReliveTime(InstanceKind) const override { return kReliveTime; }
    void onRelived(InstanceKind kind, int64_t insId) override;
    void onRecovered(InstanceKind kind, int64_t insId) override;
    std::optional<CarePrice> getRelivePrice(InstanceKind kind, int insId) const override;
    std::optional<CarePrice> getRecoverPrice(InstanceKind kind, int insId) const override;
    void requestRelive(InstanceKind kind, int insId) override;
    void requestRecover(InstanceKind kind, int insId) override;

    const Copies& getCopies() const { return m_copies; }

private:
    static Key keyOf(InstanceKind kind, int64_t insId) { return {kind == InstanceKind::Card, insId}; }
    void onMsgBattleReliveRes(const MsgBattleReliveRes& answer);
    void onMsgBattleCureRes(const MsgBattleCureRes& answer);

    Copies m_copies;
    GameDefine::INSTANCE_SRC m_source;
    /// When the fallen fell, in server time.
    int64_t m_fallenAt = 0;
};

} // namespace qf
