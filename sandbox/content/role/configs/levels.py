"""The player's levels. sandbox/server/SandboxPlayer.cpp follows the same rules."""

LEVELS = range(1, 101)


def table(row_name, rows):
    lines = (f"    <{row_name}>{''.join(f'<{k}>{v}</{k}>' for k, v in row.items())}</{row_name}>\n" for row in rows)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<root>\n{"".join(lines)}</root>\n'


def level(lv):
    return dict(lv=lv, exp=100 * lv, hp=900 + 100 * lv, cost=15 + 5 * lv, maxGroup=min(1 + lv // 10, 5), energ=20,
                maxCardSlot=min(3 + lv // 3, 10), maxRuneSlot=1)


def files():
    yield "PlayerParam.xml", table("LvParam", map(level, LEVELS))
    yield "FriendLvlCountDef.xml", table("Data", (dict(m_iID=lv, m_iFriendCount=10 + lv // 2) for lv in LEVELS))


def texts():
    return []
