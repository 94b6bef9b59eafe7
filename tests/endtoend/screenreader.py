#!/usr/bin/python3
"""Plays Zelvano the way a blind player's screen reader sees it.

Usage: screenreader.py ZELVANO_BINARY

Needs an X desktop with a window manager and a D-Bus session (run it inside
dbus-run-session); the accessibility bus and its registry are started
through the session bus. The program is started with its accessibility
bridge on, found on the bus, and driven with xdotool keys and with the
actions it offers over the bus; what the test reads, it reads from the bus
only.
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Older names of the action calls, the ones every libatspi 2 release has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TIMEOUT = 15.0


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Returns probe()'s first true value, or fails naming `what`."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        pump()
        try:
            last = probe()
        except GLib.Error as error:  # an object that went away while asked
            last = error
        if last and not isinstance(last, GLib.Error):
            return last
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def check(condition, message):
    if not condition:
        raise Failure(message)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.get_role() == role and (name is None or child.get_name() == name):
            return child
    return None


def children(node, role):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if c is not None and c.get_role() == role]


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def actions(node):
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def press(node, action="Press"):
    names = actions(node)
    check(action in names, f"{node.get_name()!r} offers no {action} action, only {names}")
    Atspi.Action.do_action(node, names.index(action))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)
    time.sleep(0.2)


class Program:
    def __init__(self, binary):
        # A history of play of its own, so the progress window reads this run only.
        self.data = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_DATA_HOME=self.data.name)
        self.process = subprocess.Popen([binary], env=env)
        self.app = wait_for("the program on the accessibility bus", self._on_bus)
        self.window = wait_for("the main window",
                               lambda: find(self.app, Atspi.Role.FRAME))
        window_id = wait_for("the main window on the display", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
            capture_output=True, text=True).stdout.split())[0]
        # The window manager gives it the keyboard, as a user's click would.
        subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
        time.sleep(0.3)

    def _on_bus(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.data.cleanup()


class DescriptionEvents:
    """Every accessible-description change the program announces."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:property-change:accessible-description")
        # The program hears of the new listener through the registry.
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            pump()
            time.sleep(0.05)

    def _heard(self, event):
        self.seen.append((event.source.get_name(), event.source.get_description()))

    def heard(self):
        pump()
        return list(self.seen)


def score(window):
    """The status bar as read: one text per value panel."""
    bar = find(window, Atspi.Role.STATUS_BAR)
    check(bar is not None, "no status bar")
    return [label.get_name() for label in children(bar, Atspi.Role.LABEL)]


RESULT = re.compile(r"^(Hit|Miss)\. (\d+) of (\d+), (\d*%)$")
EXPLANATION = re.compile(r"^Since the number of cards was set to 2: (\d+) hits? in (\d+) "
                         r"guess(?:es)?; .* Evidence of foresight: [\d.]+\..* \(p [=<] [\d.]+\)\.$")


def check_result(card, tries, window):
    """The card tells the last guess's result, matching the status bar."""
    description = card.get_description()
    match = RESULT.match(description)
    check(match, f"{card.get_name()} says {description!r}, not a guess's result")
    _, hits, told_tries, percentage = match.groups()
    check(int(told_tries) == tries, f"{description!r} after {tries} tries")
    panels = score(window)
    check(panels[:3] == [f"Tries {tries}", f"Hits {hits}", f"Percentage {percentage}"],
          f"{description!r} does not match the status bar {panels}")
    # The percentage is explained, the evidence of foresight first, over
    # the same guesses: every one of them was made at two cards.
    bar = find(window, Atspi.Role.STATUS_BAR)
    explained = [label.get_description() for label in children(bar, Atspi.Role.LABEL)
                 if label.get_name().startswith("Percentage ")]
    match = EXPLANATION.match(explained[0] if explained else "")
    check(match and match.groups() == (hits, str(tries)),
          f"the percentage is explained as {explained!r} after {hits} hits in {tries} tries")


