"""Editing cells with the keyboard and the mouse of a real window."""

from zwin import check

MARK, WALL_BAR_MATERIAL, THICKNESS, HOOP_PITCH_1 = 0, 2, 4, 24
TITLE = r"project\.zlv - Zilvan"
MODIFIED = r"project\.zlv\* - Zilvan"


def test_shift_tab_opens_the_previous_cell(s):
    # X11 sends Shift+Tab as Backtab with Shift.
    path = s.start_project()
    s.key(*["Tab"] * 6)          # the mark ... L
    s.key("shift+Tab")           # back to the thickness
    s.type("333")
    s.key("Tab")
    s.wait_title(MODIFIED)
    s.save(path)
    s.wait_title(TITLE)
    page = s.dump(path)["pages"][0]
    check(page["m_dThickness"] == 333, "thickness %r" % page["m_dThickness"])
    check(page["m_dLength"] == 7000, "L %r" % page["m_dLength"])


def test_click_type_and_arrows_in_real_and_integer_cells(s):
    path = s.start_project()
    s.click(*s.cell_centre(path, THICKNESS))
    s.type("160")
    s.key("Down")                # L, under the thickness's first column
    s.type("7100")
    s.key("Down")                # L'
    s.type("6600")
    s.key("Up", "Up")            # L, then the thickness: stores L' and L again
    s.key("Escape")
    s.click(*s.cell_centre(path, HOOP_PITCH_1))
    s.type("150")
    s.key("Return")              # goes on to the second pitch
    s.type("125")
    s.key("Escape")              # not stored
    s.save(path)
    page = s.dump(path)["pages"][0]
    got = (page["m_dThickness"], page["m_dLength"], page["m_dClearLength"], page["m_nHoopPitch"])
    check(got == (160, 7100, 6600, [150, 100]), "thickness, L, L', pitches: %r" % (got,))


def test_typing_into_a_list_chooses_the_equal_name_as_one_step(s):
    path = s.start_project()
    cell = s.cell_centre(path, WALL_BAR_MATERIAL)

    def material():
        s.save(path)
        return s.dump(path)["pages"][0]["m_strWallBarMaterial"]

    s.click(*cell)
    s.type("SD345")
    s.key("Tab")
    s.click(*cell)
    s.type("SD295")              # SD295A on the way, then SD295 itself
    s.key("Tab")
    got = material()
    check(got == "SD295", "typed SD295: %r" % got)
    s.click(*cell)
    s.key("Down", "Down", "Escape")
    check(material() == "SD295", "Escape puts the name back")
    s.key("ctrl+z")              # the browsing left no step: this takes back SD295
    check(material() == "SD345", "one undo: the typed SD295 goes")
    s.key("ctrl+z")              # and the whole of "SD345" was one step too
    check(material() == "SD295", "two undos: back to the example's name")


def test_wall_reinforcement_dialog(s):
    path = s.start_project()
    s.key(*["Tab"] * 12)         # id 11: the dialog opens
    s.wait_active("壁配筋設定")
    s.type("D13")                # 壁筋１
    s.key("Tab")
    s.type("D10")                # 壁筋２
    s.key("Tab", "Down")         # 配筋ﾀｲﾌﾟ: (D) to (T)
    s.key("Tab")
    s.type("150")                # ﾋﾟｯﾁ
    s.key("Return")              # OK
    s.wait_active(MODIFIED)
    s.save(path)
    page = s.dump(path)["pages"][0]
    got = (page["m_strWallBar1"], page["m_strWallBar2"], page["m_nArrangement"], page["m_nWallBarPitch"])
    check(got == ("D13", "D10", 2, 150), "bars, arrangement, pitch: %r" % (got,))
    check(page["m_strWallBarText"].endswith("@150(T)"), page["m_strWallBarText"])


def test_calculate_keys(s):
    path = s.start_project()
    s.key("shift+F9")            # this page
    s.wait_title(MODIFIED)
    s.save(path)
    page = s.dump(path)["pages"][0]
    check(page["m_dQ1"] > 0 and page["m_nJudge1"] in (1, 2), "Shift+F9 calculated: Q1 %r" % page["m_dQ1"])
    s.menu("e", "p")             # a copy, which becomes current
    s.key(*["Tab"] * 5)          # its thickness
    s.type("300")
    s.key("Return", "Escape", "F9")   # every page
    s.wait_active("メッセージ")  # the copy's messages
    s.activate_main()
    s.save(path)
    pages = s.dump(path)["pages"]
    check(pages[1]["m_dThickness"] == 300 and pages[1]["m_dQ1"] > pages[0]["m_dQ1"],
          "F9 with t 300 on the copy: Q1 %r" % [p["m_dQ1"] for p in pages])
