"""Expands the short forms of a layout, looks and properties written as attributes, into what the game reads."""
import re
import xml.etree.ElementTree as Xml

from .common import ContentError, Names

WINDOW_ATTRIBUTES = {"id", "x", "y", "z", "width", "height", "style", "implement_class", "template", "window_state"}
DYNAMIC_ATTRIBUTES = {"bind_view", "bind_view_parent", "play_sound"}
VECTOR = re.compile(r"-?[\d.]+( +-?[\d.]+){1,3}")


def is_property(name):
    return name[0].islower() and name not in WINDOW_ATTRIBUTES


def to_property(name, value):
    if name in DYNAMIC_ATTRIBUTES:
        return Xml.Element("dynamic_attr", key=name, type="string", value=value)
    return Xml.Element(name, dict(zip("xyzw", value.split())) if VECTOR.fullmatch(value) else {"value": value})


# What a window built from a template writes of its own: the rest, its size, state, style, anchor and the other
# properties of the template's root, is the template's, whatever the window says. Besides its id, its place and its
# scale, a window keeps only entries of its attribute set that the root does not write, and a particle its start.
TEMPLATED_ATTRIBUTES = {"id", "x", "y", "z", "template", "implement_class"}
TEMPLATED_PROPERTIES = {"scale", "dynamic_attr", "autoPlay"}


def check_templated(window):
    """Refuses what a window built from a template writes that its template would take over."""
    if "template" not in window.attrib:
        return
    kept = TEMPLATED_ATTRIBUTES | TEMPLATED_PROPERTIES | DYNAMIC_ATTRIBUTES
    written = [name for name in window.attrib if name not in kept]
    written += [child.tag for child in window if isinstance(child.tag, str) and child.tag not in kept]
    if written:
        raise ContentError(f"the window '{window.get('id', window.tag)}' is built from {window.get('template')}, "
                           f"which gives it its {', '.join(dict.fromkeys(written))}: write only its id, place and "
                           "scale")


def identity(element):
    return element.tag, element.get("key")


def furnish_dialog(window, attributes):
    """Gives a dialog of any size its title ribbon and its close button, and takes their attributes away."""
    title, close = attributes.pop("dialog_title", None), attributes.pop("dialog_close", None)
    width = float(attributes.get("width", 0))
    if title is not None:
        ribbon = min(440, width - 130)
        Xml.SubElement(window, "RichLabel", id=attributes.pop("dialog_title_id", "m_LblTitle"), look="title untouchable",
                       x=f"{(width - ribbon) / 2:g}", y="-18", width=f"{ribbon:g}", text=title)
    if close:
        Xml.SubElement(window, "Button", id=close, look="button_close", x=f"{width - 46:g}", y="-2")


class Looks:
    def __init__(self):
        self.looks = Names()

    def add(self, path):
        try:
            for look in Xml.parse(path).getroot():
                self.looks.define(look.tag, look.attrib, path)
        except Xml.ParseError as error:
            raise ContentError(f"{path}: {error}") from None

    def resolve(self, attributes, inside=()):
        """The attributes, over those of the looks that they name."""
        merged = {}
        for name in attributes.get("look", "").split():
            if name not in self.looks or name in inside:
                raise ContentError(f"the look '{name}' is unknown, or made of itself")
            merged |= self.resolve(self.looks[name], (*inside, name))
        return merged | {name: value for name, value in attributes.items() if name != "look"}

    def expand(self, path):
        source = path.read_bytes()
        try:
            root = Xml.fromstring(source, Xml.XMLParser(target=Xml.TreeBuilder(insert_comments=True)))
        except Xml.ParseError:
            return source  # the game reports it
        dialogs = [element for element in root.iter() if "dialog_close" in self.resolve(element.attrib)]
        for dialog in dialogs:
            dialog.attrib = self.resolve(dialog.attrib)
            furnish_dialog(dialog, dialog.attrib)
        windows = [element for element in root.iter() if isinstance(element.tag, str) and element.tag[0].isupper()]
        short = [window for window in windows if any(map(is_property, window.attrib))]
        for window in short:
            # The attributes stay as well, because some classes, such as Particle, read attributes of their own.
            window.attrib = self.resolve(window.attrib)
            written = {identity(child) for child in window}
            properties = [to_property(name, value) for name, value in window.items() if is_property(name)]
            window[:0] = [element for element in properties if identity(element) not in written]
        for window in windows:
            check_templated(window)
        return Xml.tostring(root, encoding="utf-8") if short or dialogs else source
