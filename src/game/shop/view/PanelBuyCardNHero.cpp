/*
 * Fills a menu of four draws, for cards, heroes, gems and skills, and leads to the matching page
 * when one is tapped. Binding wires the four entries from two parallel tables; locks, captions,
 * arrows and badges are then worked out again whenever the screen is about to be entered. That
 * state is read from FunctionLockConfig, HandlerMall and the feature switches and goes into the
 * controls held by m_items, which Entry indexes. The count marks follow a path of their own and
 * change when HandlerMall raises SHOP_OFFSET_UPDATE.
 */
#include "game/shop/view/PanelBuyCardNHero.h"

#include "base/Translate.h"
#include "game/cards/view/PortraitButton.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using enum E_FUNCTION_ID;
using Kind = PictureActivityFlag::Kind;

constexpr Label::TEXT_ALIGN_H kCaptionAlign = Label::TEXT_ALIGN_H::Center;

FunctionLockConfig& locks() {
    return *FunctionLockConfig::getInstance();
}

void push(ScreenId screen) {
    ScreenMgr::getInstance()->pushScreen(screen);
}

ScreenBuyCardNHero* recruitScreen() {
    return ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>();
}

} // namespace

bool PanelBuyCardNHero::postAttachedFromXml() {
    IWindow* frame = bind("m_Panel1");
    frame->bindButton("m_BtnBack", [] { ScreenMgr::getInstance()->popScreen(); });
    // Row i here, row i of kClicks and value i of Entry must describe the same draw: index 2, for
    // example, is m_Btn3 with m_PicGemMark, onBtnGem and GemEntry. Reordering one without the
    // others would send taps to the wrong page.
    constexpr std::array<std::pair<const char*, const char*>, kEntries> kIds{{{"m_Btn1", "m_PicShuiCongMark"},
                                                                              {"m_Btn2", "m_PicYingXiongMark"},
                                                                              {"m_Btn3", "m_PicGemMark"},
                                                                              {"m_Btn4", "m_PicSkillsMark"}}};
    constexpr std::array<void (PanelBuyCardNHero::*)(), kEntries> kClicks{
        &PanelBuyCardNHero::onBtnCard, &PanelBuyCardNHero::onBtnHero, &PanelBuyCardNHero::onBtnGem,
        &PanelBuyCardNHero::onBtnSkillDraw};
    for (size_t i = 0; i < kEntries; ++i) {
        IWindow* entry = frame->bind(kIds[i].first);
        Item& item = m_items[i];
        // The member pointer is captured by value, because the loop index and the local table are
        // gone by the time of a tap.
        item.button = entry->bindButton("m_Button", [this, click = kClicks[i]] { (this->*click)(); });
        item.caption = entry->bind<Label>("m_LblDesc");
        item.mark = entry->bind<PictureMarking>(kIds[i].second);
        item.mark->setVisible(false);
    }
    m_Sprite0 = frame->bind<Sprite>("m_Sprite0");
    m_Sprite1 = frame->bind<Sprite>("m_Sprite1");
    m_PicTowerAddition = frame->bind<Picture>("m_Btn1/m_PicTowerAddition");
    m_PicCardActivity = frame->bind<PictureActivityFlag>("m_Btn1/m_Picture1");
    m_PicHeroActivity = frame->bind<PictureActivityFlag>("m_Btn2/m_Picture1");
    HandlerMall::getInstance()->registerEvent(HandlerMallEvent::SHOP_OFFSET_UPDATE, this,
                                              &PanelBuyCardNHero::onShopOffsetUpdate);
    updateGemState();
    return true;
}

// The lock's reason doubles as the test, an empty string meaning unlocked. An entry that is
// unlocked but switched off is therefore disabled while its caption still shows the hint.
void PanelBuyCardNHero::setEntry(Entry entry, E_FUNCTION_ID function, bool isSwitchedOn, std::string_view hintKey) {
    const std::string reason = locks().checkFunctionLock(function);
    Item& item = m_items[entry];
    item.button->setEnabled(reason.empty() && isSwitchedOn);
    item.caption->setText(reason.empty() ? tr(hintKey) : reason);
    item.caption->setTextAlignH(kCaptionAlign);
}