def play_by_keyboard_and_actions(program):
    window = program.window
    cards = [wait_for(f"Card {i}", lambda i=i: find(window, Atspi.Role.PUSH_BUTTON, f"Card {i}"))
             for i in (1, 2)]
    for i, card in enumerate(cards, start=1):
        check(card.get_description() == f"Card {i}. Press {i} to guess it.",
              f"Card {i} describes itself as {card.get_description()!r}")
        check("Press" in actions(card), f"Card {i} has no Press action")
    # Each label is read with its value, never on its own.
    panels = score(window)
    check(panels == ["Tries 0", "Hits 0", "Percentage 0%", "Expected 50%"],
          f"status bar reads {panels}")
    check(not any(focused(card) for card in cards), "a card has the focus before any key")

    # Tab enters the row, the arrows move along it, stopping at its ends.
    for keys, expected in ((["Tab"], 1), (["Right"], 2), (["Right"], 2), (["Left"], 1),
                           (["Right"], 2)):
        key(*keys)
        wait_for(f"Card {expected} focused after {keys}", lambda: focused(cards[expected - 1]))

    # Space and Enter guess the focused card, one guess per press.
    for tries, keys in ((1, ["space"]), (2, ["Return"])):
        key(*keys)
        wait_for(f"try {tries}", lambda: f"Tries {tries}" in score(window))
        check_result(cards[1], tries, window)
    subprocess.run(["xdotool", "keydown", "space"], check=True)
    time.sleep(1.0)
    subprocess.run(["xdotool", "keyup", "space"], check=True)
    wait_for("try 3", lambda: "Tries 3" in score(window))
    time.sleep(0.5)
    check(score(window)[0] == "Tries 3", f"a held key made {score(window)[0]}")

    # Pressing Card 1 through the bus is a guess, told on the focused card
    # without moving the focus; the arrow key took the result away.
    key("Left")
    wait_for("Card 1 focused", lambda: focused(cards[0]))
    check(cards[1].get_description() == "Card 2. Press 2 to guess it.",
          f"Card 2 still says {cards[1].get_description()!r} without the focus")
    events = DescriptionEvents()
    press(cards[0])
    wait_for("try 4", lambda: "Tries 4" in score(window))
    check_result(cards[0], 4, window)
    check(focused(cards[0]), "pressing Card 1 moved the focus")
    wait_for("the result's announcement",
             lambda: any(e[0] == "Card 1" and RESULT.match(e[1]) for e in events.heard()))
    # The accessibility library may hand one announcement over more than once.
    cards_heard = {name for name, _ in events.heard() if name.startswith("Card ")}
    check(cards_heard == {"Card 1"}, f"announced on other cards: {events.heard()}")


def walk_number_of_cards(program):
    key("alt+o", "n")
    dialog = wait_for("the number-of-cards dialog",
                      lambda: find(program.app, Atspi.Role.DIALOG, "Choose Number of Cards"))
    options = wait_for("its options", lambda: [o for o in descendants(dialog)
                                               if o.get_role() == Atspi.Role.RADIO_BUTTON])
    told = [(o.get_name(), o.get_description()) for o in options]
    expected = [("2", "2 cards: 50% chance per try"), ("3", "3 cards: 33% chance per try"),
                ("4", "4 cards: 25% chance per try"), ("5", "5 cards: 20% chance per try")]
    check(told == expected, f"the options read {told}")
    # Moving between them, the focused option carries its odds.
    wait_for("option 2 focused", lambda: focused(options[0]))
    for step in (1, 2, 3):
        key("Down")
        wait_for(f"option {step + 2} focused", lambda: focused(options[step]))
    key("Escape")
    wait_for("the dialog to close",
             lambda: find(program.app, Atspi.Role.DIALOG, "Choose Number of Cards") is None
             or not find(program.app, Atspi.Role.DIALOG, "Choose Number of Cards")
             .get_state_set().contains(Atspi.StateType.SHOWING))


def read_about(program):
    key("alt+h", "a")
    box = wait_for("the About box by name",
                   lambda: find(program.app, Atspi.Role.DIALOG, "Zelvano"))
    texts = [box.get_child_at_index(i).get_name() for i in range(box.get_child_count())]
    check(len(texts) == 5 and texts[0] == "Zelvano" and texts[1].startswith("Version ")
          and texts[2].startswith("Written by ") and texts[4] == "OK",
          f"the About box reads {texts}")
    key("Return")


def read_progress(program):
    """Options, Progress...: the chart's summary and its data, by name."""
    time.sleep(0.5)
    key("alt+o", "r")
    window = wait_for("the progress window",
                      lambda: next((w for w in (program.app.get_child_at_index(i)
                                              for i in range(program.app.get_child_count()))
                                    if w is not None and w.get_name() == "Progress"), None))
    chart = wait_for("the chart by name",
                     lambda: next((c for c in descendants(window)
                                   if c.get_name() == "Progress against luck"), None))
    summary = chart.get_description()
    check(summary.count(".") >= 2 and "evidence" in summary.lower(),
          f"the chart's summary reads {summary!r}")
    table = wait_for("the chart's data table",
                     lambda: find(window, Atspi.Role.TABLE, "Chart data"))
    # The four guesses played, one row each, their numbers read cell by cell.
    rows = Atspi.Table.get_n_rows(table)
    check(rows == 4, f"the chart's table has {rows} rows")
    numbers = [Atspi.Table.get_accessible_at(table, row, 0).get_name() for row in range(rows)]
    check(numbers == ["1", "2", "3", "4"], f"the table's first column reads {numbers}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    Atspi.init()
    program = Program(sys.argv[1])
    try:
        play_by_keyboard_and_actions(program)
        walk_number_of_cards(program)
        read_about(program)
        read_progress(program)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        program.stop()
    print("PASS: played, heard and read through the accessibility bus")
    return 0


if __name__ == "__main__":
    sys.exit(main())
