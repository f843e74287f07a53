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
    for program in ("Xvfb", "dbus-daemon", "xdotool"):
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
    """The names of the buttons of each group of `count` buttons, in order."""
    groups = []
    for node in walk(window):
        buttons = [node.getChildAtIndex(i) for i in range(node.childCount)]
        buttons = [b for b in buttons if b is not None and b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(buttons) == count:
            groups.append([b.name for b in buttons])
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
    return [heroes[(tavern - 1) * 12 + k]["HeroName"] for k in range(1, 13)]


def expected_goods(items, shop):
    names = []
    for k in range(1, 13):
        row = items[(shop - 1) * 12 + k]
        names.append("%s，价格 %s" % (row["ItenNameCN"], row["ItemPrice"]))
    return names


def keys(window_id, *names):
    subprocess.run(["xdotool", "key", "--window", window_id, "--delay", "60"] + list(names),
                   check=True)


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
        program = subprocess.Popen([arguments.vexasim, "--app-dir", app_dir, "--seed", "1",
                                    "--state-json", state_path], env=environment)

        app = wait_until("the program on the accessibility bus",
                         lambda: find_app(pyatspi, program.pid), START_WAIT_S)
        check(app.name == APP_NAME, "the application is called '%s'" % app.name)
        window = wait_until("the main window", lambda: next(
            (app.getChildAtIndex(i) for i in range(app.childCount)
             if app.getChildAtIndex(i) is not None
             and app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME), None), START_WAIT_S)
        check_focusable_controls_are_named(pyatspi, window)

        heroes = sample_rows(arguments.sample, "heroes.csv", "HeroSN")
        items = sample_rows(arguments.sample, "items.csv", "ItemSN")
        portraits = groups_of_buttons(pyatspi, window, 12)
        check(any(names in portraits for names in
                  (expected_portraits(heroes, t) for t in range(1, 13))),
              "no group of portraits named after the heroes of a tavern: %s" % portraits)

        window_id = wait_until("the main window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
            capture_output=True, text=True).stdout.split(), START_WAIT_S)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        wait_until("the first tavern button to have the focus", lambda: any(
            node.getState().contains(pyatspi.STATE_FOCUSED) for node in walk(window)
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON), START_WAIT_S)

        # Tavern 4 and its third hero, shop 9, two goods bought and the first of them
        # removed, two levels up, 7 typed into the attack bonus, the hero info saved.
        keys(window_id, "Right", "Right", "Right", "Return")
        keys(window_id, "Tab", "Right", "Right", "space")
        keys(window_id, "shift+Tab", "shift+Tab", "shift+Tab", "End", "Left", "Left", "Left",
             "Return")
        keys(window_id, "shift+Tab", "Return", "Right", "space")
        keys(window_id, "shift+Tab", "Return")
        keys(window_id, "ctrl+Up", "ctrl+Up")
        keys(window_id, "shift+Tab", "7")
        keys(window_id, *(["shift+Tab"] * 8), "Return")

        wait_until("the portraits of tavern 4",
                   lambda: expected_portraits(heroes, 4) in groups_of_buttons(pyatspi, window, 12),
                   START_WAIT_S)
        wait_until("the goods of shop 9",
                   lambda: expected_goods(items, 9) in groups_of_buttons(pyatspi, window, 12),
                   START_WAIT_S)
        check_focusable_controls_are_named(pyatspi, window)

        # The about menu, from the author's picture four stops back; its quit item is
        # found by name, as a screen reader user hears it, and chosen with the arrows.
        keys(window_id, *(["shift+Tab"] * 4), "Return")
        menu = wait_until("the about menu", lambda: next(
            (node for node in walk(app) if node.getRole() == pyatspi.ROLE_POPUP_MENU
             and node.getState().contains(pyatspi.STATE_SHOWING)), None), START_WAIT_S)
        entries = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        entries = [e for e in entries if e is not None and e.getRole() == pyatspi.ROLE_MENU_ITEM]
        quit_at = [e.name for e in entries].index("->退出程序T.T")
        menu_window = subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                     text=True).stdout.strip() or window_id
        keys(menu_window, *(["Down"] * (quit_at + 1)), "Return")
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
