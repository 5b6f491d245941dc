"""What the program's windows show on the screen, read from a picture of it."""

import json
import os

import zwin
from zwin import check, wait_for

OFFICE = os.path.join(zwin.EXAMPLES, "office-building.zlv")


def message_lines(s, wid):
    """The lines of text the list of the message window shows, counted as
    bands of rows with dark pixels in the top three quarters of the
    window's inside; None while that part is no light ground, as in a
    window that is not painted."""
    image = zwin.Image.grab(s.env)
    left, top, width, height = s.geometry(wid)
    rows = [[image.rgb(x, y) for x in range(left + 4, left + width * 3 // 4)]
            for y in range(top + 2, top + height * 3 // 4)]
    pixels = [p for row in rows for p in row]
    if sum(min(p) > 200 for p in pixels) * 2 < len(pixels):
        return None
    inked = [any(max(p) < 128 for p in row) for row in rows]
    return sum(ink and not before for before, ink in zip([False] + inked, inked))


def test_message_window_shows_its_lines(s):
    path = s.project("office.zlv", OFFICE)
    lines = json.loads(s.cli("calc", path, "--data-dir", s.prog))["messages"]
    check(lines, "the example gives no messages")
    s.start(path, title=r"office\.zlv - Zilvan")
    s.key("F9")
    window = s.wait_active("メッセージ")
    wait_for("the message window to show its %d lines" % len(lines), lambda: message_lines(s, window) == len(lines))
