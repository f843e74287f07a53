#!/usr/bin/python3
"""vexasim as a screen reader and a keyboard user meet it.

Starts an X server (Xvfb), a D-Bus session with the AT-SPI registry and the
program on the sample Data folder; walks the program's accessibility tree and
checks that every focusable control has a role and a name, and that the portraits
and goods are named after the sample tables; then does a player's errand with key
presses alone (xdotool) and checks the state JSON the program writes as it ends.

Exit code 0 on success, 1 on a failure, 77 (skipped) when a program or module it
needs is not installed.
"""

import argparse
import csv
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
APP_NAME = "VEXA模拟器"
# How long the program may take to appear, and to end once told to; the checks
# themselves do not depend on time.
START_WAIT_S = 60
END_WAIT_S = 30


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIPPED)


def fail(message):
    print("FAILED: " + message)
    raise SystemExit(1)


def check(condition, message):
    if not condition:
        fail(message)


def wait_until(what, condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    fail("gave up waiting for " + what)


def needed_programs():
    launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
    if launcher is None:
        skip("at-spi2-core (at-spi-bus-launcher) is not installed")
    for program in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
        if shutil.which(program) is None:
            skip(program + " is not installed")
    return launcher


class Session:
    """Xvfb, a private D-Bus session and the accessibility bus, ended in reverse."""

    def __init__(self, launcher, folder):
        self.processes = []
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        check(number, "Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        check(address, "the D-Bus session did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("NO_AT_BRIDGE", None)
        self.processes.append(subprocess.Popen([launcher, "--launch-immediately"],
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        # The program looks for the X server and the accessibility bus as it starts.
        wait_until("the X server", lambda: subprocess.run(
            ["xdotool", "getmouselocation"], capture_output=True).returncode == 0, START_WAIT_S)
        wait_until("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, START_WAIT_S)

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


def sample_rows(sample, name, key):
    with open(os.path.join(sample, name), encoding="utf-8") as table:
        return {int(row[key]): row for row in csv.DictReader(table)}


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def groups_of_buttons(pyatspi, window, count):
    """The names of the buttons of each group of `count` buttons, in order; None for
    a hidden one."""
    groups = []
    for node in walk(window):
        buttons = [node.getChildAtIndex(i) for i in range(node.childCount)]
        buttons = [b for b in buttons if b is not None and b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(buttons) == count:
            groups.append([b.name if b.getState().contains(pyatspi.STATE_VISIBLE) else None
                           for b in buttons])
    return groups


def check_focusable_controls_are_named(pyatspi, window):
    unnamed = []
    for node in walk(window):
        states = node.getState()
        if not states.contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = node.getRole()
        if role in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN) or not node.name:
            unnamed.append("%s '%s'" % (node.getRoleName(), node.name))
    check(not unnamed, "focusable controls without a role or a name: " + ", ".join(unnamed))


def expected_portraits(heroes, tavern):
    rows = [heroes[(tavern - 1) * 12 + k] for k in range(1, 13)]
    return [row["HeroName"] if row["Available"] == "1" else None for row in rows]


def expected_goods(items, shop):
    rows = [items[(shop - 1) * 12 + k] for k in range(1, 13)]
    return ["%s，价格 %s" % (row["ItenNameCN"], row["ItemPrice"])
            if row["ItemAvailable"] == "1" else None for row in rows]


def keys(*names):
    """Presses the keys in turn as the keyboard would, into the window with the focus."""
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vexasim", required=True)
    parser.add_argument("--data", required=True, help="the sample Data folder")
    parser.add_argument("--sample", required=True, help="the sample tables (CSV)")
    arguments = parser.parse_args()
    launcher = needed_programs()

    folder = tempfile.mkdtemp(prefix="vexasim-atspi-")
    session = None
    program = None
    try:
        session = Session(launcher, folder)
        try:
            import pyatspi  # after the session exists: it connects to it
        except ImportError:
            skip("python3-pyatspi is not installed")

        app_dir = os.path.join(folder, "app")
        os.mkdir(app_dir)
        os.symlink(arguments.data, os.path.join(app_dir, "Data"))
        state_path = os.path.join(folder, "state.json")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="C.UTF-8", HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                           XDG_DATA_HOME=os.path.join(folder, "data"))
        # The names are checked against the sample tables' Chinese columns.
        program = subprocess.Popen([arguments.vexasim, "--lang", "zh", "--app-dir", app_dir,
                                    "--seed", "1", "--state-json", state_path], env=environment)

        app = wait_until("the program on the accessibility bus",
                         lambda: find_app(pyatspi, program.pid), START_WAIT_S)
        # Names change as the program runs: read them afresh, not from the cache.
        from gi.repository import Atspi
        app.set_cache_mask(Atspi.Cache.NONE)
        app.clear_cache()
        check(app.name == APP_NAME, "the application is called '%s'" % app.name)
        window = wait_until("the main window", lambda: next(
            (app.getChildAtIndex(i) for i in range(app.childCount)
             if app.getChildAtIndex(i) is not None
             and app.getChildAtIndex(i).getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_FILLER)
             and app.getChildAtIndex(i).name.startswith("VEXA")), None), START_WAIT_S)
        check_focusable_controls_are_named(pyatspi, window)

        heroes = sample_rows(arguments.sample, "heroes.csv", "HeroSN")
        items = sample_rows(arguments.sample, "items.csv", "ItemSN")
        portraits = groups_of_buttons(pyatspi, window, 12)
        check(any(names in portraits for names in
                  (expected_portraits(heroes, t) for t in range(1, 13))),
              "no group of portraits named after the heroes of a tavern: %s" % portraits)

        window_id = wait_until("the main window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.pid),
             "--name", "^VEXA"],
            capture_output=True, text=True).stdout.split(), START_WAIT_S)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        wait_until("the first tavern button to have the focus", lambda: any(
            node.getState().contains(pyatspi.STATE_FOCUSED) for node in walk(window)
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON), START_WAIT_S)

        # Tavern 4 and its third hero, shop 9, two goods bought and the first of them
        # removed, two levels up, 7 typed into the attack bonus, the hero info saved.
        keys("Right", "Right", "Right", "Return")
        keys("Tab", "Right", "Right", "space")
        keys("shift+Tab", "shift+Tab", "shift+Tab", "End", "Left", "Left", "Left",
             "Return")
        keys("shift+Tab", "Return", "Right", "space")
        keys("shift+Tab", "Return")
        keys("ctrl+Up", "ctrl+Up")
        keys("shift+Tab", "7")
        keys(*(["shift+Tab"] * 8), "Return")

        wait_until("the portraits of tavern 4",
                   lambda: expected_portraits(heroes, 4) in groups_of_buttons(pyatspi, window, 12),
                   START_WAIT_S)
        wait_until("the goods of shop 9",
                   lambda: expected_goods(items, 9) in groups_of_buttons(pyatspi, window, 12),
                   START_WAIT_S)
        check_focusable_controls_are_named(pyatspi, window)

        # The about menu, from the author's picture four stops back (the save button
        # disabled itself): its quit item is the last entry, after the three lines
        # about the program, the two web addresses, the languages and the workbench.
        # Qt's menus are not on the accessibility bus while they are up, so the entry is
        # reached by the keyboard, not found: Up in a menu with no entry chosen goes to
        # the last.
        keys(*(["shift+Tab"] * 4))
        wait_until("the about picture to have the focus", lambda: any(
            node.getState().contains(pyatspi.STATE_FOCUSED) and node.name == "关于本程序"
            for node in walk(window)), START_WAIT_S)
        keys("Return")
        time.sleep(1)  # the menu grabs the keyboard as it opens
        keys("Up", "Return")
        try:
            code = program.wait(END_WAIT_S)
        except subprocess.TimeoutExpired:
            fail("the program did not end after its quit item")
        check(code == 0, "the program ended with exit code %d" % code)

        with open(state_path, encoding="utf-8") as state_file:
            state = json.load(state_file)
        hero = state["hero"]
        expected = {"intPubNo": 4, "intShopNo": 9, "intItemSlot": [0, 98, 0, 0, 0, 0]}
        for key, value in expected.items():
            check(state[key] == value, "%s is %s, not %s" % (key, state[key], value))
        for key, value in {"intHeroSN": 39, "intHeroLvl": 3, "intHeroExtraAtakB": 7}.items():
            check(hero[key] == value, "%s is %s, not %s" % (key, hero[key], value))
        check(state["controls"]["bbtnSave"]["text"] == "文件已经保存在-\\信息保存",
              "the hero info was not saved: " + state["controls"]["bbtnSave"]["text"])
        exported = os.path.join(app_dir, "信息保存", hero["strHeroTitlCN"] + ".txt")
        check(os.path.exists(exported), exported + " was not written")
        print("passed")
        return 0
    finally:
        if program is not None and program.poll() is None:
            program.send_signal(signal.SIGKILL)
            program.wait()
        if session is not None:
            session.end()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
