#pragma once

#include "game/lobby/model/Mail.h"
#include "gui/core/Panel.h"

namespace qf {

/// An opened letter, or an invitation with its guild.
class PanelMailDetail final : public Panel {
public:
    QF_RTTI(PanelMailDetail, Panel);

    bool postAttachedFromXml() override;
    /// Null hides it.
    void setMail(const Mail* mail);

private:
    void showGuild(const InvitingGuild& guild);

    int64_t m_mailId = 0;
    int64_t m_guildId = InvitingGuild::kNoGuild;
};

} // namespace qf