// The arrow's handle and action id stay in the Item, so that an arrow started here can be taken
// away later, by a call with isNew false or by a tap handler.
void PanelBuyCardNHero::pointAt(Entry entry, E_FUNCTION_ID function, bool isNew) {
    Item& item = m_items[entry];
    if (!isNew)
        return FunctionLockConfig::removeArrow(item.arrow, item.arrowAction);
    locks().playArrow(function, item.arrow, item.arrowAction, *item.button);
}

void PanelBuyCardNHero::onPreEnterScreen() {
    const HandlerMall& mall = *HandlerMall::getInstance();
    setEntry(CardEntry, CardTemple, mall.isCardRecruitOpen(), "sui cong zhao mu xu yao xiao hao Coins");
    setEntry(HeroEntry, HeroRecruit, mall.isHeroRecruitOpen(), "ying xiong zhao mu xu yao xiao hao Honor");
    pointAt(HeroEntry, HeroRecruit, locks().isFirstUnlock(HeroRecruit));
    m_Sprite0->start(Sprite::kForever);
    m_Sprite1->start(Sprite::kForever);

    const bool isTowerNotice = PortraitButton::towerHooks.isAnnounced();
    m_PicTowerAddition->setVisible(isTowerNotice);
    const auto activity = PictureActivityFlag::shop().getActivity();
    // Read back from the button, so the setEntry call for the card must come first; the value then
    // covers both the lock and the recruit switch.
    const bool isCardOpen = m_items[CardEntry].button->isEnabled();
    // The tower notice and the activity flag exclude each other on the card entry: while the
    // notice is announced, the flag gets Kind::None even if the draw is open.
    m_PicCardActivity->setupUi(!isTowerNotice && isCardOpen ? Kind::First : Kind::None, activity);
    m_PicHeroActivity->setupUi(locks().isOpen(HeroRecruit) ? Kind::Second : Kind::None, activity);

    updateGemState();
    const bool isSkillOn = isFeatureOn(Feature::Skill);
    setEntry(SkillEntry, SkillDraw, isSkillOn, "SKILLS_DRAW_DESC");
    pointAt(SkillEntry, SkillDraw, locks().isFirstUnlock(SkillDraw) && isSkillOn);
    HandlerMall::requestShopOff();
}

// Both sprites were started with kForever, so they need an explicit stop here.
void PanelBuyCardNHero::onPostExitScreen() {
    m_Sprite0->stop();
    m_Sprite1->stop();
}

// Runs once at binding and again before each entry to the screen, so the gem entry has its lock
// and caption even before the first visit.
void PanelBuyCardNHero::updateGemState() {
    setEntry(GemEntry, GemDraw, isFeatureOn(Feature::Gem), "GEM_DRAW_DESC");
    pointAt(GemEntry, GemDraw, locks().isFirstUnlock(GemDraw));
}

// Only the skill draw takes its count from the handler; the other three marks are set to zero.
void PanelBuyCardNHero::onShopOffsetUpdate() {
    for (const Entry entry : {CardEntry, HeroEntry, GemEntry})
        m_items[entry].mark->setCount(0);
    m_items[SkillEntry].mark->setCount(HandlerMall::getInstance()->getShopOffSkillViewCount());
}

// The card page is a panel of the recruit screen itself, so it is switched to in place, while the
// other three draws push a screen of their own. The tutorial is triggered last, once the page has
// been switched and the arrow removed.
void PanelBuyCardNHero::onBtnCard() {
    locks().setFunctionOpen(CardTemple);
    if (ScreenBuyCardNHero* screen = recruitScreen())
        screen->showPanel(ScreenBuyCardNHero::PANEL::PANEL_CARD);
    FunctionLockConfig::removeArrow(m_items[CardEntry].arrow, m_items[CardEntry].arrowAction);
    triggerTutorial("temple_card_enter");
}

void PanelBuyCardNHero::onBtnHero() {
    locks().setFunctionOpen(HeroRecruit);
    push(ScreenId::HeroBuyResult);
    FunctionLockConfig::removeArrow(m_items[HeroEntry].arrow, m_items[HeroEntry].arrowAction);
}

void PanelBuyCardNHero::onBtnGem() {
    locks().setFunctionOpen(GemDraw);
    push(ScreenId::GemDrawSelect);
}

void PanelBuyCardNHero::onBtnSkillDraw() {
    locks().setFunctionOpen(SkillDraw);
    push(ScreenId::SkillDrawSelect);
    FunctionLockConfig::removeArrow(m_items[SkillEntry].arrow, m_items[SkillEntry].arrowAction);
}

} // namespace qf
