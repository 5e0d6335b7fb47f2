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


# What a window with a template keeps over the template's root in any case.
KEPT_OVER_TEMPLATE = {"id", "x", "y", "z", "template", "implement_class", "scale", "action_id", "over_template"}


def writes_over_template(window):
    """Whether a window with a template writes anything of its own, which is then to go over the template's."""
    return "template" in window.attrib and (
        any(name not in KEPT_OVER_TEMPLATE for name in window.attrib)
        or any(isinstance(child.tag, str) and is_property(child.tag) and child.tag not in KEPT_OVER_TEMPLATE
               for child in window))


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


SCROLLS_ACROSS, SCROLLS_DOWN = 1, 2
SIGN_OF_MORE_SUFFIX = "More"


def lay_sign_of_more(parent, window, attributes, sign_attributes, name):
    """Lays a sign over the bottom edge of a list that scrolls down, or over the right side of a strip that scrolls
    across and not down, as a window of its own just after it, which the rows that run on pass under. A list that its
    parent's row or column places, or that the layout gives no place of its own, has no edge known here."""
    state = int(attributes.get("scroll_state", 0))
    placed = all(name in attributes for name in ("width", "height"))
    # A list scaled about its corner takes its sign with it; one scaled about another point has its edge elsewhere.
    scaled = "scale" in attributes
    if scaled and attributes.get("anchor_point", "").split()[:2] != ["0", "0"]:
        return
    down = state & SCROLLS_DOWN and not state & SCROLLS_ACROSS
    # A sign shaped for a bottom edge, as tall as it is and as wide as its list, does not stand on a side.
    across = state & SCROLLS_ACROSS and not state & SCROLLS_DOWN and "width" in sign_attributes
    if not placed or "window_layout" in parent.attrib or not (down or across):
        return
    scale_x, scale_y = (float(value) for value in attributes["scale"].split()[:2]) if scaled else (1, 1)
    x, y = attributes.get("x", "0"), attributes.get("y", "0")
    if across:
        sign_width = float(sign_attributes.get("width", 0))
        x = f"{float(x) + (float(attributes['width']) - sign_width) * scale_x:g}"
        size = {"height": attributes["height"]}
    else:
        sign_height = float(sign_attributes.get("height", 0))
        y = f"{float(y) + (float(attributes['height']) - sign_height) * scale_y:g}"
        size = {"width": attributes["width"]}
    # Named after its list, so that a box whose code sizes the list can move the sign with the list's edge; the list
    # shows it only while its rows run on.
    sign_id = f"{attributes.get('id', name)}{SIGN_OF_MORE_SUFFIX}"
    sign = Xml.Element("Picture", id=sign_id, look=attributes["sign_of_more"], x=x, y=y, **size)
    if scaled:
        sign.attrib |= {"scale": attributes["scale"], "anchor_point": attributes["anchor_point"]}
    sign.tail = window.tail
    parent.insert(list(parent).index(window) + 1, sign)
    return sign_id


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
        parents = {child: parent for parent in root.iter() for child in parent}
        lists = [element for element in root.iter() if "sign_of_more" in self.resolve(element.attrib)]
        for number, window in enumerate(lists):
            attributes = self.resolve(window.attrib)
            # An empty sign is none, for a list whose rows never run on past it.
            sign_id = None
            if window in parents and attributes["sign_of_more"]:
                sign_id = lay_sign_of_more(parents[window], window, attributes,
                                           self.resolve({"look": attributes["sign_of_more"]}),
                                           f"m_UnnamedList{number}")
            del attributes["sign_of_more"]
            if sign_id:
                attributes["sign_of_more"] = sign_id
            window.attrib = attributes
        windows = [element for element in root.iter() if isinstance(element.tag, str) and element.tag[0].isupper()]
        short = [window for window in windows if any(map(is_property, window.attrib))]
        for window in short:
            # The attributes stay as well, because some classes, such as Particle, read attributes of their own.
            window.attrib = self.resolve(window.attrib)
            written = {identity(child) for child in window}
            properties = [to_property(name, value) for name, value in window.items() if is_property(name)]
            window[:0] = [element for element in properties if identity(element) not in written]
        over = [window for window in windows if writes_over_template(window)]
        for window in over:
            window.insert(0, Xml.Element("over_template", value="1"))
        return Xml.tostring(root, encoding="utf-8") if short or dialogs or over or lists else source
