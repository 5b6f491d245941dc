"""The wall list window in a real window: opened from the menu with the
keyboard, sorted by a click on a header, filtered, Enter showing the page,
and the list following an edit and its undo; read through its Ctrl+C."""

import os
import re

from zwin import REPO, Failure, Image, check, wait_for

OFFICE = os.path.join(REPO, "data", "examples", "office-building.zlv")
TITLE = r"project\.zlv - Zilvan"
MODIFIED = r"project\.zlv\* - Zilvan"
LIST = "壁一覧"


def copied_rows(s):
    """The wall list's rows as Ctrl+A, Ctrl+C copy them: No., mark and
    verdict of each."""
    s.activate(LIST)
    lines = s.copy("ctrl+a", "ctrl+c").rstrip("\n").split("\n")
    check(lines[0].startswith("No.\t符号\t") and lines[0].split("\t")[9] == "判定", "the header line: %r" % lines[0])
    return [tuple(line.split("\t")[i] for i in (0, 1, 9)) for line in lines[1:]]


def header_of_first_column(s):
    """A point in the header of column No.: right above the first row,
    which is selected (the highlight colour) when the list opens."""
    wid = s.activate(LIST)
    left, top, width, height = s.geometry(wid)
    image = Image.grab(s.env)
    x = left + 30
    for y in range(top, top + height):
        r, g, b = image.rgb(x, y)
        if b > r + 40 and all(image.rgb(x + dx, y) == (r, g, b) for dx in range(1, 30)):
            return x, y - 8
    raise Failure("no selected row in the wall list")


def test_wall_list_sorts_filters_jumps_and_follows_an_undo(s):
    path = s.project("project.zlv", source=OFFICE)
    s.start(path, title=TITLE)
    s.key("F9")                  # every wall calculated: the messages open
    s.wait_active("メッセージ")
    s.activate_main()
    s.menu("v", "l")             # 表示 > 壁一覧
    s.wait_active(LIST)
    marks = ["W1 5F", "W1 4F", "W1 3F", "W1 2F", "W1 1F", "W2 1F"]
    verdicts = ["OK"] * 5 + ["適用範囲外"]
    in_order = [(str(i + 1), m, v) for i, (m, v) in enumerate(zip(marks, verdicts))]
    got = copied_rows(s)
    check(got == in_order, "the pages in order: %r" % got)

    # Two clicks, the second some pixels away, or it would be a double click.
    x, y = header_of_first_column(s)
    s.click(x, y)                # No., ascending
    check(copied_rows(s) == in_order, "sorted by No.")
    s.click(x + 12, y)           # descending
    got = copied_rows(s)
    check(got == in_order[::-1], "sorted by No. descending: %r" % got)

    s.key("alt+f", "Down", "Down", "Down")   # 表示: 適用範囲外 (W2 1F, r2 < 0.6)
    s.key("Tab")                 # back to the list
    got = copied_rows(s)
    check(got == [in_order[5]], "適用範囲外 only: %r" % got)
    s.key("Home", "Return")      # shows page 6
    s.activate_main()
    s.key("Tab")                 # its mark
    s.type("W2 RF")
    s.key("Tab")
    s.wait_title(MODIFIED)
    s.save(path)
    got = [p["m_strMark"] for p in s.dump(path)["pages"]]
    check(got == marks[:5] + ["W2 RF"], "the page Enter showed was edited: %r" % got)

    # The list follows: changed since it was calculated, the page leaves
    # 適用範囲外 and shows "-" among all pages.
    s.activate(LIST)
    s.key("alt+f", "Up", "Up", "Up", "Tab")   # すべて
    got = copied_rows(s)
    check(got[0] == ("6", "W2 RF", "-"), "the edited page: %r" % (got[0],))
    s.activate_main()
    s.key("ctrl+z")              # takes the new mark back
    s.wait_title(MODIFIED)
    got = copied_rows(s)
    check(got == in_order[::-1], "after the undo, as before the edit: %r" % got)
