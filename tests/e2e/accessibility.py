"""What an assistive tool sees of the running game, through AT-SPI.

    accessibility.py press ROLE NAME      finds the part and runs its press action
    accessibility.py describe ROLE NAME   prints the part's description
    accessibility.py children ROLE NAME   prints the part's children, a line each: ROLE: NAME
    accessibility.py hear ROLE NAME WATCHED
        presses the part until a description change of the part named WATCHED is announced, and
        prints the number of presses made and the description announced
    accessibility.py hear-name ROLE NAME PARENT
        the same for a change of the name of a child of the part named PARENT (the status bar's
        line): prints the number of presses made and the name announced

ROLE is an AT-SPI role name such as "push button". The game is the application named
klotzfall on the accessibility bus; the registry may take a moment to list it, so the lookup is
retried until a deadline. Exits 0 on success, 1 with a message on stderr otherwise."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

LOOKUP_SECONDS = 20
# The game learns of a new listener through the registry a moment later, and announces nothing
# to no one: a press with no announcement within this time is made again.
HEAR_MILLISECONDS = 2000
HEAR_PRESSES = 5
# No call to the bus may wait longer than this, so a missing or stuck bus fails instead of hanging.
CALL_MILLISECONDS = 3000


def fail(message):
    print("accessibility.py: " + message, file=sys.stderr)
    sys.exit(1)


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower() == "klotzfall":
            return app
    return None


def find_part(node, role, name, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find_part(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def wait_for_part(role, name):
    deadline = time.monotonic() + LOOKUP_SECONDS
    seen_app = False
    last_error = ""
    while time.monotonic() < deadline:
        try:
            app = game_application()
            if app is not None:
                seen_app = True
                part = find_part(app, role, name)
                if part is not None:
                    return part
        except GLib.GError as error:
            last_error = str(error)
        time.sleep(0.1)
    if not seen_app:
        fail("no application named klotzfall on the accessibility bus" + (": " + last_error if last_error else ""))
    fail(f"klotzfall has no {role} named {name!r}")


def press(part):
    action = part.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        fail(f"{part.name!r} offers no action")
    index = names.index("Press") if "Press" in names else 0
    if not action.doAction(index):
        fail(f"the action {names[index]!r} of {part.name!r} was refused")


def hear(part, watched, of_child=False):
    heard = []
    presses = 0
    loop = GLib.MainLoop()

    def on_change(event):
        source = event.source
        if source is None:
            return
        if of_child:
            parent = source.parent
            if parent is None or parent.name != watched:
                return
            text = event.any_data if isinstance(event.any_data, str) else source.name
        elif source.name == watched:
            text = event.any_data if isinstance(event.any_data, str) else source.description
        else:
            return
        heard.append((presses, text))
        loop.quit()

    def give_up():
        loop.quit()
        return False

    listener = Atspi.EventListener.new(on_change)
    listener.register("object:property-change:accessible-name" if of_child else
                      "object:property-change:accessible-description")
    while presses < HEAR_PRESSES and not heard:
        # The announcement may come while the press is still being answered.
        presses += 1
        press(part)
        if heard:
            break
        timer = GLib.timeout_add(HEAR_MILLISECONDS, give_up)
        loop.run()
        if heard:
            GLib.source_remove(timer)
    if not heard:
        fail(f"no change of {watched!r} was announced after {HEAR_PRESSES} presses of {part.name!r}")
    # The first announcement, with the number of presses made before it came.
    print(*heard[0])


def main():
    commands = {"press": 4, "describe": 4, "children": 4, "hear": 5, "hear-name": 5}
    if len(sys.argv) < 2 or commands.get(sys.argv[1]) != len(sys.argv):
        fail("usage: accessibility.py press|describe|children ROLE NAME, or hear|hear-name ROLE NAME WATCHED")
    Atspi.set_timeout(CALL_MILLISECONDS, CALL_MILLISECONDS)
    command, role, name = sys.argv[1:4]
    part = wait_for_part(role, name)
    if command == "press":
        press(part)
    elif command == "describe":
        print(part.description)
    elif command == "children":
        for child in part:
            if child is not None:
                print(f"{child.getRoleName()}: {child.name}")
    else:
        hear(part, sys.argv[4], of_child=command == "hear-name")


main()
