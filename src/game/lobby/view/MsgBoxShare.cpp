/*
 * Turns a share suggestion from the server into a queued box with a fitting message. When
 * HandlerMisc reports that the share was published, the box sends its id to the server, and it
 * closes once HandlerRole raises ROLE_SHARE_CHECK.
 */
#include "game/lobby/view/MsgBoxShare.h"

#include "base/Translate.h"
#include "game/common/model/RewardKinds.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Invitation.h"

namespace qf {
namespace {

// The meaning of subjectId depends on the kind: an id to look up a name for heroes and cards, part
// of a text key for maps (7 gives "z_map_7"), and a plain number for tournaments. An unknown kind
// gives an empty text.
std::string describe(MsgShareNotify::Kind kind, int subjectId) {
    const auto nameOf = [subjectId](ERewardItemType type) {
        return RewardKinds::getInstance()->getName(type, subjectId);
    };
    using enum MsgShareNotify::Kind;
    switch (kind) {
    case Hero: return tr("SOCIAL_SHARE_HERO", nameOf(ERewardItemType::Hero));
    case Card: return tr("SOCIAL_SHARE_CARD", nameOf(ERewardItemType::Card));
    case Map: return tr("SOCIAL_SHARE_MAP", tr(formatText("z_map_#0", subjectId)));
    case Tournament: return tr("SOCIAL_SHARE_TOUNAMENT", subjectId);
    case CardEvolution: return tr("SOCIAL_SHARE_CARDEVOLUTE", nameOf(ERewardItemType::Card));
    default: return {};
    }
}

} // namespace

bool MsgBoxShare::postAttachedFromXml() {
    // Registered for the life of the box and not just while it shows, because this event is what
    // makes it show.
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerShareEvent::SHARE_NOTIFY, &MsgBoxShare::onShareNotify);
    return SharingBox::postAttachedFromXml();
}

void MsgBoxShare::onShareNotify(const HandlerShareEvent& share) {
    // The id and the finished text are captured by value, since the event need not outlive this
    // call. They are applied only when the queued function runs, so a waiting share does not
    // replace the id of the one on display.
    showQueued(BoxType::Share,
               [this, id = share.shareId, text = describe(MsgShareNotify::Kind{share.shareKind}, share.subjectId)] {
                   m_shareId = id;
                   setMessage(text);
               });
}

void MsgBoxShare::onShow() {
    SharingBox::onShow();
    whileShown().listen(*HandlerMisc::getInstance(), HandlerMiscEvent::SHARE_PUBLISHED, &MsgBoxShare::onPublished);
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_SHARE_CHECK, &MsgBoxShare::closeModal);
}

void MsgBoxShare::onPublished() {
    MsgShareCheckReq report;
    report.shareId = m_shareId;
    IMsgMgr::getInstance()->sendMessage(report);
}

} // namespace qf
