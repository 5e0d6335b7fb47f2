#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// The speakers of the tutorials' dialogs.
class PortraitConfig : public ConfigTable<PortraitConfig> {
public:
    QF_RTTI(PortraitConfig, IBaseConfig);

    /// Any other number is a speaker without a picture.
    enum class Type : int32_t { Ignored, Piece, Card, Hero };

    struct PORTRAIT_INFO_tag {
        int id = 0;
        Type type = Type::Ignored;
        std::string pieceName; ///< For Piece.
        int pieceId = 0;       ///< For Card and Hero.
        std::string name;      ///< Translated.
        bool right = false;    ///< The picture faces right, so it is mirrored on the right side.
    };

    bool initialize() override;

    const PORTRAIT_INFO_tag* findPortraitInfo(int id) const { return findRow(m_portraits, id); }

private:
    std::map<int, PORTRAIT_INFO_tag> m_portraits;
};

} // namespace qf
