#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/social/view/ChatMsgItems.h"
#include "gui/actions/ActionEvent.h"

#include <map>
#include <memory>
#include <vector>

namespace qf {

class EditBox;
class List;
class PictureMarking;
class TabBar;
class TabButton;
class ToggleButton;
struct HandlerChatEvent;
struct PanelChatEmoticonEvent;

/// The chat: one tab a channel, newest line at the top. It slides in from the screen's side over whatever shows, and
/// other screens share cards, heroes, gems and strongholds into its input line.
class MsgBoxChat final : public MsgBox<MsgBoxChat> {
public:
    QF_RTTI(MsgBoxChat, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/chat.ui";

    static constexpr int kMaxInputChars = 100;
    static constexpr size_t kMaxListItems = 100;
    static constexpr float kSlideSeconds = 0.3f;
    /// How much of the box stays in sight while it slides out.
    static constexpr float kSlideOutRest = 120;
    /// How much of the input line a whisper's "To ..." may take.
    static constexpr float kMostPrefixShare = 0.5f;

    bool postAttachedFromXml() override;
    bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND) override;
    void onGameReset() override;

    /// Opens the box at the point's height and slides it in to the point from its left, as far as the box then stays
    /// on the screen. Nothing while it shows.
    void showByAction(const Vector3& point);
    /// Slides it out and closes it; false if it was not showing.
    bool closeByAction();
    /// Shows that channel, with no whisper target.
    void selectTab(int32_t channel);
    /// Shows the whisper tab, addressed to the player.
    void onWhisperPlayer(const std::string& name);

    /// Puts a link into the input line. `extraSkills` are the card's two further skills, or null.
    void addCardLink(int32_t defId, const std::string& name, const std::string& colorStyle,
                     const std::array<int32_t, 2>* extraSkills, int32_t usage);
    void addHeroLink(int32_t defId, const std::string& name);
    void addGemLink(int32_t defId, const std::string& name, const std::string& colorStyle);
    void addHoldLink(int32_t holdId, const std::string& text, const std::string& colorStyle, int32_t value);

    /// Sends the input line, or refuses it.
    void commitTextWithXml();
    void commitText(const std::string& text);
    /// A development aid, outside production only: true if it took the line.
    static bool commitClientGmCommand(const std::string& text, int32_t channel, const std::string& target);

    void updateUi();
    int32_t getCurrentChannel() const;
    const std::string& getWhisperTarget() const { return m_whisperTarget; }
    bool canSend() const { return m_canSend; }

private:
    void onShow() override;

    void updateChatState();
    void updateChannelInfo();
    void updateChannelTip(bool show);
    void addChatItemInfo(int32_t chatId);
    bool isListed(int32_t chatId) const;
    void addChatItemContent(const ChatInfo& entry);
    std::unique_ptr<IMsgItem> getMsgItem(ChatInfo::CONTENT_TYPE type);
    void addMsgItemPool(size_t keep);
    void updateCd();
    void updateEnter();
    void resetInput();
    void addLink(int type, const std::string& id, const std::string& text, const std::string& colorStyle,
                 const std::string& extra);

    void onBarClicked();
    void onChatInfoUpdate(const HandlerChatEvent& event);
    void onBtnShowEmoticonsClicked();
    void onBtnSelectEmoticon(const PanelChatEmoticonEvent& event);
    void onPauseChecked();
    void onBtnSettingClicked();
    void onSlideOutStopped();

    std::string m_whisperTarget;
    int64_t m_lastSendTime = 0;
    bool m_canSend = true;

    RichLabel* m_LblLimitTime = nullptr;
    RichLabel* m_MsgTip = nullptr;
    CommonMsgItem* m_CommonMsgItem = nullptr;
    LegionMsgItem* m_LegionMsgItem = nullptr;
    List* m_List = nullptr;
    EditBox* m_EditBoxTo = nullptr;
    EditBox* m_EditBox = nullptr;
    PictureMarking* m_PicMsgNum = nullptr;
    Button* m_BtnEnter = nullptr;
    Button* m_BtnEmot = nullptr;
    TabBar* m_TabBar = nullptr;
    ToggleButton* m_TlePause = nullptr;
    TabButton* m_TabBtnWhisper = nullptr;
    TabButton* m_TabBtnLegion = nullptr;

    ActionId m_blinkActionId = kNoAction;
    ActionId m_slideInAction = kNoAction;
    ActionId m_slideOutAction = kNoAction;
    std::map<ChatInfo::CONTENT_TYPE, std::vector<std::unique_ptr<IMsgItem>>> m_itemPool;
    Vector3 m_inputPosition;
    Vector3 m_inputSize; /// The handler's news, for as long as the window lives.
    Subscriptions m_events{*this};
};

} // namespace qf
