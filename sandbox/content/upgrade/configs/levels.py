"""The experience of each card level by star: what a card of the sample tables needs to pass it."""
from contentbuild.tables import xml_table

STARS, LEVELS, EXP_PER_STAR_AND_LEVEL = 5, 15, 50


def files():
    rows = (
        {"m_iLevel": level, **{f"m_iStar{star}": EXP_PER_STAR_AND_LEVEL * star * (level + 1) for star in
                               range(1, STARS + 1)}}
        for level in range(LEVELS)
    )
    yield "CardLevelUpExp.xml", xml_table(rows)


def texts():
    return []
