#pragma once

#include <functional>
#include <string>
#include <string_view>

// The rich text that chat lines carry between players. A line comes from another player's client, so nothing in it is
// trusted: it is rebuilt from what the chat itself can write, and everything else stays plain text.

namespace qf::ChatMarkup {

/// The emoticons of the picker, by their picture: "chat_emot_0" to "chat_emot_59".
inline constexpr int kEmoticonCount = 60;
std::string emoticonPiece(int index);
bool isEmoticon(std::string_view pieceId);
/// How large an emoticon stands in a line.
inline constexpr float kEmoticonScale = 0.5f;

/// The link kinds that a player may share: a card, a hero, a gem, a stronghold.
bool isSharedLinkType(int type);
/// A link's colour, if it is one that a shared link may have.
bool isLinkColor(std::string_view colorStyle);

/// Each run of typed text and each link's name is passed through `maskWords` (the forbidden-word filter), then
/// escaped. Emoticons of the picker and shared links with numeric ids are kept, rebuilt from their parts; any other
/// element, and any text that does not parse, is shown as the plain text it holds.
std::string sanitize(std::string_view markup, const std::function<std::string(std::string_view)>& maskWords = {});

} // namespace qf::ChatMarkup
