/*
 * Holds the registration of window classes to a table written out by hand. The fixture starts the
 * shared layout reader afresh, notes the classes it brings along, then lets addWindowClasses add
 * the game's own. The tests compare the result with the table in both directions, make a window
 * through each added parser, try names and type records, register a second time, and finally load
 * a small layout. A class added to the game therefore needs a tag in the table and a new total, or
 * an entry among the own classes.
 */
#include "app/lists/Lists.h"
#include "gui/core/IWindow.h"
#include "gui/layout/IWindowParser.h"
#include "gui/layout/UiParser.h"
#include "platform/gl/GlStub.h"
#include "tests/support/Matchers.h"

#include <map>
#include <set>

namespace qf {
namespace {

// Every class that layouts may name, by the family of its parser, which decides what of a layout element is read.
struct Family {
    // Compared with the class name in the parser's own type record, so it must match that text
    // exactly.
    std::string_view name;
    // Names as layouts write them, case and spelling included. A tag may stand in one family only.
    std::vector<std::string_view> tags;
};
// The family can't be told from the tag, which is why the table spells it out.
// PanelEquipMatSelItem is read as a button, PanelHeroAwakeSkillItem as a picture and PanelMazeMap
// as a scroll container, while PictureNewWarBuff is read as a panel. Place a new tag by the parser
// it is registered with, not by its prefix.
const Family kFamilies[]{
    {"PanelParserTemplate",
     {
         "ActivityEarningsItem",
         "BattleZoneInfoPanel",
         "ButtonReward",
         "Card5StarParticle",
         "CardCollectItem",
         "CardPackItem",
         "CollectionHeadItem",
         "CombatLoseTip",
         "CommonMsgItem",
         "CrusadeStoreItem",
         "DigBombCompetitionItem",
         "DungeonMaterialItem",
         "GateBlock",
         "GenderSelection",
         "HeroAwakePreViewItem",
         "HoldPoint",
         "LegionMsgItem",
         "LegionStoreItem",
         "LegionWarRankContributeItem",
         "LegionWarRankWorldItem",
         "LootPieceLogItem",
         "LootPieceTarget",
         "LuckyBagGetAwardItem",
         "MonoPolyChar",
         "MsgBoxBuyPiece",
         "MsgBoxCardReward",
         "MsgBoxCombatLoading",
         "MsgBoxFilterMenu",
         "MsgBoxFirstReserve",
         "MsgBoxMateriaShop",
         "MsgBoxPeachHouseShop",
         "MsgBoxRechargeBenefit",
         "MsgBoxSkyGateExchange",
         "MsgBoxTimeLimitMall",
         "MsgSkyGateRewardBox",
         "MsgboxMazeOver",
         "MulRewardInfo",
         "PanelAccountItem",
         "PanelAchievementItem",
         "PanelActiveEffect",
         "PanelActivityPieceRankItem",
         "PanelAllocationRecordItem",
         "PanelArtifactPiece",
         "PanelArtifactPieceItem",
         "PanelAssistantItem",
         "PanelBootyAssignItem",
         "PanelBootyItem",
         "PanelBootyManual",
         "PanelBootyQueue",
         "PanelBootyQueueItem",
         "PanelBubble",
         "PanelCapsule",
         "PanelCardCandidateItem",
         "PanelCardFrom",
         "PanelCardFromItem",
         "PanelCardGem",
         "PanelCardGemItem",
         "PanelCardInfo",
         "PanelCardMixActivity",
         "PanelCardMixActivityItem",
         "PanelCardMixMainItem",
         "PanelCardPack",
         "PanelCardPieceActivityItem",
         "PanelCardPrewItem",
         "PanelCardSell",
         "PanelCardSkill",
         "PanelCardSkillItem",
         "PanelCardStrengthen",
         "PanelCashCow",
         "PanelChampBetRankItem",
         "PanelChampionAudition",
         "PanelChampionAuditionItem",
         "PanelChampionBetBuffItem",
         "PanelChampionBetRankAwardItem",
         "PanelChampionFighterItem",
         "PanelChampionFinals",
         "PanelChampionMyBetItem",
         "PanelChampionMyBetUserItem",
         "PanelChampionRankItem",
         "PanelChampionScoreBuffItem",
         "PanelChampionSignUp",
         "PanelChapionRegisterItem",
         "PanelCombatCandidate",
         "PanelCombatHero",
         "PanelCombatResultExplore",
         "PanelCombatResultItem",
         "PanelCombatRewardItem",
         "PanelCommonRewardItem",
         "PanelCommonVideoItem",
         "PanelConditionItem",
         "PanelConsumeRankItem",
         "PanelDeckEditor",
         "PanelDeckView",
         "PanelDesItem",
         "PanelDigBombMain",
         "PanelDigBombRankRewardItem",
         "PanelDigBombRankSelfItem",
         "PanelDigBombReportItem",
         "PanelDigBombReportLayerItem",
         "PanelDigBombRoom",
         "PanelDungeonCondition",
         "PanelDungeonItem",
         "PanelDungeonMaterItem",
         "PanelDungeonMaterial",
         "PanelEarnCoin",
         "PanelEarnCoinItem",
         "PanelEnergyItem",
         "PanelEquipAscendMat",
         "PanelEquipAscendMatItem",
         "PanelEquipForgeItem",
         "PanelEquipMatSel",
         "PanelEquipMateriaPackItem",
         "PanelEquipMountItem",
         "PanelEquipPropertyItem",
         "PanelEventPVEBuffItem",
         "PanelEventPieceRankItem",
         "PanelEvolveCard",
         "PanelExchangeCard",
         "PanelFightItem",
         "PanelFightItemEx",
         "PanelFinalSkill",
         "PanelFinancial",
         "PanelFinancialItem",
         "PanelFirstRechargeReward",
         "PanelForge",
         "PanelFriend",
         "PanelFriendAddItem",
         "PanelFriendApplyItem",
         "PanelFriendExpand",
         "PanelFriendItem",
         "PanelFriendNormal",
         "PanelGamble",
         "PanelGambleGold",
         "PanelGambleShopItem",
         "PanelGameMall",
         "PanelGatePassClearCardItem",
         "PanelGatePassClearNormalItem",
         "PanelGemEquipCard",
         "PanelGemEquipHero",
         "PanelGemExchangeItem",
         "PanelGemSell",
         "PanelGemSlot",
         "PanelGetWelfare",
         "PanelGiftCompoundItem",
         "PanelGiftCoupon",
         "PanelGiftDropItem",
         "PanelGiftRankItem",
         "PanelGuestAccountItem",
         "PanelGuildRankItem",
         "PanelHeadItem",
         "PanelHero2PieceItem",
         "PanelHeroAwakeSkill",
         "PanelHeroPiece",
         "PanelHeroPieceRow",
         "PanelHeroSell",
         "PanelHeroSkillItem",
         "PanelHeroTalentItem",
         "PanelHeroViewEquip",
         "PanelHeroViewEquipSkillItem",
         "PanelHeroViewSkill",
         "PanelHeroViewTalent",
         "PanelHurtRankItem",
         "PanelInheritCard",
         "PanelInheritItem",
         "PanelInheritSkill",
         "PanelLangeItem",
         "PanelLegionApplyItem",
         "PanelLegionCopyItem",
         "PanelLegionCopyList",
         "PanelLegionFlagItem",
         "PanelLegionMemberItem",
         "PanelLegionMine",
         "PanelLegionNewWar",
         "PanelLegionNewWarGatherItem",
         "PanelLegionNewWarGroupItem",
         "PanelLegionNewWarHoldTeamItem",
         "PanelLegionNewWarLegionHold",
         "PanelLegionNewWarLegionHoldItem",
         "PanelLegionNewWarMilitaryItem",
         "PanelLegionNewWarOptionGroup",
         "PanelLegionNewWarReportItem",
         "PanelLegionNewWarTaxItem",
         "PanelLegionNewWarWareHouseItem",
         "PanelLegionReport",
         "PanelLegionSearch",
         "PanelLegionSearchItem",
         "PanelLegionShipInfo",
         "PanelLegionWar",
         "PanelLobbyBottom",
         "PanelLoseEffect",
         "PanelLuckyBag",
         "PanelMagicBookExchangeItem",
         "PanelMagicBookSkillItem",
         "PanelMailDetail",
         "PanelMailItem",
         "PanelMaterFlopItem",
         "PanelMaterSelectItem",
         "PanelMateriaItem",
         "PanelMazePvP",
         "PanelMazeSelectBox",
         "PanelMemberMenu",
         "PanelMonoPolyBlockShopItem",
         "PanelMonoPolyRewardFloorItem",
         "PanelMonoPolyRewardRankItem",
         "PanelMonoPolyScoreRankItem",
         "PanelMonoPolyShopItem",
         "PanelMonoPolyUserItem",
         "PanelMoreRechargeReward",
         "PanelOreStoreItem",
         "PanelPeachHouseItem",
         "PanelPelmoraItem",
         "PanelPersonalInGuildRankItem",
         "PanelPersonalRankItem",
         "PanelPieceAllServerItem",
         "PanelPieceItem",
         "PanelPlayShineAct",
         "PanelPvPRewardBattleItem",
         "PanelPvPRewardRankItem",
         "PanelPvPRewardSegmentItem",
         "PanelPvPScoreRankItem",
         "PanelPvPSegmentRankItem",
         "PanelPvpClassicLogItem",
         "PanelPvpGodsLogItem",
         "PanelPvpGodsVideoItem",
         "PanelPvpLogItem",
         "PanelPvpRobLogItem",
         "PanelRankItem",
         "PanelRebate",
         "PanelRebateAdwardItem",
         "PanelRebateInfo",
         "PanelRechargeItem",
         "PanelRechargeList",
         "PanelRechargeRebateInfo",
         "PanelRechargeRewardItem",
         "PanelRecommend",
         "PanelResultDungeon",
         "PanelResultLegionCopy",
         "PanelResultLegionWar",
         "PanelResultLoseCommon",
         "PanelResultLoseRecommend",
         "PanelResultMaze",
         "PanelResultNormal",
         "PanelResultSuperPvp",
         "PanelRewardDetail",
         "PanelRewardItem",
         "PanelRoleHead",
         "PanelSelectCardItem",
         "PanelSelectHeroItem",
         "PanelSevenDayTaskItem",
         "PanelShopItem",
         "PanelSidesPreview",
         "PanelSkillUpgrade",
         "PanelSkillUpgradeItem",
         "PanelSkyGateBuff",
         "PanelSkyGateExItem",
         "PanelSkyGateRankingItem",
         "PanelSuperPvpLogItem",
         "PanelSuperPvpRankItem",
         "PanelSuperPvpStoreItem",
         "PanelSuperPvpVideoItem",
         "PanelTalentView",
         "PanelTimeLimitMallItem",
         "PanelTitleBar",
         "PanelTowerRankReward",
         "PanelTowerScoreReward",
         "PanelTraderItem",
         "PanelTraderRewardItem",
         "PanelVIPMallItem",
         "PanelWarAwardRankItem",
         "PanelWarBattleRankInfo",
         "PanelWarBattleRankItem",
         "PanelWarBattleResultItem",
         "PanelWarBattleVedioItem",
         "PanelWarBuffItem",
         "PanelWarGetAwardItem",
         "PanelWarRankItem",
         "PanelWarRouteSelectItem",
         "PanelWarTowerItem",
         "PanelWinEffect",
         "Panellanguage",
         "PictureNewWarBuff",
         "PlayRewardlog",
         "PopupMenu",
         "RankAwardItem",
         "RankPlayerItem",
         "SkillItem",
         "SkillItemBase",
         "SkillItemWithProgress",
         "SpecialTabItem",
         "SuperPvpPlayerItem",
         "TowerRankItem",
         "TowerRankRewardItem",
         "TowerScoreRewardItem",
         "WelfareItem",
         "WinnerInfoItem",
     }},
    {"FastScrollParserTemplate",
     {
         "AcitvityPieceFastList", "CardFastList",         "CardListSupportGray",
         "CardsInfoList",         "ChampBetRankFastList", "ChampionBetRankAwardList",
         "ChampionRankFastList",  "ConsumeRankFastList",  "EquipMateriaPackFastList",
         "GemFastList",           "GemsInfoList",         "GiftRankFastList",
         "GuildRankFastList",     "HeroFastList",         "HeroListSupportGray",
         "HeroSplitFastList",     "HeroesInfoList",       "PersonalRankFastList",
         "PieceInfoFastList",     "RankFastList",         "SuperPvpRankFastList",
         "WarRankFastList",
     }},
    {"ButtonParserTemplate",
     {
         "BtnCrusadeNodeChallenge",
         "BtnCrusadeNodeTreasure",
         "ButtonCD",
         "ButtonCrusadeAction",
         "ButtonEquip",
         "ButtonGem",
         "ButtonGemDraw",
         "ButtonGemHeadEx",
         "ButtonLanguage",
         "ButtonMissionCard",
         "ButtonSignInItem",
         "GambleButton",
         "IButtonCard",
         "LegionCopyPoint",
         "MoneyButton",
         "PanelEquipMatSelItem",
         "RewardBoxButton",
         "RoadPoint",
         "StarAwardButton",
     }},
    {"PictureParserTemplate",
     {
         "MazeBlock",
         "MonoPolyBlock",
         "PanelHeroAwakeSkillItem",
         "PanelSignAwardItem",
         "PicShopCardStar",
         "PictureActivityFlag",
         "PictureCardSlot",
         "PictureLoading",
         "PictureMarking",
         "PictureMove",
         "PictureNewWarOrder",
         "PictureRandomEvent",
     }},
    {"IButtonCardParserTemplate",
     {
         "ButtonCard",
         "ButtonCardHead",
         "ButtonCardHeadEx",
         "ButtonCardHeadGemEquipedInfo",
         "ButtonCardHeadInfo",
         "ButtonCardHeadMaterial",
         "ButtonCardHeadPiece",
         "ButtonCardHeadPieceEx",
         "ButtonCardHeadRobInfo",
         "ButtonCardLS",
     }},
    {"IButtonHeroParserTemplate",
     {
         "ButtonHero",
         "ButtonHeroHead",
         "ButtonHeroHeadEx",
         "ButtonHeroHeadGemEquipedInfo",
         "ButtonHeroHeadPiece",
         "ButtonHeroHeadPieceEx",
         "ButtonHeroLoadingHead",
     }},
    {"RichLabelParserTemplate",
     {
         "DataSourceLabel",
         "LabelHelpDesc",
         "LabelHelpTitle",
         "RichLabelFloating",
         "RichLabelSelect",
         "VisibleForverLabel",
     }},
    {"ScrollContainerParserTemplate",
     {
         "PanelMazeMap",
         "PanelMonoPolyMap",
     }},
    {"TabBarParserTemplate",
     {
         "SpecialTabBar",
     }},
    {"PictureMaskParserTemplate",
     {
         "PictureCard",
     }},
    {"ButtonActionParserTemplate",
     {
         "BtnLegion",
     }},
};
// The sum of the rows above: 295 panels, 22 fast scrolls, 19 buttons, 12 pictures, 10 card
// buttons, 7 hero buttons, 6 rich labels, 2 scroll containers, and one each for tab bar, picture
// mask and button action. It is written as a number, not computed from the table, so that a tag
// lost from both the table and the registration still shows.
constexpr size_t kGameClasses = 376;

// Classes that layouts name beside those above: the lobby's entries, built from its list of ways in.
const std::set<std::string_view> kOwnClasses{"ButtonLobbyEntry", "PanelLobbyEntries"};

// GoogleTest builds a new fixture for each test, so each one starts from a fresh registration even
// though the reader itself is shared by the whole process.
class WindowClassesTest : public testing::Test {
protected:
    // The order matters here: the reader is emptied, started, asked for its names, and only then
    // given the game's classes. Asked any later, it would list the game's classes as built in, and
    // the tests that skip built-in names would check nothing.
    WindowClassesTest() {
        // The reader is a singleton, so an earlier test in the same process may have left it
        // started and filled.
        reader.terminate();
        // A fatal ASSERT can't be used in a constructor, because it returns from the function; a
        // failed start is recorded and the set-up goes on.
        EXPECT_TRUE(reader.initialize());
        for (const std::string_view name : reader.getClassNames())
            builtIn.emplace(name);
        addWindowClasses(reader);
    }
    // The body runs before the members are destroyed, so the GL stub is still there while the
    // reader shuts down.
    ~WindowClassesTest() override { reader.terminate(); }

