#pragma once

#include "gui/controls/Picture.h"

namespace qf {

class RichLabel;

/// A star with a number on it, for the stars of a drawn card.
class PicShopCardStar final : public Picture {
public:
    QF_RTTI(PicShopCardStar, Picture);

    bool postAttachedFromXml() override;
    void setStar(int star);
    int getStar() const { return m_nStar; }

private:
    RichLabel* m_Label = nullptr;
    int m_nStar = 0;
};

} // namespace qf
