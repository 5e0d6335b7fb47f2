#pragma once

#include "game/social/model/ChatRecords.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
class RichLabel;
struct RichLabelEvent;

/// A row of the chat window's list, for one entry. The window keeps spare rows of each kind for reuse.
class IMsgItem : public Panel {
public:
    QF_RTTI(IMsgItem, Panel);

    virtual ChatInfo::CONTENT_TYPE getContentType() const = 0;
    int32_t getChatId() const { return m_id; }

protected:
    int32_t m_id = 0;
};

/// A line that a player or the system wrote, headed by a link to its sender.
class CommonMsgItem final : public IMsgItem {
public:
    QF_RTTI(CommonMsgItem, IMsgItem);

    /// The link at the head of each line, which opens the player menu.
    static constexpr int kPlayerLinkType = 4;

    ChatInfo::CONTENT_TYPE getContentType() const override { return ChatInfo::Player; }
    bool postAttachedFromXml() override;
    /// Grows or shrinks to the text.
    void addContent(const CommonChatInfo& entry);

    /// The text of a line as the window shows it.
    static std::string lineText(const CommonChatInfo& entry, int64_t ownId);

private:
    void onLinkClicked(const RichLabelEvent& event);

    RichLabel* m_RichLabelText = nullptr;
    Vector3 m_laidOutSize;
};

/// A guild that looks for members, with a button to apply.
class LegionMsgItem final : public IMsgItem {
public:
    QF_RTTI(LegionMsgItem, IMsgItem);

    ChatInfo::CONTENT_TYPE getContentType() const override { return ChatInfo::GuildOffer; }
    bool postAttachedFromXml() override;
    void addContent(const legionChatInfo& offer);

private:
    void onBtnLegionApplication();

    Picture* m_PicFlag = nullptr;
    RichLabel* m_LblLegion = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblMemberNum = nullptr;
    RichLabel* m_LblLimitedLevel = nullptr;
    RichLabel* m_LblMsg = nullptr;
    int64_t m_guildId = 0;
    int32_t m_minLevel = 0;
};

} // namespace qf
