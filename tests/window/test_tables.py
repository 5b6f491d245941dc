"""The material tables in a real window: an entry of the concrete dialog is
written at its OK, so a program killed afterwards loses nothing."""

import os

from zwin import check

TITLE = r"project\.zlv - Zilvan"


def concrete_fc(s):
    """Fc by name of the concrete table (gravity units) in the session's
    program folder, from zilvan-cli tables export."""
    out = os.path.join(s.work, "tables")
    s.cli("tables", "export", out, "--data-dir", s.prog)
    with open(os.path.join(out, "ConcRaw.tsv"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    return {row[0]: float(row[rows[0].index("m_dFc")]) for row in rows[1:]}


def test_a_concrete_entry_survives_a_kill(s):
    path = s.start_project()
    q1_fc210 = s.dump(path)["pages"][0]["m_dQ1"]
    s.menu("s", "c")             # 設定 > ｺﾝｸﾘｰﾄ材質
    s.wait_active("コンクリート材質の設定")
    s.key("Tab", "Tab", "Tab")   # from the list past its arrows to 名称
    s.type("Fc24N")
    s.key("Tab", "Tab")          # 種類, 基準強度
    s.type("240")
    s.key("Tab", "Tab", "space")  # 直接入力, then 登録 (the stresses follow Fc)
    s.key("Return")              # OK
    s.wait_active(TITLE)
    s.apps[-1].kill()
    fc = concrete_fc(s)
    check(fc.get("Fc24N") == 240, "Fc24N in the concrete table: %r" % fc)

    s.start(path, title=TITLE)
    s.key("Tab", "Tab")          # the concrete cell: a list of the table's names
    s.type("Fc24N")
    s.key("Tab", "shift+F9")     # this page
    s.save(path)
    project = s.dump(path)
    page = project["pages"][0]
    check(page["m_strConcrete"] == "Fc24N", "the list offered Fc24N: %r" % page["m_strConcrete"])
    check(page["m_dQ1"] > q1_fc210, "calculated with Fc 240 for 210: Q1 %r, was %r" % (page["m_dQ1"], q1_fc210))
    check(not any("コンクリート材質が未定義です" in line for line in project["messages"]), project["messages"])