    // Declared first, so it is in place before the constructor's body starts the reader.
    GlStub gl;
    // A reference to the shared instance. The fixture starts and ends it but does not own it.
    UiParser& reader = *UiParser::getInstance();
    // Copies of the names, not views, so the set does not depend on storage inside the reader
    // while more classes are registered.
    std::set<std::string> builtIn;
};

// Goes from the reader to the table and then from the table to the reader, since either direction
// alone would miss a class that only the other side knows. The totals cover what the loops skip.
TEST_F(WindowClassesTest, EveryClassIsReadByTheFamilyThatItsLayoutsExpect) {
    // Pinned because these names are skipped below. If a game class shared its name with a
    // built-in one, it would be passed over there without a word, and the count of registered
    // classes would come to 375.
    EXPECT_EQ(builtIn.size(), 25U);
    std::map<std::string_view, std::string_view> familyOf;
    for (const Family& family : kFamilies) {
        // The insertion fails for a tag that is already present, which exposes one listed twice,
        // be it in the same family or in two. Without this check the first family would win
        // silently.
        for (const std::string_view tag : family.tags)
            EXPECT_TRUE(familyOf.emplace(tag, family.name).second) << tag;
    }
    EXPECT_EQ(familyOf.size(), kGameClasses);

    size_t registered = 0;
    // The two sets are searched differently: builtIn holds strings and has no lookup by view, so
    // the tag is copied for it, whereas kOwnClasses holds views and takes the tag as it is.
    for (const std::string_view tag : reader.getClassNames()) {
        if (builtIn.contains(std::string(tag)) || kOwnClasses.contains(tag))
            continue;
        // Counted before the lookup, so a class missing from the table still raises the total and
        // makes the check against kGameClasses fail as well.
        ++registered;
        const auto family = familyOf.find(tag);
        // Reported without ending the test, so a single run names every class that is absent from
        // the table. The continue keeps the end iterator from being dereferenced below.
        if (family == familyOf.end()) {
            ADD_FAILURE() << tag << " is in no family above, nor among the own classes";
            continue;
        }
        // Wrapped in a view so that the text is compared; two plain character pointers would be
        // compared by address.
        EXPECT_EQ(std::string_view(reader.findParser(tag)->getRtti()->getClsName()), family->second) << tag;
    }
    // The other direction: a tag that is listed but was never registered does not turn up in the
    // loop above, and is named here.
    for (const auto& [tag, family] : familyOf)
        EXPECT_NE(reader.findParser(tag), nullptr) << tag;
    EXPECT_EQ(registered, kGameClasses);
    // With the figures above this is 25 + 2 + 376 = 403. The loop skips the own classes without
    // proving that they exist, so this sum is what fails if one of the two is not registered.
    EXPECT_EQ(reader.getClassNames().size(), builtIn.size() + kOwnClasses.size() + registered);
}

// A row that names one class and makes another would build the wrong window wherever a layout names it.
TEST_F(WindowClassesTest, EachNameMakesAWindowOfThatVeryClass) {
    // Only built-in names are left out, so the two own classes are tried here too, which makes 378
    // windows.
    for (const std::string_view name : reader.getClassNames()) {
        if (builtIn.contains(std::string(name)))
            continue;
        // The caller owns the new window, and the pointer frees it at the end of each pass, before
        // the next one is made.
        const std::unique_ptr<IWindow> window = reader.findParser(name)->createWindow();
        // Fatal, because the next line goes through the pointer. A parser that makes nothing
        // therefore ends the test, and the names after it are not tried.
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(std::string_view(window->getRtti()->getClsName()), name);
    }
}

TEST_F(WindowClassesTest, NamesAreExactAndFamiliesNameNoClass) {
    // The spelling used at registration is the one that counts: a small l in Panellanguage, and
    // the letters "itv" in AcitvityPieceFastList. The more usual spellings find no parser, so
    // changing a name on one side only, in the layouts or in the registration, would break the
    // link between them.
    EXPECT_NE(reader.findParser("Panellanguage"), nullptr);
    EXPECT_EQ(reader.findParser("PanelLanguage"), nullptr);
    EXPECT_NE(reader.findParser("AcitvityPieceFastList"), nullptr);
    EXPECT_EQ(reader.findParser("ActivityPieceFastList"), nullptr);

    // Two classes of one family have parsers whose type records bear the same name. A record thus
    // tells the family and not the tag, which is what lets the first test compare it with the
    // table.
    const Rtti* mail = reader.findParser("PanelMailItem")->getRtti();
    const Rtti* friends = reader.findParser("PanelFriendItem")->getRtti();
    EXPECT_STREQ(mail->getClsName(), friends->getClsName());
    for (const Rtti* record : {mail, friends}) {
        EXPECT_TRUE(record->isType("PanelParserTemplate"));
        EXPECT_TRUE(record->isDerived("IWindowParser"));
        // isDerived looks at the bases alone: a type does not count as derived from itself, and
        // isType is the question to ask for that.
        EXPECT_FALSE(record->isDerived("PanelParserTemplate"));
    }
    // These two belong to the card and hero button families, and the base of both is ButtonParser
    // itself, not the ButtonParserTemplate that reads the plain game buttons. A check for that
    // template would not find them.
    for (const std::string_view tag : {"ButtonCardHead", "ButtonHeroHead"})
        EXPECT_STREQ(reader.findParser(tag)->getRtti()->getBaseRtti()->getClsName(), "ButtonParser") << tag;
}

// A class registered again, as a second start-up would, is refused: the parser that layouts already use stays.
TEST_F(WindowClassesTest, ARepeatedRegistrationLeavesTheFirstParser) {
    // Taken after the fixture has already registered everything once, so the call below is the
    // second registration.
    const size_t count = reader.getClassNames().size();
    const IWindowParser* first = reader.findParser("PanelMailItem");
    addWindowClasses(reader);
    EXPECT_EQ(reader.getClassNames().size(), count);
    // The count alone can't tell a kept parser from one replaced under the same name, so the
    // address is compared too.
    EXPECT_EQ(reader.findParser("PanelMailItem"), first);
}

// A list and a button whose layouts give them only what every window has: their families must not refuse them for not
// being the control that the family reads.
TEST_F(WindowClassesTest, ClassesReadAsPlainWindowsAreMadeFromTheirLayouts) {
    // The element says List or Button, but implement_class picks the class and with it the parser.
    // SpecialTabBar is thus read by the tab bar family, and PanelTalentView by the panel family
    // although it stands on a Button, with child windows of its own inside.
    const std::unique_ptr<IWindow> root = reader.loadFromXml(R"(<Panel width="400" height="300">
        <List id="m_TabBar" implement_class="SpecialTabBar" x="12" width="320" height="100"/>
        <Button id="m_PanelTalent" implement_class="PanelTalentView" y="120" width="340" height="60">
            <Panel id="m_PanelIcon"><Picture id="m_PicIcon"/></Panel>
            <RichLabel id="m_LblName"/>
        </Button>
    </Panel>)");
    ASSERT_NE(root, nullptr);
    // The first entry spells out std::pair so that the type of the list can be deduced; the second
    // is then converted to it.
    for (const auto& [id, tag] : {std::pair{"m_TabBar", "SpecialTabBar"}, {"m_PanelTalent", "PanelTalentView"}}) {
        const IWindow* window = root->findChildById(id);
        // Fatal, since both checks below use the pointer.
        ASSERT_NE(window, nullptr) << tag;
        EXPECT_STREQ(window->getRtti()->getClsName(), tag);
        // The layout gives widths of 320 and 340, so one bound of 300 suits both. It shows that
        // the attributes shared by all windows were read, and not merely that an object of the
        // right class was made.
        EXPECT_GT(window->getSize().x, 300) << tag;
    }
}

} // namespace
} // namespace qf
