"""The import of wall inputs from a CSV file, in a real window: the menu
and the file dialog with the keyboard, the preview, OK, and one Ctrl+Z that
takes the whole import back. A row refused asks first whether to import
the others, and the focus comes back to the main window after both."""

import os

from zwin import check

TITLE = r"project\.zlv - Zilvan"
MODIFIED = r"project\.zlv\* - Zilvan"


def test_import_and_one_undo(s):
    path = s.start_project()     # one page, W1, Qs 50
    csv = os.path.join(s.work, "walls.csv")
    with open(csv, "w", encoding="utf-8-sig", newline="") as f:
        f.write("符号,Qs(t),壁厚 t(mm)\r\nW1,75.5,180\r\nW2,30,150\r\nW3,abc,150\r\n")
    s.menu("f", "i")             # ﾌｧｲﾙ > CSVから入力を取込
    s.wait_active("取込")
    s.key("ctrl+a")
    s.type(csv)
    s.key("Return")
    s.wait_active("CSVから入力を取込")
    s.key("Return")              # OK
    s.wait_active("Zilvan")      # 取り込めない行があります。残りの行を取り込みますか？
    s.key("Return")              # OK, the default
    s.wait_active(MODIFIED)
    s.save(path)
    pages = [(p["m_strMark"], p["m_dQs"], p["m_dThickness"]) for p in s.dump(path)["pages"]]
    check(pages == [("W1", 75.5, 180), ("W2", 30, 150)], "after the import: %r" % pages)

    s.key("ctrl+z")              # the whole import, one step
    s.save(path)
    pages = [(p["m_strMark"], p["m_dQs"], p["m_dThickness"]) for p in s.dump(path)["pages"]]
    check(pages == [("W1", 50, 150)], "after one undo: %r" % pages)
    s.wait_active(TITLE)
