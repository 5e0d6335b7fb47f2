/*
 * Words price questions in diamonds and sells one more ruins challenge. askToBuyChallenge first
 * reads today's purchase record and stops with a notice where none can be sold. Otherwise it
 * passes the text from priceQuestion to askPrice, whose yes leads on to the payment, and the
 * payment in turn to the purchase request.
 */
#include "game/gods/view/GodsPrompts.h"

#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/gods/model/HandlerPvpGods.h"

namespace qf {

// `what` is a translation key, since it is translated here; price, ordinal and limit go in as they
// are.
std::string priceQuestion(std::string_view what, int64_t price, int32_t ordinal, int32_t limit) {
    return trMarkup("nin #0, xu yao zhi fu #1 jing zuan, shi fou gou mai?( jin tian di #2/#3 ci gou mai )", tr(what),
                    price, ordinal, limit);
}

void askPrice(std::string text, const Callback<>& onYes) {
    confirm(std::move(text), onYes, {.closeButton = true});
}

void askToBuyChallenge(const PvpGodsValues& config) {
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    const NORMAL_BUY_COUNT_tag* record =
        HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsChallenge);
    // Without a record the number bought today is unknown, so nothing is offered.
    if (!record)
        return notice("PVP_GODS_BUY_UNAVAILABLE");
    const int32_t bought = record->count;
    if (bought >= config.ChallengeBuyPerDay)
        return notice("PVP_GODS_CHALLAGE_COUNT_MAX_#0", config.ChallengeBuyPerDay);
    const int64_t cost = gods.getBuyChallageCost();
    // The question names the purchase about to be made, hence the one added: with 2 bought and a
    // limit of 5 it speaks of 3/5.
    askPrice(priceQuestion("PVP_GODS_BUY_CHALLAGE_TITEL", cost, bought + 1, config.ChallengeBuyPerDay),
             {&gods, [] {
                  // The price of the yes: a purchase elsewhere while the box was open may have moved it.
                  HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
                  const int64_t cost = gods.getBuyChallageCost();
                  pay(money_type::Cash, cost,
                      {&gods, [] { HandlerPvpGods::getInstance()->requestBuyChallengeInfo(1); }},
                      {.question = trMarkup("PVP_GODS_BUY_COST", cost, tr("PVP_GODS_BUY_COST_TYPE_CASH"),
                                            tr("PVP_GODS_CHALLAGE_BUY_ONE_COUNT"))});
              }});
}

} // namespace qf
