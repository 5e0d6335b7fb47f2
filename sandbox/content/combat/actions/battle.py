"""The key-frame actions of the battle screen. A pose is what is added to the window, at 60 frames a second."""
import math


def pose(size=0, light=0, **channels):
    """`size` is added to both scales, and `light` to red, green and blue."""
    return {"sx": size, "sy": size, "r": light, "g": light, "b": light, **channels}


REST = pose()
HURT = dict(r=0.6, g=-0.5, b=-0.5)


def strike(reach, turn):
    """Draws back, lunges by `reach` along y, and returns."""
    return {0: REST, 10: pose(0.12, y=-0.25 * reach, rz=-turn), 16: pose(0.14, 0.3, y=reach, rz=turn, key="beaten"),
            20: pose(0.1, y=0.92 * reach, rz=turn), 34: REST}


def flinch(way):
    return {0: REST, 3: pose(-0.06, y=14 * way, rz=0.06, **HURT), 8: pose(y=8 * way, rz=-0.04, **HURT), 18: REST}


def shake(reach, count):
    """Ever weaker jolts."""
    jolts = {3 * n: pose(x=reach * (1 - n / count) * math.sin(2.4 * n), y=reach * (1 - n / count) * (-1) ** n)
             for n in range(1, count)}
    return {0: REST, **jolts, 3 * count: REST}


def floating(start, rise):
    return {0: pose(1.1, y=start, a=-1), 5: pose(-0.1, y=start), 9: pose(0.1, y=start), 36: pose(y=start - 0.6 * rise),
            48: pose(y=start - rise, a=-1)}


def sweep(way):
    """Comes in from one side, drifts, and leaves by the other."""
    return {0: pose(x=-way, a=-1), 10: pose(x=-0.04 * way), 68: pose(x=0.04 * way), 78: pose(x=way, a=-1)}


def pulse(frames, **channels):
    return {0: REST, frames // 2: pose(**channels), frames: REST}


def flare(x, y):
    return {0: REST, 8: pose(0.6, x=x / 3, y=y / 3, a=1), 40: pose(1.4, x=x, y=y)}


ONCE = {
    # Cards
    "animation_chuka": {0: REST, 16: pose(0.15, ry=math.pi), 24: pose(ry=math.pi)},
    # It takes back the depth that the flight has added.
    "animation_play": {0: REST, 8: pose(0.15, 0.2), 13: pose(-0.06, 0.6, z=-80), 22: pose(z=-80)},
    "animation_attack": strike(-90, 0.1),
    "animation_attack2": strike(90, 0.1),
    "animation_me_attackhero": strike(-170, -0.25),
    "animation_you_attackhero": strike(170, 0.25),
    "animation_beaten": flinch(1),
    "animation_beaten2": flinch(-1),
    "animation_castmagic2": {0: REST, 14: pose(0.14, 0.4), 20: pose(0.16, 0.7, key="beaten"), 32: REST},
    "animation_buff": pulse(20, size=0.08, light=0.5),
    "animation_death": {0: REST, 4: pose(0.08, 1.2), 10: pose(rz=0.08, **HURT), 20: pose(0, -0.5, rz=-0.08, key="dead"),
                        36: pose(-0.45, -0.5, rz=0.5, a=-0.3), 39: pose(-0.5, -0.5, rz=0.5, a=-1)},
    "animation_death2": {0: pose(0.3, 0.8), 10: REST},
    "animation_resurrection": {0: pose(-0.5, 1, a=-1), 24: pose(0.1, 0.6, key="hit"), 40: REST},
    "animation_callcard": {0: pose(-0.8, 1.5, a=-1), 22: pose(0.25, 0.6), 31: pose(0.3, 0.3), 36: REST},
    "animation_callcard_crack": {0: REST, 20: REST, 36: pose(a=-1)},
    "animation_jinka": {0: REST, 24: pose(-0.5, rz=0.4), 30: pose(-0.55, a=-1)},
    "animation_jinka2": {0: REST, 24: pose(-0.5, rz=-0.4), 30: pose(-0.55, a=-1)},
    "animation_yuhunshu": {0: REST, 8: pose(0.05, 0.8), 26: pose(-0.35, 0.3)},
    "animation_chuwai": {0: pose(-0.45), 12: pose(-0.3, 0.5), 36: pose(-0.9, 1, rz=3, a=-1)},
    # Numbers
    "animation_HP": {0: REST, 4: pose(0.35, 0.3, key="number"), 16: REST},
    "animation_HPRich": floating(10, 50),
    "animation_EVRich": floating(-15, 30),
    "animation_costchange": pulse(14, size=0.7),
    # Rounds
    "animation_huiheRich": {0: REST, 8: pose(-1, key="change"), 18: pose(0.4), 26: REST},
    "animation_me_huihe": {0: REST, 26: pose(rz=math.pi)},
    "animation_you_huihe": {0: REST, 26: pose(rz=-math.pi)},
    "battle_splash": {0: pose(sy=-1, a=-1), 12: REST, 150: REST, 170: pose(a=-1)},
    # The whole screen
    "animation_zhenping": shake(5, 5),
    "animation_zhenping2": shake(11, 8),
    "animation_combat_wiggle": shake(13, 16),
    # Heroes
    "animation_shanbai": pulse(16, light=1),
    "animation_tianfu": {0: REST, 8: pose(0.5, 0.6, key="trigger"), 26: REST},
    "battle_talent_name": {0: pose(x=-20, a=-1), 8: REST, 44: REST, 52: pose(x=12, a=-1)},
    "animation_you_yinxiongqishou": {0: REST, 16: pose(0.16, 0.7), 22: pose(0.18, 1), 27: REST},
    "animation_you_yinxiongqishou_01": {0: REST, 8: pose(0.1, 0.4, key="equip"), 40: pose(0.14, 0.8), 46: REST},
    "battle_equipment": {0: REST, 8: pose(0.3, a=1), 32: pose(0.4, a=1), 44: pose(0.6)},
    "battle_equipment_echo": {0: REST, 8: pose(0.3, a=0.8), 36: pose(1.8)},
    "battle_flame0": flare(-45, -50),
    "battle_flame1": flare(45, -50),
    "battle_flame2": flare(-55, 20),
    "battle_flame3": flare(55, 20),
    "battle_last_words": {0: pose(-0.6, a=-1), 8: pose(0.08), 12: REST, 100: REST, 110: pose(a=-1)},
    "animation_herolose01": {0: pose(0.1, 1.5), 12: pose(0, -0.3, rz=0.05), 40: pose(-0.04, -0.55, rz=0.05)},
    "battle_cut_in_band": {0: pose(sy=-1), 7: REST, 70: REST, 78: pose(sy=-1, a=-1)},
    "battle_cut_in_hero": sweep(420),
    "battle_cut_in_name": sweep(-420),
}
ENDLESS = {
    "animation_huihe2": pulse(140, light=-0.3, a=-0.4),
    "battle_chosen": pulse(50, size=0.05),
    "battle_hold": pulse(120, y=-4),
    "battle_hold_text": pulse(120, a=-0.5),
}


def key_frame_files(once, endless):
    for loop, actions in ((1, once), (-1, endless)):
        for name, poses in actions.items():
            frames = "".join(
                f'<frame i="{index}" ' + " ".join(f'{channel}="{value}"' for channel, value in channels.items()) + "/>\n"
                for index, channels in poses.items())
            yield f"{name}.act", f'<ActionAnimate anim_data="{name}.xml"/>\n'
            yield f"{name}.xml", f'<animation loop="{loop}">\n{frames}</animation>\n'


def files():
    return key_frame_files(ONCE, ENDLESS)
