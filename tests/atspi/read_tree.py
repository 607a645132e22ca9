# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

"""Reads the demonstration window and the dialogs over the AT-SPI bus, as a screen reader does,
prints each tree and checks what a reader needs: no nameless filler, every gradient named and
described, every control of a dialog with a role, a name of its own among its siblings and an
action or a value. Run inside a private X display and session bus: read_tree.py KESTROVA DIALOGS
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEMO = "Orvel Gradient Control Demonstration"
DESIGNER = "Gradient Designer - Gradient1"
ABOUT = "About"
# Roles that a person works: each needs a name among its siblings and something to do. A push
# button is "push button" to at-spi2-core 2.46 and "button" to 2.56.
WORKED = {"push button", "button", "toggle button", "check box", "radio button", "slider",
          "spin button", "text"}


def windows():
    """The top-level windows on the desktop, by name."""
    found = {}
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None:
                found[window.get_name()] = window
    return found


def tree(node, depth=0):
    """(depth, node) for the node and everything under it."""
    yield depth, node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from tree(child, depth + 1)


def describe(node):
    text = f"{node.get_role_name()} \"{node.get_name()}\""
    if node.get_description():
        text += f" ({node.get_description()})"
    return text


def wait_for(names, programs, seconds=45.0):
    """The windows by name, once all of them show their children; a busy machine (the whole
    suite on two cores) can take many seconds to start both programs and the bus."""
    deadline = time.monotonic() + seconds
    while True:
        found = windows()
        if all(name in found and found[name].get_child_count() > 0 for name in names):
            return found
        for program in programs:
            if program.poll() is not None:
                sys.exit(f"read_tree: {program.args[0]} ended with {program.returncode} before "
                         f"its window could be read")
        if time.monotonic() > deadline:
            sys.exit(f"read_tree: windows {sorted(set(names) - set(found))} did not appear; "
                     f"found {sorted(found)}")
        time.sleep(0.2)


def check_demo(window, faults):
    gradients = bevels = 0
    for depth, node in tree(window):
        if depth == 0:
            continue
        role = node.get_role_name()
        if role == "filler" and not node.get_name():
            faults.append(f"demo: a nameless filler: {describe(node)}")
        if role == "image":
            gradients += 1
            if not node.get_name() or not node.get_description():
                faults.append(f"demo: a gradient without name or description: {describe(node)}")
        if role == "separator":
            bevels += 1
    if gradients != 19 or bevels != 6:
        faults.append(f"demo: {gradients} gradients and {bevels} bevels, not 19 and 6")


def check_dialog(window, faults, title, controls):
    worked = 0
    for depth, node in tree(window):
        if depth == 0:
            continue
        role = node.get_role_name()
        if role in ("filler", "unknown", "invalid"):
            faults.append(f"{title}: no role: {describe(node)}")
        if role not in WORKED:
            continue
        worked += 1
        name = node.get_name()
        if not name:
            faults.append(f"{title}: nameless {role}")
        parent = node.get_parent()
        twins = [parent.get_child_at_index(i) for i in range(parent.get_child_count())]
        twins = [t for t in twins if t is not None and t.get_role_name() == role
                 and t.get_name() == name]
        if len(twins) > 1:
            faults.append(f"{title}: {len(twins)} of role {role} named \"{name}\" in one group")
        interfaces = set(node.get_interfaces())
        does = ("Action" in interfaces and Atspi.Action.get_n_actions(node) > 0) \
            or "Value" in interfaces or "Text" in interfaces
        if not does:
            faults.append(f"{title}: {describe(node)} has no action and no value")
    if worked != controls:
        faults.append(f"{title}: {worked} controls a person works, not {controls}")


def check_shape_group(window, faults):
    """The shape buttons are one group, the shape of the gradient checked; pressing one over the
    bus sets the shape, and the gradient tells the reader its new description."""
    buttons = [node for _, node in tree(window) if node.get_name().startswith("Set Shape to ")]
    checked = [b.get_name() for b in buttons if b.get_state_set().contains(Atspi.StateType.CHECKED)]
    # Qt 6.4's bridge says nothing of checkable, only of checked; the role tells 6.8's readers.
    if len(buttons) != 6:
        faults.append(f"designer: {len(buttons)} shape buttons, not 6")
    if checked != ["Set Shape to gsRectangle"]:
        faults.append(f"designer: shape buttons checked: {checked}")
    heard = []
    listener = Atspi.EventListener.new(lambda event: heard.append(event.type))
    listener.register("object:property-change:accessible-description")
    circle = next(b for b in buttons if b.get_name() == "Set Shape to gsCircle")
    Atspi.Action.do_action(circle, 0)
    deadline = time.monotonic() + 5
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        gradient = next(n for _, n in tree(windows()["Form"]) if n.get_role_name() == "image")
        if heard and gradient.get_description().startswith("Radial gradient in a circle"):
            break
        if time.monotonic() > deadline:
            faults.append(f"designer: after pressing the circle the gradient reads "
                          f"{describe(gradient)}, {len(heard)} description changes heard")
            break
        time.sleep(0.05)
    listener.deregister("object:property-change:accessible-description")


def start_display():
    """An Xvfb of its own on a display it picks itself, so that tests running side by side
    never share one (xvfb-run -a can hand two of them the same number)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as number:
        display = number.readline().strip()
    if not display:
        sys.exit("read_tree: Xvfb did not start")
    return server, ":" + display


def main():
    kestrova, dialogs = sys.argv[1:3]
    server, display = start_display()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               DISPLAY=display)
    programs = [subprocess.Popen([kestrova], env=env), subprocess.Popen([dialogs], env=env)]
    try:
        found = wait_for([DEMO, DESIGNER, ABOUT, "Form"], programs)
        faults = []
        for title in (DEMO, DESIGNER, ABOUT):
            print(f"== {title}")
            for depth, node in tree(found[title]):
                print("  " * depth + describe(node))
        check_demo(found[DEMO], faults)
        check_dialog(found[DESIGNER], faults, "designer", 35)
        check_dialog(found[ABOUT], faults, "about", 1)
        check_shape_group(found[DESIGNER], faults)
    finally:
        for program in programs + [launcher, server]:
            program.terminate()
            program.wait(timeout=10)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
