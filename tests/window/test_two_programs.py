"""Two programs on one project: the question before the second opens it,
the question before a save over what the other saved, and the per-user
locks that both leave behind them, however they end."""

import os
import re

from zwin import EXAMPLES, check

TITLE = r"p\.zlv\*? - Zilvan"


def locks(s, prefix=""):
    """The lock files of the recovery folder whose names begin with prefix."""
    folder = os.path.join(s.user_data, "recovery")
    return sorted(f for f in os.listdir(folder) if f.startswith(prefix) and f.endswith(".lock"))


def pages(s, path):
    return len(s.dump(path)["pages"])


def test_two_programs_on_one_project(s):
    path = s.project("p.zlv", os.path.join(EXAMPLES, "office-building.zlv"))
    a = s.start(path, title=TITLE)
    b = s.launch(path)
    s.wait_active("Zilvan", b)   # p.zlv は他のウィンドウで開かれています。開きますか？
    s.key("Return")              # はい, the default
    s.wait_main(b, TITLE)

    s.menu("e", "p")             # 編集 > ﾍﾟｰｼﾞの複写, twice
    s.menu("e", "p")
    s.save(path)
    check(pages(s, path) == 8, "B saved 8 pages")

    s.activate_main(a)
    s.menu("c", "a")             # 計算 > 全ﾍﾟｰｼﾞを計算: the messages of its warnings
    s.wait_active("メッセージ", a)
    s.activate_main(a)
    saved = os.stat(path).st_mtime_ns
    s.key("ctrl+s")
    s.wait_active("Zilvan", a)   # p.zlv は他で変更されています。上書きしますか？
    s.key("n")
    s.wait_active(TITLE, a)
    check(os.stat(path).st_mtime_ns == saved and pages(s, path) == 8, "いいえ kept B's 8 pages")

    copy = os.path.join(s.work, "a-copy.zlv")
    s.menu("f", "a")             # ﾌｧｲﾙ > 名前を付けて保存
    s.wait_active("名前を付けて保存", a)
    s.key("ctrl+a")
    s.type(copy)
    s.key("Return")
    s.wait_active(r"a-copy\.zlv - Zilvan", a)
    check(pages(s, copy) == 6, "A's copy has its 6 pages")

    for app in (a, b):
        s.activate_main(app)
        s.menu("f", "x")         # ﾌｧｲﾙ > ｱﾌﾟﾘｹｰｼｮﾝの終了
        check(app.wait_exit() == 0, "the program ended")
    check(locks(s) == [], "locks left after both ended: %r" % locks(s))

    # A program killed leaves its lock file, which counts no more.
    a = s.start(path, title=TITLE)
    stale = locks(s, "open-")
    check(len(stale) == 1, "the lock of the open project: %r" % stale)
    a.kill()
    s.start(path, title=re.escape("p.zlv - Zilvan"))   # no question first
    held = locks(s, "open-")
    check(len(held) == 1 and held != stale, "B's lock alone: %r, A's was %r" % (held, stale))
