#pragma once

#include "game/cards/view/CardResMgr.h"
#include "game/cards/view/PictureAdvanced.h"
#include "protocol/records/PlayerProperty.h"

namespace qf {

class PictureLoading;

/// The portrait of a card or hero type. It is fetched only once it is drawn, so a long list costs only what shows.
/// Until it is there the layout's own piece stands in. A tap raises BUTTON_CLICKED.
class PictureCard : public PictureAdvanced {
public:
    QF_RTTI(PictureCard, PictureAdvanced);
    QF_COPIED_FROM_LAYOUT_STATE(PictureCard);

    static constexpr int kNoId = -1;
    /// Hero ids that stand for the guides of the tutorial.
    static constexpr int kGuideBoy = kGuideBoyFace;
    static constexpr int kGuideGirl = kGuideGirlFace;

    ~PictureCard() override;

    bool postAttachedFromXml() override;

    /// Each is false, and keeps what shows, when that id shows already at the plain (not high-definition) kind of
    /// its call, whatever the size and the high definition asked.
    bool setCardInfo(int typeId, GameDefine::CARD_SIZE size, bool isHd = false);
    /// `id` is a hero's type, or one of its definitions, whose portrait is its type's; or a guide's.
    bool setHeroInfo(int id, GameDefine::CARD_SIZE size, bool isHd = false);
    void setDefaultPieceInfo(std::string_view pieceId) { m_defaultPiece = pieceId; }
    /// Gives the portrait back.
    void reset();
    void showLoading(bool isLoading);

protected:
    void render(const RenderData& data) override;
    void onTouchEnd(const Vector3& point) override;
    /// A piece that is set directly is not replaced by a download.
    bool updatePieceInfo(PieceInfo* piece) override;

private:
    enum class LoadState { Unresolved, Downloading, Resolved };

    struct Portrait {
        int id = kNoId;
        CardResMgr::CARD_TYPE type = CardResMgr::CARD_TYPE::Card;
        GameDefine::CARD_SIZE size = GameDefine::CARD_SIZE::Full;
    };

    /// Records name a player's portrait by either; the two kinds of id never meet.
    static int portraitTypeOf(int heroId);
    bool setPortrait(const Portrait& portrait, CardResMgr::CARD_TYPE plainKind);
    void updateCardPiece();
    /// The empty hero portrait, which has no picture to look up.
    bool isEmptyHero() const;
    bool checkOut();
    void release();
    void onPieceLoaded(const CardResMgrEvent& event);

    Portrait m_portrait;
    LoadState m_loadState = LoadState::Unresolved;
    bool m_isCheckedOut = false;
    bool m_isAwaited = false;
    std::string m_defaultPiece;
    PictureLoading* m_PicLoading = nullptr;
};

} // namespace qf
