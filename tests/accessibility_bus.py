#!/usr/bin/python3
"""The game as a screen reader hears it over the desktop's accessibility bus (AT-SPI).

Run by test_accessibility_bus.sh inside a private D-Bus session and X server. It starts the game,
reads its accessible tree with pyatspi, presses with the real pointer (xdotool) and chooses menu
commands through their accessible actions, and listens to the events each change sends.

Usage: accessibility_bus.py PROGRAM FOLDER   (FOLDER holds the program's Vorlund.vld)
"""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, FOLDER = sys.argv[1:3]
failures = 0


def fail(what):
    global failures
    failures += 1
    print("FAIL:", what, flush=True)


def check(condition, what):
    if not condition:
        fail(what)
    return condition


def pump(quiet=0.25, limit=4.0):
    """Lets the events arrive: until none has come for `quiet` seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + limit
    last = len(heard)
    still = time.monotonic()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if len(heard) != last:
            last, still = len(heard), time.monotonic()
        elif time.monotonic() - still >= quiet:
            return
        time.sleep(0.01)


# ---- the events --------------------------------------------------------------------------------
heard = []


def on_event(event):
    try:
        role = event.source.getRole()
    except Exception:  # the object may be gone already
        role = None
    heard.append((event.type, role, event.detail1, event.source))


def take():
    pump()
    events = heard[:]
    heard.clear()
    return events


def of(events, kind, role):
    return [e for e in events if e[0].startswith(kind) and e[1] == role]


def name_changes(events, role):
    return of(events, "object:property-change:accessible-name", role)


def value_changes(events, label):
    return [e for e in of(events, "object:property-change:accessible-value", pyatspi.ROLE_LABEL)
            if e[3].name == label]


# ---- the tree ----------------------------------------------------------------------------------
def find_application(language):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vorlund" and app.childCount:
                return app
        time.sleep(0.1)
    fail(f"{language}: the game does not show on the bus")
    return None


def descendants(accessible, role=None, name=None, depth=8):
    found = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        if (role is None or child.getRole() in (role if isinstance(role, tuple) else (role,))) \
                and (name is None or child.name == name):
            found.append(child)
        # The field's cells are read through the table, not walked.
        if depth > 0 and child.getRole() != pyatspi.ROLE_TABLE:
            found += descendants(child, role, name, depth - 1)
    return found


class Game:
    def __init__(self, language):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG="C.UTF-8", LANGUAGE=language)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        self.log = open(os.path.join(FOLDER, f"game-{language}.log"), "w")
        self.process = subprocess.Popen([PROGRAM], cwd=os.path.dirname(PROGRAM), env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = find_application(language)
        self.frame = self.app.getChildAtIndex(0) if self.app else None
        panels = [p for p in descendants(self.frame, pyatspi.ROLE_PANEL) if p.childCount == 4] \
            if self.frame else []
        self.surface = panels[0] if panels else None
        if self.surface is None:
            fail(f"{language}: no panel of four under the window")
            return
        self.mines, self.face, self.clock, self.field = (
            self.surface.getChildAtIndex(i) for i in range(4))
        self.table = self.field.queryTable()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()

    def cell(self, index):
        columns = self.table.nColumns
        return self.table.getAccessibleAt(index // columns, index % columns)

    def names(self):
        return [self.cell(i).name for i in range(self.table.nRows * self.table.nColumns)]

    def menu(self, name):
        items = descendants(self.frame, pyatspi.ROLE_MENU_ITEM, name)
        if check(items, f"no menu item {name}"):
            items[0].queryAction().doAction(0)

    def point(self, index):
        e = self.cell(index).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return str(e.x + e.width // 2), str(e.y + e.height // 2)

    def click(self, index, button):
        subprocess.run(["xdotool", "mousemove", *self.point(index), "click", str(button)],
                       check=True, timeout=10)

    def press(self, index):
        subprocess.run(["xdotool", "mousemove", *self.point(index), "mousedown", "1"],
                       check=True, timeout=10)

    def release(self):
        subprocess.run(["xdotool", "mouseup", "1"], check=True, timeout=10)


def value(accessible):
    return int(accessible.queryValue().currentValue)


def digits(accessible):
    return accessible.queryText().getText(0, -1)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def cell_name(what, index, columns=8):
    return f"{what}, row {index // columns + 1}, column {index % columns + 1}"


OPENED = re.compile(r"^(1 mine around|[2-8] mines around|empty), row \d+, column \d+$")

# ---- English: a whole game, and its events ------------------------------------------------------
pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:property-change:accessible-value",
                                       "object:state-changed")
game = Game("en")
if game.surface is None:
    game.stop()
    sys.exit(1)

# A fresh Beginner game.
check(game.frame.getRole() == pyatspi.ROLE_FRAME and game.frame.name == "Vorlund",
      f"the window is a {game.frame.getRoleName()} named {game.frame.name!r}")
check([game.surface.getChildAtIndex(i).getRole() for i in range(4)]
      == [pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL, pyatspi.ROLE_TABLE],
      "the surface's children: "
      f"{[game.surface.getChildAtIndex(i).getRoleName() for i in range(4)]}")
check(game.mines.name == "Mines left" and value(game.mines) == 10 and digits(game.mines) == "010",
      f"mine counter {game.mines.name!r} {value(game.mines)} {digits(game.mines)!r}")
check(game.face.name == "playing", f"face {game.face.name!r}")
check(game.clock.name == "Seconds" and value(game.clock) == 0 and digits(game.clock) == "000",
      f"clock {game.clock.name!r} {value(game.clock)} {digits(game.clock)!r}")
check(game.field.name == "Field" and "enabled" in states(game.field), f"field {game.field.name!r}")
check((game.table.nRows, game.table.nColumns, game.field.childCount) == (8, 8, 64),
      f"table {game.table.nRows} x {game.table.nColumns}, {game.field.childCount} children")
check(game.names() == [cell_name("closed", i) for i in range(64)], f"cells {game.names()[:3]}")
field_box = game.field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
first = game.cell(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
last = game.cell(63).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
check((first.x, first.y) == (field_box.x, field_box.y)
      and (last.x + last.width, last.y + last.height)
      == (field_box.x + field_box.width, field_box.y + field_box.height),
      "the cells do not tile the field")
check(game.field.getChildAtIndex(9).name == cell_name("closed", 9)
      and game.table.getIndexAt(1, 1) == 9 and game.table.getRowAtIndex(9) == 1
      and game.table.getColumnAtIndex(9) == 1, "the table's indices")
take()

# A flag, a question mark ("Marks (?)" is on) and back: the cell's name and the counter.
for what, count in (("flagged", 9), ("question mark", 10), ("closed", 10)):
    game.click(0, 3)
    events = take()
    check(game.cell(0).name == cell_name(what, 0), f"after a right press: {game.cell(0).name}")
    cells = name_changes(events, pyatspi.ROLE_TABLE_CELL)
    check(len(cells) == 1 and cells[0][3].name == cell_name(what, 0),
          f"{what}: cell events {[e[3].name for e in cells]}")
    check(not name_changes(events, pyatspi.ROLE_PUSH_BUTTON),
          f"{what}: a right press changed the face")
    check(value(game.mines) == count, f"{what}: counter {value(game.mines)}")
    check(len(value_changes(events, "Mines left")) == (0 if what == "closed" else 1),
          f"{what}: {len(value_changes(events, 'Mines left'))} counter events")


def play_until_over(game, safe=None):
    """Left presses on closed cells (all, or only the safe ones) until the game ends; returns the
    events of the last press and its cell."""
    while True:
        names = game.names()
        index = next((i for i, n in enumerate(names)
                      if n.startswith("closed") and (safe is None or i in safe)), None)
        if not check(index is not None, "no closed cell left to press"):
            return [], -1
        game.click(index, 1)
        events = take()
        if game.face.name in ("lost", "won"):
            return events, index
        # A quick click may be told as its end alone: the face pressed and back at once.
        faces = name_changes(events, pyatspi.ROLE_PUSH_BUTTON)
        check(1 <= len(faces) <= 2 and game.face.name == "playing",
              f"a press left the face {game.face.name!r}")
        check(OPENED.match(game.cell(index).name), f"opened: {game.cell(index).name}")
        cells = name_changes(events, pyatspi.ROLE_TABLE_CELL)
        check(cells and all(OPENED.match(e[3].name) for e in cells),
              f"cell events {[e[3].name for e in cells][:4]}")


# Presses until a loss (a win first is dealt a new field).
while True:
    events, pressed = play_until_over(game)
    if pressed < 0 or game.face.name == "lost":
        break
    game.menu("New")
    take()
faces = name_changes(events, pyatspi.ROLE_PUSH_BUTTON)
check(1 <= len(faces) <= 2 and game.face.name == "lost", f"face at the loss: {game.face.name!r}")
disabled = [e for e in of(events, "object:state-changed:enabled", pyatspi.ROLE_TABLE) if e[2] == 0]
check(len(disabled) == 1 and "enabled" not in states(game.field),
      f"the field at the loss: {[e[:3] for e in of(events, 'object:state-changed', 'table')]}")
names = game.names()
check(names[pressed] == cell_name("exploded mine", pressed), f"pressed: {names[pressed]}")
mines = {i for i, n in enumerate(names) if n.startswith("mine,") or n.startswith("exploded mine")}
check(len(mines) == 10, f"{len(mines)} mines shown")
cells = {e[3].name for e in name_changes(events, pyatspi.ROLE_TABLE_CELL)}
check(all(names[i] in cells for i in mines), "not every mine said so")

# The same field again, with a flag on a cell without a mine, then a mine pressed.
game.menu("Start over")
events = take()
check(game.face.name == "playing" and "enabled" in states(game.field),
      f"start over: face {game.face.name!r}, field {sorted(states(game.field))}")
check([e[2] for e in of(events, "object:state-changed:enabled", pyatspi.ROLE_TABLE)] == [1],
      "start over gives the field back once")
check(game.names() == [cell_name("closed", i) for i in range(64)], "start over: not all closed")
check(value(game.mines) == 10 and value(game.clock) == 0, "start over: counters")

# The face while the button is held down on a cell beside a mine, which opens it and no more.
def neighbours(i):
    r, c = divmod(i, 8)
    return {(r + dr) * 8 + c + dc for dr in (-1, 0, 1) for dc in (-1, 0, 1)
            if (dr or dc) and 0 <= r + dr < 8 and 0 <= c + dc < 8}


beside = next(i for i in range(64) if i not in mines and neighbours(i) & mines)
game.press(beside)
events = take()
check(game.face.name == "pressed" and len(name_changes(events, pyatspi.ROLE_PUSH_BUTTON)) == 1,
      f"face while pressed: {game.face.name!r}")
game.release()
events = take()
check(game.face.name == "playing" and len(name_changes(events, pyatspi.ROLE_PUSH_BUTTON)) == 1,
      f"face after the release: {game.face.name!r}")
check(game.cell(beside).name == cell_name(
    f"{len(neighbours(beside) & mines)} mine{'s' if len(neighbours(beside) & mines) > 1 else ''}"
    " around", beside), f"beside a mine: {game.cell(beside).name}")

innocent = next(i for i in range(64) if i not in mines and i != beside)
game.click(innocent, 3)
game.click(min(mines), 1)
take()
check(game.cell(innocent).name == cell_name("wrong flag", innocent),
      f"a flag without a mine after the loss: {game.cell(innocent).name}")

# Again, and every safe cell opened: a win, which flags the mines and opens the record.
game.menu("Start over")
take()
events, pressed = play_until_over(game, safe=set(range(64)) - mines)
check(game.face.name == "won" and "enabled" not in states(game.field), f"face {game.face.name!r}")
check([e[2] for e in of(events, "object:state-changed:enabled", pyatspi.ROLE_TABLE)] == [0],
      "the field at the win")
check(all(game.cell(i).name == cell_name("flagged", i) for i in mines), "the mines flagged")
check(value(game.mines) == 0 and len(value_changes(events, "Mines left")) >= 1,
      f"counter at the win: {value(game.mines)}")

# The record: the best times dialog, its name boxes and times named.
dialogs = []
for _ in range(50):
    dialogs = [c for c in (game.app.getChildAtIndex(i) for i in range(game.app.childCount))
               if c is not None and c.getRole() == pyatspi.ROLE_DIALOG]
    if dialogs:
        break
    time.sleep(0.1)
if check(dialogs and dialogs[0].name == "Best Times", f"record dialog {dialogs}"):
    # A single-line box is an entry from Qt 6.8 on, a text before.
    boxes = {b.name for b in descendants(dialogs[0], (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))}
    check(boxes == {"Beginner record holder", "Intermediate record holder",
                    "Expert record holder"}, f"name boxes {boxes}")
    labels = [lbl.name for lbl in descendants(dialogs[0], pyatspi.ROLE_LABEL)]
    check(re.compile(r"^\d+ seconds$").match(labels[1]) if len(labels) > 5 else False,
          f"times {labels}")
    check(labels.count("no time") == 2, f"times {labels}")
    ok = descendants(dialogs[0], pyatspi.ROLE_PUSH_BUTTON, "OK")
    if check(ok, "no OK in the dialog"):
        ok[0].queryAction().doAction(0)
take()

# Another level: the table takes the new shape.
game.menu("Expert")
take()
check((game.table.nRows, game.table.nColumns, game.field.childCount) == (16, 30, 480),
      f"Expert: {game.table.nRows} x {game.table.nColumns}, {game.field.childCount} children")
check(game.cell(479).name == "closed, row 16, column 30", f"Expert: {game.cell(479).name}")
check(value(game.mines) == 99, f"Expert: counter {value(game.mines)}")
game.stop()

# ---- another language: everything said is translated -------------------------------------------
game = Game("de")
if game.surface is not None:
    check(game.frame.name == "Vorlund", f"de: the window {game.frame.name!r}")
    check(game.face.name == "Spiel läuft", f"de: face {game.face.name!r}")
    check(game.mines.name == "Verbleibende Minen", f"de: counter {game.mines.name!r}")
    check(game.field.name == "Spielfeld", f"de: field {game.field.name!r}")
    last = game.table.nRows * game.table.nColumns - 1
    check(game.cell(last).name == "verdeckt, Zeile 16, Spalte 30", f"de: {game.cell(last).name!r}")
game.stop()

print(f"{failures} check(s) failed" if failures else "the game reads over the bus as it shows")
sys.exit(1 if failures else 0)
