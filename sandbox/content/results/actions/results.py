"""The key-frame actions of the result box, written like those of the battle screen."""
from combat.actions.battle import REST, key_frame_files, pose, pulse


def unfold(way):
    return {0: pose(-0.7, rz=way, a=-1), 19: pose(0.1, rz=-0.2 * way), 30: REST}


def flare(growth, start):
    return {0: REST, start: REST, start + 5: pose(a=0.9), start + 35: pose(growth)}


ONCE = {
    "result_appear": {0: pose(a=-1), 14: REST},
    "result_crest_drop": {0: pose(1.2, a=-1), 12: pose(-0.06), 17: REST},
    "result_flash": {0: REST, 11: REST, 14: pose(0.5, a=1), 22: pose(2)},
    "result_glow_rise": {0: pose(-0.8, a=-1), 24: REST},
    "result_unroll": {0: pose(sx=-1), 12: pose(sx=0.08), 18: REST},
    "result_unfold_left": unfold(-1),
    "result_unfold_right": unfold(1),
    "result_flare": flare(0.25, 16),
    "result_word_land": {0: pose(2, a=-1), 14: pose(2, a=-1), 26: pose(-0.08, key="hit"), 32: REST},
    "result_word_ring": pulse(18, size=0.1, light=0.8),
}
ENDLESS = {
    "result_turn": {0: REST, 1500: pose(rz=6.2832)},
    "result_turn_back": {0: REST, 2200: pose(rz=-6.2832)},
}


def files():
    return key_frame_files(ONCE, ENDLESS)
