/*
 * Loads the game's constants, price lists, gifts and reward pools from six XML files and answers
 * lookups on them. initialize runs one reader after another and stops at the first that fails; the
 * readers fill separate members, mostly by appending. An unknown key gives a default, a first
 * entry or, from the lookups that return pointers, null. Names and icons of rewards and currencies
 * are not kept here but asked from RewardKinds and Currency.
 */
#include "game/common/model/DefineConfig.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "game/common/model/Currency.h"
#include "game/common/model/RewardKinds.h"
#include "platform/Json.h"

#include <json/reader.h>

#include <memory>
#include <utility>

namespace qf {
namespace {

constexpr int kGiftSlots = 7;
/// Deeper lists are no integer lists; the reader stops there instead of running out of stack.
constexpr int kMaxJsonDepth = 100;

// The order matters: the position in this list is the chest level, from 0 to 3, that getChestPrice
// takes.
constexpr std::pair<const char*, const char*> kChestPriceFields[] = {
    {"MazeImproveBoxNOMAL", "MazeImproveBoxNOMALMoneyType"},
    {"MazeImproveBoxCu", "MazeImproveBoxCuMoneyType"},
    {"MazeImproveBoxAg", "MazeImproveBoxAgMoneyType"},
    {"MazeImproveBoxGold", "MazeImproveBoxGoldMoneyType"},
};

// A type that is missing from this list has no entry in m_buyLimits and so a limit of 0.
constexpr std::pair<E_NORMAL_BUY_TYPE, const char*> kBuyLimitFields[] = {
    {E_NORMAL_BUY_TYPE::MazeControlDice, "BuyMazeControlCountLimit"},
    {E_NORMAL_BUY_TYPE::Energy, "BuyEnergyCountLimit"},
    {E_NORMAL_BUY_TYPE::SkyGateRevive, "BuyZetaTauriReliveCountLimit"},
    {E_NORMAL_BUY_TYPE::SkyGateShopRefresh, "BuyZetaTauriShopRefreshLimit"},
    {E_NORMAL_BUY_TYPE::Plunder, "BuyPlunderCountLimit"},
    {E_NORMAL_BUY_TYPE::Tournament, "BuyTounamentCountLimit"},
    {E_NORMAL_BUY_TYPE::Challenge, "BuyChallengeCountLimit"},
    {E_NORMAL_BUY_TYPE::MazeReset, "ResetMazeCountLimit"},
    {E_NORMAL_BUY_TYPE::SecretShopRefresh, "SecretShopRefreshCountLimit"},
    {E_NORMAL_BUY_TYPE::MapSearchReset, "MapSearchResetCountLimit"},
    {E_NORMAL_BUY_TYPE::TalentSkill, "EvalutTalentSkillLimit"},
    {E_NORMAL_BUY_TYPE::CrusadeShopRefresh, "FairyLandShopLimit"},
    {E_NORMAL_BUY_TYPE::GuildStoreRefresh, "LegionStoreRefreshLimit"},
    {E_NORMAL_BUY_TYPE::PeakArenaShopRefresh, "PeakArenaShopLimit"},
    {E_NORMAL_BUY_TYPE::PeakArenaCooldown, "PeakArenaCDLimit"},
    {E_NORMAL_BUY_TYPE::PeakArenaChallenge, "PeakArenaChallengeLimit"},
    {E_NORMAL_BUY_TYPE::TowerFight, "TowerFightCountLimit"},
    {E_NORMAL_BUY_TYPE::PieceHuntReset, "ResetPieceHuntCountLimit"},
    {E_NORMAL_BUY_TYPE::PieceProtection, "BuyPieceProtectCountLimit"},
    {E_NORMAL_BUY_TYPE::BattleTicket, "BuyBattleTicketCountLimit"},
    {E_NORMAL_BUY_TYPE::ProphesyFight, "BuyProphesyFightLimit"},
    {E_NORMAL_BUY_TYPE::MateriaShopRefresh, "MaterialShopRefreshCountLimit"},
    {E_NORMAL_BUY_TYPE::PvpTicket, "BuyPVPTicketCountLimit"},
};

// For these kinds a text without "_" is an id and counts as one piece; for the others it is the
// amount itself.
bool isNamedById(ERewardItemType kind) {
    using enum ERewardItemType;
    return kind == Card || kind == CardPiece || kind == HeroPiece || kind == Hero || kind == Gem || kind == GemPiece ||
           kind == Artifact || kind == ArtifactPiece;
}

/// A thing is "1001", "1001_3" or "1001_2~5"; an amount is "500" or "500~800".
DefineConfig::GiftItem parseGiftItem(ERewardItemType kind, std::string_view text) {
    // Example for a Card: "1001_2~5" splits into "1001" and "2~5", which gives id 1001, count 2
    // and maxCount 5; plain "1001" skips the block below and keeps count 1 and maxCount 0.
    const auto parts = StringUtil::splitString(text, "_");
    DefineConfig::GiftItem item{.kind = kind, .id = StringUtil::str2int(parts.front())};
    if (parts.size() == 2 || !isNamedById(kind)) {
        // An amount has one part, so back() is the whole text: "500~800" as Gold gives count 500
        // and maxCount 800, while "500" gives count 500 and maxCount 0, a fixed amount.
        const auto range = StringUtil::splitString(parts.back(), "~");
        item.count = StringUtil::str2int(range[0]);
        item.maxCount = range.size() > 1 ? StringUtil::str2int(range[1]) : 0;
    }
    return item;
}

} // namespace

bool DefineConfig::initialize() {
    // The flag is set before anything is read, so a load that failed is not tried again. The
    // readers append to their lists, and a second run would double the entries. terminate puts a
    // new object in place, which clears the flag along with the lists and allows another load.
    if (std::exchange(m_isLoaded, true))
        return true;
    return readDefines() && readGifts() && readMazeRewards() && readMapAwards() && readBuyCosts() && readRewardPools();
}

bool DefineConfig::readDefines() {
    const XmlTable table("configs/define.xml", LogLevel::Error);
    if (!table)
        return false;
    readGlobal(table.section("Global"));
    readEnergy(table.section("Energy"));
    // A failure here also leaves the buy limits and the sign-in days unread, but the values of
    // Global and Energy are already in place.
    if (!readLanguages(table.section("Langes")))
        return false;
    readBuyLimits(table.section("NormalBuy"));
    return readSignInDays(table.section("SpecialSignInDays"));
}

void DefineConfig::readGlobal(const XmlRow& section) {
    section.field("ZetaTauriRank1").read(ZetaTauriRank1);
    section.field("ZetaTauriRank2").read(ZetaTauriRank2);
    section.field("ZetaTauriRank3").read(ZetaTauriRank3);
    section.field("ZetaTauriRank4").read(ZetaTauriRank4);
    section.field("ZetaTauriSweetLevReq").read(ZetaTauriSweetLevReq);
    section.field("ZetaTauriRefreshBuffShopTime").read(ZetaTauriRefreshBuffShopTime);
    section.field("ZetaTauriRefreshBuffShopCost").read(ZetaTauriRefreshBuffShopCost);
    section.field("ZetaTauriBuyScoreCost").read(ZetaTauriBuyScoreCost);
    section.field("ZetaTauriBuyScoreNum").read(ZetaTauriBuyScoreNum);
    section.field("robsearchmoney").read(robsearchmoney);
    section.field("DisplayRewardCardStar").read(DisplayRewardCardStar);
    section.field("DisplayRewardHeroStar").read(DisplayRewardHeroStar);
    section.field("MinUserNameCharsCount").read(MinUserNameCharsCount);
    section.field("MaxUserNameCharsCount").read(MaxUserNameCharsCount);
    section.field("MapSearchCostEnergy").read(MapSearchCostEnergy);
    section.field("ChgNameCost").read(ChgNameCost);
    section.field("EarnCoinRatingLvl").read(EarnCoinRatingLvl);
    section.field("MazeControlDiceCost").read(MazeControlDiceCost);
    section.field("StarTipMinLevel").read(StarTipMinLevel);
    section.field("StarTipMaxLevel").read(StarTipMaxLevel);
    section.field("CashToHonor").read(CashToHonor);
    section.field("TowerAdTime").read(TowerAdTime);
    section.field("ProphesyFightCount").read(ProphesyFightCount);
    section.field("ProphesyFightEnergy").read(ProphesyFightEnergy);
    section.field("MagicBookMaxStar").read(MagicBookMaxStar);
    section.field("WQXFinalNotice").read(WQXFinalNotice);
    section.field("GiftMaxOpenCount").read(GiftMaxOpenCount);
    // Zero or a negative number would allow no box to be opened, so anything below 1 becomes the
    // default.
    if (GiftMaxOpenCount < 1)
        GiftMaxOpenCount = kDefaultGiftMaxOpenCount;

    for (const auto& [costField, moneyField] : kChestPriceFields) {
        // The entry is added before its fields are read, so a price that is not found still takes
        // up its level and the later ones do not move down.
        ChestPrice& price = m_chestPrices.emplace_back();
        section.readFields(costField, price.cost, moneyField, price.money);
    }

    // An absent list reads as an empty text, which is no JSON, and stays empty.
    initIntJsonArray(CardExpFactors, section.field("CardExpFactors").toString(""));
    // The results for these lists are not checked: one that is no JSON is logged, but does not
    // make the load fail.
    initIntJsonArray(CardSkillExpFactors, section.field("CardSkillExpFactors").toString(""));
    initIntJsonArray(CardSkillExpWreck, section.field("CardSkillExpWreck").toString(""));
}

void DefineConfig::readEnergy(const XmlRow& section) {
    section.field("AutoRecoverLimit").read(AutoRecoverLimit);
    section.field("AutoRecoveTime").read(AutoRecoveTime);
    section.field("AutoRecoveEnergy").read(AutoRecoveEnergy);
    section.field("SysPresentEnergyLimit").read(SysPresentEnergyLimit);
    section.field("SysPresentEnergy").read(SysPresentEnergy);
    section.field("SysPresentVipEnergy").read(SysPresentVipEnergy);
    section.field("BuyLimit").read(BuyLimit);
    section.field("BuyEnergyValPer").read(BuyEnergyValPer);
    section.field("BuyEnergyCostParam1").read(BuyEnergyCostParam1);
    section.field("BuyEnergyCostParam2").read(BuyEnergyCostParam2);
    section.field("MaxEnergy").read(MaxEnergy);
    section.field("MazeMoveCostEnergy").read(MazeMoveCostEnergy);
}

bool DefineConfig::readLanguages(const XmlRow& section) {
    for (const XmlRow& row : section.rows("lange")) {
        LANGE_CONFIG_tag language;
        if (!row.readFields("langeId", language.langeId, "langeName", language.langeName, "langeIcon",
                            language.langeIcon, "langeBtn", language.langeBtn, "lobbyBtn", language.lobbyBtn,
                            "langeFile", language.langeFile, "fontFileDir", language.fontFileDir))
            return false;
        // The file's order is kept, and the first language is the one that getLange falls back on.
        m_languages.push_back(language);
    }
    return true;
}

void DefineConfig::readBuyLimits(const XmlRow& section) {
    for (const auto& [type, name] : kBuyLimitFields)
        m_buyLimits[type] = section.field(name).toInt();
}

bool DefineConfig::readSignInDays(const XmlRow& section) {
    for (const XmlRow& row : section.rows("day")) {
        if (!row.field("id"))
            return false;
        m_specialSignInDays.push_back(row.field("id").toInt());
    }
    return true;
}

bool DefineConfig::readGifts() {
    const XmlTable table("configs/DropBoxDesc.xml");
    for (const XmlRow& row : table.rows("Data")) {
        GIFT_INFO_tag gift{.m_desc = row.field("m_desc").toString()};
        if (!row.readFields("m_iID", gift.m_iID))
            return false;
        auto kind = ERewardItemType::Nothing; // A slot without a kind has that of the one before.
        for (int slot = 1; slot <= kGiftSlots; ++slot) {
            row.field(formatText("m_eItem#0Type", slot).c_str()).read(kind);
            const GiftItem item =
                parseGiftItem(kind, row.field(formatText("m_iItem#0IDOrValue", slot).c_str()).toString());
            // Dropped slots leave no gap: without slot 2, the item of slot 3 comes second in the
            // list. "1001_0" as a Card is dropped for its count of 0.
            if (kind != ERewardItemType::Nothing && item.id > 0 && item.count > 0)
                gift.items.push_back(item);
        }
        // When an id occurs twice, try_emplace keeps the first gift.
        m_gifts.try_emplace(gift.m_iID, gift);
    }
    return bool(table);
}

bool DefineConfig::readMazeRewards() {
    const XmlTable table("configs/MazeReward.xml", LogLevel::Error);
    for (const XmlRow& row : table.rows("Item")) {
        MAZE_REWARD_tag reward;
        if (!row.readFields("MazeId", reward.MazeId, "Power", reward.Power, "GiftId", reward.GiftId))
            return false;
        m_mazeRewards.push_back(reward);
    }
    return bool(table);
}

bool DefineConfig::readMapAwards() {
    const XmlTable table("configs/mapAward.xml");
    for (const XmlRow& row : table.rows("mapAward")) {
        int mapId = 0;
        if (!row.readFields("mapId", mapId))
            return false;
        // A map has one row for each award. The first row of a map creates its entry and later
        // ones find it, so three rows with mapId 5 give one entry with three awards in the order
        // of the file.
        StarAward& award = m_mapAwards.try_emplace(mapId, mapId).first->second.awards.emplace_back();
        row.readFields("reqstars", award.reqstars, "awardId", award.awardId, "giftId", award.giftId);
    }
    return bool(table);
}

bool DefineConfig::readBuyCosts() {
    const XmlTable table("configs/NormalBuyCost.xml");
    for (const XmlRow& row : table.rows("cost")) {
        // getCostByTimes walks this list in the order of the file, so the rows of a type must
        // stand there by rising BuyTimes.
        COUNT_BUY_tag& cost = m_buyCosts.emplace_back();
        row.readFields("BuyType", cost.BuyType, "BuyTimes", cost.BuyTimes, "VipCost", cost.VipCost, "NormalCost",
                       cost.NormalCost);
    }
    return bool(table);
}

bool DefineConfig::readRewardPools() {
    const XmlTable table("configs/RewardPool.xml", LogLevel::Error);
    for (const XmlRow& record : table.rows("Record")) {
        const std::string name = record.attribute("key").toString();
        if (name.empty())
            continue;
        // Built apart and stored only when complete, so a bad row fails the load without leaving
        // half a pool behind.
        std::vector<RewardItem> pool;
        for (const XmlRow& row : record.rows("data")) {
            RewardItem& item = pool.emplace_back();
            if (!row.readFields("itemtype", item.kind, "itemid", item.id, "itemnum", item.count))
                return false;
        }
        // Of two records with the same key the first stays.
        m_rewardPools.try_emplace(name, pool);
    }
    return bool(table);
}

bool DefineConfig::initIntJsonArray(std::vector<int>& list, std::string_view json) {
    // The first value counts and any text after it is ignored; comments are allowed.
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["failIfExtra"] = false;
    builder["stackLimit"] = kMaxJsonDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    bool isParsed = false;
    try {
        isParsed = reader->parse(json.data(), json.data() + json.size(), &root, nullptr);
    } catch (const Json::Exception&) { // Nested too deep.
    }
    // The list has not been touched yet, so it keeps its contents. Text that is nested too deep
    // ends here too, as the exception leaves isParsed false.
    if (!isParsed) {
        logError("parse failed: %.*s.", QF_SV(json));
        return false;
    }
    // Only an array has elements; any other value adds nothing.
    if (root.isArray()) {
        for (const Json::Value& element : root) {
            // isInt also rules out whole numbers that do not fit an int, for which asInt would
            // throw. [1, "a", 2.5, 3] adds 1 and 3.
            if (element.isInt())
                list.push_back(element.asInt());
        }
    }
    return true;
}

DefineConfig::ChestPrice DefineConfig::getChestPrice(int chestLevel) const {
    // A level outside the list, or one asked for before loading, costs 0 in Cash.
    return chestLevel >= 0 && chestLevel < std::ssize(m_chestPrices) ? m_chestPrices[chestLevel] : ChestPrice{};
}

int DefineConfig::getMaxCountByType(E_NORMAL_BUY_TYPE type) const {
    const int* limit = findRow(m_buyLimits, type);
    return limit ? *limit : 0;
}

// The first row that reaches the purchase sets the price. With rows for up to 1, 3 and 5 purchases
// at 10, 20 and 50, the 2nd costs 20, since the row for 1 is passed over and the row for 3 reaches
// it; the 7th gets past them all and costs 50. A type without rows costs 0.
int DefineConfig::getCostByTimes(E_NORMAL_BUY_TYPE type, int purchase, bool isVip) const {
    const auto priceOf = [&](const COUNT_BUY_tag& cost) { return isVip ? cost.VipCost : cost.NormalCost; };
    const COUNT_BUY_tag* dearest = nullptr;
    for (const COUNT_BUY_tag& cost : m_buyCosts) {
        if (cost.BuyType != type)
            continue;
        if (cost.BuyTimes >= purchase)
            return priceOf(cost);
        // The row is chosen by NormalCost for VIP players too, and priceOf picks the column only
        // at the end. On a tie the earlier row stays.
        if (!dearest || cost.NormalCost > dearest->NormalCost)
            dearest = &cost;
    }
    return dearest ? priceOf(*dearest) : 0;
}

const std::vector<RewardItem>& DefineConfig::getRewardPool(std::string_view name) const {
    static const std::vector<RewardItem> none;
    if (const auto* pool = findRow(m_rewardPools, name))
        return *pool;
    return m_rewardPools.empty() ? none : m_rewardPools.begin()->second;
}

const DefineConfig::LANGE_CONFIG_tag& DefineConfig::getLange(int id) const {
    static const LANGE_CONFIG_tag none;
    if (const auto* language = findRow(m_languages, &LANGE_CONFIG_tag::langeId, id))
        return *language;
    return m_languages.empty() ? none : m_languages.front();
}

std::string DefineConfig::getRewardNameByKey(ERewardItemType kind, int id) {
    // Materia, gift items and equipment are named by their own tables where a screen shows them; this lookup has no
    // name for them.
    using enum ERewardItemType;
    if (kind == Materia || kind == GiftItem || kind == Equipment)
        return {};
    return RewardKinds::getInstance()->getName(kind, id);
}

// Unlike the name, the icon is asked for every kind, Materia, GiftItem and Equipment included.
std::string DefineConfig::getRewardIconByKey(ERewardItemType kind, int id) {
    return RewardKinds::getInstance()->getIcon(kind, id);
}

std::string_view DefineConfig::getMoneyPieceByType(money_type money) {
    // This is the plain icon column, not getPriceIcon, so MonopolyCoin gives "formal_icon_a586"
    // here although it shows none beside a price.
    return Currency::of(money).icon;
}

} // namespace qf
