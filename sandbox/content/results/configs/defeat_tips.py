"""What is advised after a defeat. Each tip has the text of its own number."""
EXPLORE, HERO, BY_HAND, CARD, DECK, PIECES = range(6)
TIPS = {1: (EXPLORE, CARD), 2: (BY_HAND, DECK), 3: (HERO, CARD), 4: (DECK, PIECES), 5: (EXPLORE, HERO)}
TEXTS = {
    1: "The right card can turn this fight. Find it, and make it strong.",
    2: "A battle is often won by the order in which the cards are played.",
    3: "Your foe was the stronger this time. Train, and come back.",
    4: "Cards that help each other beat those that are merely rare.",
    5: "A hero who lasts one round longer gives your best card time to strike.",
}


def table(name, rows):
    lines = ("".join(f"<{field}>{value}</{field}>" for field, value in row.items()) for row in rows)
    return "<root>\n" + "".join(f"<{name}>{line}</{name}>\n" for line in lines) + "</root>\n"


def files():
    yield "FailureCommonDisplayConfig.xml", table(
        "FailureCommon", (dict(Id=tip, Tip=tip, TipModule1=first, TipModule2=second) for tip, (first, second) in TIPS.items()))
    yield "MapFailureDisplayConfig.xml", table(
        "MapFailure", (dict(MapId=map_id, GateId=area, StarId=1, FailureId=tips)
                       for map_id, area, tips in ((1, 1, "1"), (1, 4, "1,2,3"), (2, 1, "2,3,4,5"))))
    yield "TianGuanFailureDisplayConfig.xml", table("TinaGuanFailure", [dict(GateId=1, FailureId="2,3,4")])
    by_level = [dict(LvId=1, FailureId="3"), dict(LvId=20, FailureId="3,4")]
    yield "ZoneFailureDisplayConfig.xml", table("ZoneFailure", by_level)
    yield "RobFailureDisplayConfig.xml", table("RobFailure", by_level)


def texts():
    return ((f"FAILURE_TIP_{tip}", text) for tip, text in TEXTS.items())
