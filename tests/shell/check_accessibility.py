#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real program as a screen reader does: through AT-SPI, on the accessibility bus of
a private D-Bus session, with the program on a virtual X server (run it under
dbus-run-session and xvfb-run). The program runs without sound (--mute), so a press returns at
once; every wait polls the tree for what should appear, with limits that only catch a hang.

What a blind learner must get:
  - a photo whose word is the question is named for its role, never by the answer (words
    quiz, pictures and words); the alphabet lesson names it by the word it shows;
  - a title is read once and whole ("Airplane"), not in pieces and not twice with its shadow;
  - the alphabet's speaker button has a name; the two "Your turn" and the two play buttons say
    which letter form; the tracing surface is there, named by the stroke that is due;
  - the language dialog's flags are radio buttons, the chosen ones checked;
  - the match-pairs cards say their place ("Card 1 of 12");
  - full screen, places and sizes are where things are drawn (the frame scaled to the screen).

Usage: check_accessibility.py <pellaro executable>
Exit 77 (skipped) when the AT-SPI client library is not installed.
"""
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi is not installed: skipped")
    sys.exit(77)

HANG_LIMIT = 90  # seconds for anything to appear: a limit for hangs only, not a timing
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, what):
    """Polls `find` until it answers something, or gives up after HANG_LIMIT seconds."""
    end = time.monotonic() + HANG_LIMIT
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under the walk: try again
            found = None
        if found:
            return found
        time.sleep(0.25)
    check(False, "appears in time: " + what)
    raise SystemExit(finish())


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def nodes(app, role=None, name=None):
    found = []
    for node in walk(app):
        try:
            if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
                found.append(node)
        except Exception:
            pass
    return found


def visible(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def one(app, role, name):
    shown = [n for n in nodes(app, role, name) if visible(n)]
    return shown[0] if shown else None


def press(app, role, name):
    node = wait_for(lambda: one(app, role, name), "%s %r" % (role, name))
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            action.doAction(i)
            return
    check(False, "%r has a press action" % name)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def start(program, *options):
    env = dict(os.environ)
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=tempfile.mkdtemp(), XDG_CONFIG_DIRS=tempfile.mkdtemp())
    process = subprocess.Popen([program, "--mute", *options], env=env)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Pellaro" and app.get_process_id() == process.pid:
                return app if one(app, "push button", "Learn the Alphabet") else None
        return None

    return process, wait_for(application, "the main menu of " + " ".join(options or ("the window",)))


def windowed_session(program):
    process, app = start(program)
    try:
        frame = wait_for(lambda: one(app, "frame", "Pellaro"), "the frame")
        check(extents(frame)[2:] == (670, 560), "the window's frame is 670 x 560: %r" % (extents(frame),))

        # Alphabet: the photo by its word, the title once and whole, the speaker named.
        press(app, "push button", "Learn the Alphabet")
        wait_for(lambda: one(app, "push button", "Say the word again"), "the alphabet's speaker button")
        check(len([n for n in nodes(app, "label", "Airplane") if visible(n)]) == 1, "the title reads Airplane, once")
        check(not nodes(app, "label", "A") and not nodes(app, "label", "irplane"), "the title is not read in pieces")
        check(one(app, "image", "Airplane") is not None, "the alphabet's photo is named by the word it shows")
        press(app, "push button", "Close")

        # The language dialog: the flags are radio buttons, the chosen ones checked.
        press(app, "push button", "Language")
        american = wait_for(lambda: one(app, "radio button", "American Words"), "the language dialog's flags")
        british = one(app, "radio button", "English Words")
        english_help = one(app, "radio button", "English help")
        korean = one(app, "radio button", "Korean help")
        check(american.getState().contains(pyatspi.STATE_CHECKED), "American Words is checked")
        check(british is not None and not british.getState().contains(pyatspi.STATE_CHECKED),
              "English Words is there, not checked")
        check(english_help is not None and english_help.getState().contains(pyatspi.STATE_CHECKED),
              "English help is checked")
        check(korean is not None and not korean.getState().contains(pyatspi.STATE_CHECKED),
              "Korean help is there, not checked")
        press(app, "radio button", "English Words")
        wait_for(lambda: one(app, "radio button", "English Words").getState().contains(pyatspi.STATE_CHECKED),
                 "English Words checked once chosen")
        check(not american.getState().contains(pyatspi.STATE_CHECKED), "American Words no longer checked")
        press(app, "push button", "Close")
        wait_for(lambda: not nodes(app, "radio button", "American Words") and
                 one(app, "push button", "Learn Great Words"), "the language dialog closed")

        # The words quiz: the photo is the question, named for its role.
        press(app, "push button", "Learn Great Words")
        press(app, "push button", "Animals")
        photo = wait_for(lambda: one(app, "image", "Picture to name"), "the quiz's photo named for its role")
        check(photo is not None, "the quiz's photo is named \"Picture to name\"")
        press(app, "push button", "Close")  # back to the words menu
        wait_for(lambda: one(app, "push button", "Animals"), "the words menu")
        press(app, "push button", "Close")

        # Pictures and words: the photo is the question here too.
        press(app, "push button", "Pictures And Words")
        wait_for(lambda: one(app, "image", "Picture to name"), "the game's photo named for its role")
        press(app, "push button", "Close")

        # Match pairs: the cards by their place.
        press(app, "push button", "Find a Matching Pair")
        wait_for(lambda: one(app, "push button", "Card 1 of 12"), "the first card")
        check(all(one(app, "push button", "Card %d of 12" % k) for k in range(1, 13)), "all twelve cards by their place")
        press(app, "push button", "Close")

        # Write-along: the buttons by letter form, the tracing surface.
        press(app, "push button", "Help To Write Letters")
        wait_for(lambda: one(app, "push button", "Your turn: capital letter"), "the write-along's buttons")
        for name in ("Your turn: small letter", "Play the capital letter", "Play the small letter"):
            check(one(app, "push button", name) is not None, "a button named %r" % name)
        press(app, "push button", "Your turn: capital letter")
        wait_for(lambda: one(app, "canvas", "Tracing area, stroke 1 of 3"), "the tracing surface of A")
    finally:
        process.terminate()
        process.wait(HANG_LIMIT)


def full_screen_session(program):
    process, app = start(program, "--fullscreen")
    try:
        frame = wait_for(lambda: one(app, "frame", "Pellaro"), "the frame")
        width, height = extents(frame)[2:]
        # The design scaled by the largest factor that fits the screen: 1366 x 768 gives 1.371.
        scale = min(1366 / 670, 768 / 560)
        check(abs(width - 670 * scale) <= 2 and abs(height - 560 * scale) <= 2,
              "full screen, the frame is reported as drawn: %d x %d" % (width, height))
        alphabet = one(app, "push button", "Learn the Alphabet")
        check(abs(extents(alphabet)[2] - 100 * scale) <= 2, "full screen, a button's width is scaled: %r"
              % (extents(alphabet),))
    finally:
        process.terminate()
        process.wait(HANG_LIMIT)


def finish():
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    windowed_session(sys.argv[1])
    full_screen_session(sys.argv[1])
    sys.exit(finish())
