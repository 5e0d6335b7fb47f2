"""What can be collected as pieces. The sandbox's answers (Pieces.cpp) use the same numbers."""
from contentbuild.tables import xml_table

CARD_TYPES, HERO_TYPES, ARTIFACT_TYPES = range(1, 33), range(1, 9), range(201, 207)


def files():
    yield "CardPieces.xml", xml_table((dict(CardId=id * 100, PlunderOdds=30, ExchangeNum=30) for id in CARD_TYPES), "CardPiece")
    yield "HeroPieces.xml", xml_table((dict(CardId=id * 100 + 1, ExchangeNum=80) for id in HERO_TYPES), "CardPiece")
    yield "ArtifactPieces.xml", xml_table((dict(PieceId=id * 100 + 1, ExchangeNum=20) for id in ARTIFACT_TYPES), "Piece")


def texts():
    return ()
