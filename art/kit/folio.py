"""Collects what the recipes draw, by resource path."""
from typing import NamedTuple

from .palette import INK


class Picture(NamedTuple):
    svg: str
    box: tuple
    scale: float
    trim: bool
    border: tuple
    fit: int = 0


class Folio:
    def __init__(self):
        self.pictures = {}
        self.documents = {}

    def sprite(self, path, body, reach=160, scale=2, outline=3):
        """A thing in the world. Its pivot is the origin; it is cropped to what is drawn within `reach` of that."""
        self._add(path, body, (-reach, -reach, 2 * reach, 2 * reach), scale, outline, True, None)

    def picture(self, path, body, box, scale=2, outline=3, border=None):
        """A picture of exactly `box` (x, y, width, height), with its pivot at the origin.

        `border` (left, top, right, bottom) is the rim that does not stretch, for nine-slice pictures.
        """
        self._add(path, body, box, scale, outline, False, border)

    def icon(self, path, body, box, size=100, outline=3):
        """Whatever is drawn within `box`, centred and enlarged to fill a square of `size`. The pivot is the centre."""
        self._add(path, body, box, 6 * size / box[2], outline, True, None)
        self.pictures[path] = self.pictures[path]._replace(fit=size)

    def document(self, path, content):
        """A JSON file that belongs with the pictures, such as a rig."""
        self._claim(self.documents, path, content)

    def _add(self, path, body, box, scale, outline, trim, border):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" '
               f'width="{round(box[2] * scale)}" height="{round(box[3] * scale)}" stroke="{INK}" '
               f'stroke-width="{outline}" stroke-linejoin="round" stroke-linecap="round" '
               f'font-family="Open Sans" font-weight="800">{body}</svg>')
        self._claim(self.pictures, path, Picture(svg, box, scale, trim, border))

    @staticmethod
    def _claim(table, path, value):
        if path in table:
            raise ValueError(f"{path} is drawn twice")
        table[path] = value
