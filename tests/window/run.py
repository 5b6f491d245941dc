#!/usr/bin/env python3
"""Runs the real-window tests: every function test_* of every test_*.py
beside this file, each in a session of its own (X server, window manager,
home), in file and definition order.

    run.py BIN_DIR OUT_DIR [NAME ...]

BIN_DIR holds the built zilvan and zilvan-cli; OUT_DIR receives a picture
of the screen of each failed test. NAMEs choose tests by part of their name.
Ends on "window: N passed, N failed"; the exit code is 1 when one failed.
"""

import os
import runpy
import sys
import time
import traceback

import zwin


def tests_beside():
    here = os.path.dirname(os.path.abspath(__file__))
    for file in sorted(f for f in os.listdir(here) if f.startswith("test_") and f.endswith(".py")):
        for name, test in runpy.run_path(os.path.join(here, file)).items():
            if name.startswith("test_") and callable(test):
                yield "%s.%s" % (file[:-3], name), test


def run_one(name, test, bin_dir, out_dir):
    session = zwin.Session(bin_dir, name.replace(".", "-"))
    try:
        test(session)
        return True
    except Exception:
        traceback.print_exc()
        picture = os.path.join(out_dir, name + ".png")
        try:
            session.screenshot(picture)
            print("  the screen: " + picture)
        except Exception as e:
            print("  no picture of the screen: %s" % e)
        print("  the windows (id, title, geometry):")
        for window in session.windows():
            print("    %s  %r  %s" % window)
        print("  active: %s %r" % session.active_title())
        return False
    finally:
        session.close()


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    bin_dir, out_dir, chosen = argv[1], argv[2], argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    passed = failed = 0
    for name, test in tests_beside():
        if chosen and not any(c in name for c in chosen):
            continue
        start = time.monotonic()
        ok = run_one(name, test, bin_dir, out_dir)
        print("%-60s %s  %.1f s" % (name, "ok" if ok else "FAILED", time.monotonic() - start), flush=True)
        passed += ok
        failed += not ok
    print("window: %d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
