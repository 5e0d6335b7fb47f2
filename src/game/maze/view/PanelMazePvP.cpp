/*
 * Shows the player's hero beside a rival's for five seconds, then hides the panel and, after a
 * challenge, asks for the fight. postAttachedFromXml() binds the controls of both sides and must
 * have run before show() fills them and starts the delay that ends in onTimeUp().
 */
#include "game/maze/view/PanelMazePvP.h"

#include "game/cards/view/ButtonHeros.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/controls/RichLabel.h"

namespace qf {

namespace {

constexpr float kShowSeconds = 5;

} // namespace

bool PanelMazePvP::postAttachedFromXml() {
    m_own = {bind<ButtonHero>("m_Panel1/m_BtnHero"), bind<RichLabel>("m_Panel1/m_Picture2/m_RichLabel")};
    m_rival = {bind<ButtonHero>("m_Panel2/m_BtnHero"), bind<RichLabel>("m_Panel2/m_Picture2/m_RichLabel")};
    return true;
}

void PanelMazePvP::Side::show(int32_t heroDefId, int32_t level, std::string_view playerName) const {
    // If the id gives no hero data, the button keeps what it showed before; the name is set in
    // either case.
    if (HeroData data; data.initWithHeroDefId(heroDefId, level))
        hero->setHeroData(data, GameDefine::CARD_SIZE::Full, HeroDisplay::Usual);
    name->setText(StringUtilEx::formatSystemFont(playerName));
}

void PanelMazePvP::show(EMazeChangeFlag flag, const ChallengeUserRankInfo& rival) {
    m_changeFlag = flag;
    setVisible(true);
    const HandlerRole& player = *HandlerRole::getInstance();
    const SC_HEROINFO_EX* own = player.getHeroInfoByIndex(0);
    m_own.show(own ? own->heroDefId : 0, player.getLevel(), player.getName());
    m_rival.show(rival.heroDefId, rival.level, MonsterNameConfig::getInstance()->getMonsterName(rival.name.str()));
    act::run(act::sequence(act::delay(kShowSeconds), act::call(this, &PanelMazePvP::onTimeUp)));
}

void PanelMazePvP::onTimeUp() {
    close();
    // The flag is read and cleared in one step. If show() ran twice, the second delay finds None
    // and sends no second request.
    if (std::exchange(m_changeFlag, EMazeChangeFlag::None) != EMazeChangeFlag::Challenge)
        return;
    HandlerCombat::getInstance()->requestMazeFight(/*withRival=*/true);
}

} // namespace qf
