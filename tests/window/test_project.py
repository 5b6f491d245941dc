"""Page commands, settings dialogs, the unit conversion and files, in a
real window."""

import os

from zwin import check

TITLE = r"project\.zlv - Zilvan"
MODIFIED = r"project\.zlv\* - Zilvan"


def test_page_copy_with_undo(s):
    path = s.start_project()
    s.menu("e", "p")             # 編集 > ﾍﾟｰｼﾞの複写
    s.menu("e", "p")
    s.key("ctrl+z")              # the second copy goes
    s.key("Tab")                 # the mark of the copy, which is current
    s.type("W2")
    s.key("Tab")
    s.save(path)
    marks = [p["m_strMark"] for p in s.dump(path)["pages"]]
    check(marks == ["W1", "W2"], "marks %r" % marks)


def test_settings_dialogs(s):
    path = s.start_project()
    s.menu("s", "t")             # 設定 > 建物名称
    s.wait_active("建物名称の設定")
    s.key("ctrl+a")
    s.type("Tower A")
    s.key("Tab", "ctrl+a")
    s.type("2027-01-15")
    s.key("Return")
    s.wait_active(MODIFIED)
    # Two items share the letter: the first press moves to 基本条件, Enter runs it.
    s.menu("s", "b")
    s.key("Return")
    s.wait_active("基本条件")
    s.key("Down")                # r = min(r1, r2)
    s.key("Return")
    s.wait_active(MODIFIED)
    s.save(path)
    project = s.dump(path)
    got = (project["m_strBuilding"], project["m_strDate"], project["m_nRateFormula"])
    check(got == ("Tower A", "2027-01-15", 1), "building, date, formula: %r" % (got,))


def test_unit_conversion_asks_about_the_input_units(s):
    path = s.start_project()
    s.menu("e", "c")             # 編集 > 単位変換
    s.wait_active("SI単位への変換")
    s.key("Return")
    s.wait_active("Zilvan")      # 入力単位をＳＩ単位に切り替えますか？
    s.key("Return")              # はい, the default
    s.wait_active(MODIFIED)
    s.save(path)
    project = s.dump(path)
    page = project["pages"][0]
    got = (project["g_bSIUnit"], round(page["m_dQs"], 4), page["m_strConcrete"])
    check(got == (1, 490.3325, "Fc21"), "units, Qs, concrete after the conversion: %r" % (got,))

    s.menu("e", "c")
    s.wait_active("Zilvan")      # 入力単位はすでにＳＩ単位です。変換しますか？
    s.key("Return")              # いいえ, the default: no dialog
    s.wait_active(TITLE)
    s.key("ctrl+z")              # conversion and switch, one step
    s.save(path)
    project = s.dump(path)
    page = project["pages"][0]
    got = (project["g_bSIUnit"], page["m_dQs"], page["m_strConcrete"])
    check(got == (0, 50, "Fc210"), "after one undo: %r" % (got,))


def test_save_and_reopen(s):
    s.start()
    s.key("Tab")
    s.type("R1")
    s.key("Tab", "ctrl+s")
    s.wait_active("名前を付けて保存")
    path = os.path.join(s.work, "saved.zlv")
    s.key("ctrl+a")
    s.type(path)
    s.key("Return")
    s.wait_active(r"saved\.zlv - Zilvan")
    s.key("alt+F4")
    check(s.apps[-1].wait_exit() == 0, "the program ended")

    s.start(path, title=r"saved\.zlv - Zilvan")
    check(s.dump(path)["pages"][0]["m_strMark"] == "R1", "R1 saved")
    s.key("Tab")
    s.type("R2")
    s.key("Tab")
    s.wait_title(r"saved\.zlv\* - Zilvan")
    s.key("alt+F4")
    s.wait_active("Zilvan")      # 変更を保存しますか?
    s.key("alt+y")
    check(s.apps[-1].wait_exit() == 0, "the program ended")
    check(s.dump(path)["pages"][0]["m_strMark"] == "R2", "R2 saved at the end")
