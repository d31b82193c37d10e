# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the running calendar through the accessibility bus (pyatspi).

Checks that the calendar window and its labels have accessible names, opens
the settings dialog with F8, walks every tab and names the controls a user
can reach that have no name, then drives the dialog with the keyboard alone
(Ctrl+Tab to the Settings tab, Tab to a check box, Space, Return for OK) and
reads the effect in the settings file. Prints "ok" and "FAIL" lines; the exit
status is the number of failed checks.

Before the dialog it walks the calendar's tree for names a sighted user
would not read (fixed object names, fitting's line breaks) and drives a day
from the keyboard alone: an arrow to a day, Return, a text, Return, then the
Menu key and Clear, reading calendar.dat and the day element each time.

With --dark it only reads the day numbers back from a screenshot of a
calendar on a dark palette and checks that each stands out from its box.

    a11y_walk.py --pid PID --settings PATH_OF_THE_SETTINGS_FILE --data PATH_OF_CALENDAR_DAT
    a11y_walk.py --pid PID --dark
"""

import argparse
import re
import struct
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def ok(text):
    print(f"ok   - {text}", flush=True)


def fail(text):
    global failures
    failures += 1
    print(f"FAIL - {text}", flush=True)


def check(condition, text, detail=""):
    if condition:
        ok(text)
    else:
        fail(f"{text}{': ' + detail if detail else ''}")
    return condition


def wait_for(seconds, probe):
    """The first true value of probe() within the time, else None."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes while it is read
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False)


def has(node, state):
    return node.getState().contains(state)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def showing(node):
    """The node and its showing descendants, depth first."""
    yield node
    for child in children(node):
        if has(child, pyatspi.STATE_SHOWING):
            yield from showing(child)


def label_of(node):
    """A short description for messages: role, name and place."""
    try:
        x, y = node.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        place = f" at {x},{y}"
    except NotImplementedError:
        place = ""
    return f"{node.getRoleName()} '{node.name}'{place}"


def acts(node):
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


# Roles of the controls a user reaches and works; anything else counts when
# it takes the focus or, as a label, has an action.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SCROLL_BAR,
}


def reachable(node):
    role = node.getRole()
    if role in CONTROL_ROLES:
        return True
    return has(node, pyatspi.STATE_FOCUSABLE) or (role == pyatspi.ROLE_LABEL and acts(node))


def nameless(nodes):
    return [n for n in nodes if not n.name.strip()]


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name.lower() == "tavrin":
            return app
    return None


def window_named(app, name):
    for window in children(app):
        if window.name == name and has(window, pyatspi.STATE_SHOWING):
            return window
    return None


def calendar_window(app):
    """The calendar: the showing window with the most labels and buttons."""
    best, most = None, 0
    for window in children(app):
        if window.name == "Tavrin Settings" or not has(window, pyatspi.STATE_SHOWING):
            continue
        labels = sum(1 for n in showing(window) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON))
        if labels > most:
            best, most = window, labels
    # The title, seven headers, two arrows and 28 days at the least.
    return best if most >= 38 else None


def focused(window):
    for node in showing(window):
        if has(node, pyatspi.STATE_FOCUSED):
            return node
    return None


def tab_list(dialog):
    for node in showing(dialog):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            return node
    return None


def selected_tab(tabs):
    for tab in children(tabs):
        if tab.getRole() == pyatspi.ROLE_PAGE_TAB and has(tab, pyatspi.STATE_SELECTED):
            return tab.name
    return None


def tab_to(window, wanted, text):
    """Presses Tab until the focused control is a wanted one; that control, or None."""
    seen = []
    for _ in range(40):
        node = focused(window)
        if node is not None and wanted(node):
            ok(text)
            return node
        here = label_of(node) if node else "nothing"
        seen.append(here)
        key("Tab")
        wait_for(2, lambda: (focused(window) and label_of(focused(window))) != here)
    fail(f"{text}: the focus went through {', '.join(dict.fromkeys(seen))}")
    return None


# A name in the fixed-name scheme ("Box_Caption_Lbl_4", "Style1_Opt").
FIXED_NAME = re.compile(r"_(Lbl|Opt|Pic|Chk|Cbo|Btn|Fra|Sli|Txt|Lst)(_?\d+|\(\d+\))?\b")
DAY_NAME = re.compile(r"^[A-Z][a-z]+day \d{1,2} [A-Z][a-z]+ \d{4}$")


def read_wrong(nodes, text_breaks=False):
    """The nodes whose name or description a sighted user would not read: a
    fixed name, or a line break in a name that the shown text does not hold
    (with text_breaks, labels may show texts of several lines)."""
    wrong = []
    for n in nodes:
        if any(FIXED_NAME.search(text) for text in (n.name, n.description)):
            wrong.append(label_of(n))
        elif "\n" in n.name and n.name != shown_text(n) and not (text_breaks and n.getRole() == pyatspi.ROLE_LABEL):
            wrong.append(label_of(n))
    return wrong


def shown_text(node):
    """The text the node shows, where it offers one."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def day_boxes(window):
    return [n for n in showing(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and DAY_NAME.match(n.name)]


def check_calendar(app):
    window = wait_for(10, lambda: calendar_window(app))
    if not check(window is not None, "the calendar window is on the bus with its labels"):
        return None
    check(window.name.strip() != "", "the calendar window has a name", f"'{window.name}'")
    controls = [n for n in showing(window) if n is not window and n.getRole() != pyatspi.ROLE_FILLER]
    missing = nameless(controls)
    check(not missing, "every label of the calendar has a name",
          ", ".join(label_of(n) for n in missing))
    wrong = read_wrong(controls)
    check(not wrong, "no element of the calendar is read by a fixed name or a fitting's break", ", ".join(wrong))
    days = day_boxes(window)
    check(28 <= len(days) <= 31, "each day of the month is one button named by its date", f"{len(days)} found")
    today = [n for n in days if has(n, pyatspi.STATE_SELECTED)]
    check(len(today) == 1 and today[0].name == "Tuesday 5 March 2002", "today's box is the selected one",
          ", ".join(n.name for n in today))
    arrows = [n.name for n in controls if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.endswith(" month")]
    check(sorted(arrows) == ["Next month", "Previous month"], "the arrows are buttons", repr(arrows))
    return window


def data_file_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except OSError:
        return ""


def editor_window(app):
    for window in children(app):
        if has(window, pyatspi.STATE_SHOWING) and any(
                n.getRole() == pyatspi.ROLE_TEXT and n.name == "Event text" for n in showing(window)):
            return window
    return None


def check_names(window, what, text_breaks=False):
    """Every element a user reaches or reads has a name, none a fixed one."""
    nodes = [n for n in showing(window) if n is not window and (reachable(n) or n.getRole() == pyatspi.ROLE_LABEL)]
    missing = nameless(n for n in nodes if n.getRole() != pyatspi.ROLE_LABEL or n.name.strip())
    missing += [n for n in nodes if n.getRole() != pyatspi.ROLE_LABEL and reachable(n) and not n.name.strip()]
    check(not missing, f"every control of {what} has a name", ", ".join(dict.fromkeys(label_of(n) for n in missing)))
    wrong = read_wrong(nodes, text_breaks)
    check(not wrong, f"nothing in {what} is read by a fixed name or a stray break", ", ".join(wrong))


def message_box(app, text):
    """The showing message box whose text holds the text."""
    for window in children(app):
        if has(window, pyatspi.STATE_SHOWING) and window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            if any(n.getRole() == pyatspi.ROLE_LABEL and text in n.name for n in showing(window)):
                return window
    return None


def drive_day_from_keyboard(app, calendar, data):
    """Keyboard only: the calendar gets the keyboard as a window manager
    gives it, then arrows, Return, typing, Return, Menu and Clear."""
    subprocess.run(["xdotool", "search", "--pid", str(app.get_process_id()), "--name", "^Tavrin$",
                    "windowfocus", "--sync"], check=False, capture_output=True)
    time.sleep(0.3)
    # What a screen reader hears: the focus events of the bus.
    focus_events = []

    def on_focus(event):
        if event.detail1 == 1:
            focus_events.append(event.source_name)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    focused_day = lambda: (lambda n: n if n is not None and DAY_NAME.match(n.name) else None)(focused(calendar))
    key("Down")
    if wait_for(3, focused_day) is None:
        # A desktop window takes the keyboard from a click only, here on a day.
        x, y = calendar.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 150), str(y + 200), "click", "1"], check=False)
        time.sleep(0.3)
    key("Home")
    for _ in range(4):
        key("Right")
    day = wait_for(5, lambda: (lambda n: n if n is not None and n.name == "Tuesday 5 March 2002" else None)(
        focused(calendar)))
    if not check(day is not None, "arrows move the focus to a day, and it is read by its date",
                 label_of(focused(calendar)) if focused(calendar) else "no day focused"):
        return

    def heard():
        while GLib.MainContext.default().iteration(False):
            pass
        return "Tuesday 5 March 2002" in focus_events
    check(wait_for(5, heard), "a screen reader hears the focus reach the day", repr(focus_events[-5:]))
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    key("Return")
    editor = wait_for(10, lambda: editor_window(app))
    if not check(editor is not None, "Return opens the editor on the day"):
        return
    check_names(editor, "the editor")
    subprocess.run(["xdotool", "type", "--delay", "20", "Dentist"], check=False)
    time.sleep(0.3)
    key("Return")
    check(wait_for(10, lambda: editor_window(app) is None), "Return saves and closes the editor")
    check(wait_for(5, lambda: "Dentist" in data_file_text(data)), "calendar.dat holds the text")
    check(wait_for(5, lambda: day.description == "Dentist"), "the day element reads the text",
          f"'{day.description}'")
    # Today's text in a message box: the alert the save raises, else F1's.
    box = wait_for(3, lambda: message_box(app, "Dentist"))
    if box is None:
        key("F1")
        box = wait_for(10, lambda: message_box(app, "Dentist"))
    if check(box is not None, "a message box shows today's text"):
        check_names(box, "the message box", text_breaks=True)
        while box is not None:
            key("Return")
            wait_for(5, lambda: message_box(app, "Dentist") is not box)
            box = wait_for(2, lambda: message_box(app, "Dentist"))
    key("Menu")
    time.sleep(0.5)
    key("Down", "Return")
    check(wait_for(5, lambda: "Dentist" not in data_file_text(data)), "the Menu key's Clear empties the day")
    check(wait_for(5, lambda: day.description == "No event"), "the day element reads no event",
          f"'{day.description}'")


def open_dialog(app, calendar):
    # A click on a day box gives the calendar the keyboard; one on the title
    # would count as a drag.
    x, y = calendar.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + 150), str(y + 200), "click", "1"], check=False)
    time.sleep(0.3)
    key("F8")
    return wait_for(10, lambda: window_named(app, "Tavrin Settings"))


def press(node):
    """Runs the node's first action, as a screen reader's user would."""
    action = node.queryAction()
    check(action.nActions > 0 and action.doAction(0), f"the {label_of(node)} can be pressed")


def shown_frame(dialog, name):
    """The tab's frame: the dialog's frame named as the tab, if it is the one showing."""
    frames = [n for n in children(dialog) if n.getRole() != pyatspi.ROLE_PAGE_TAB_LIST and n.name == name]
    shown = [n for n in frames if has(n, pyatspi.STATE_SHOWING)]
    return shown[0] if len(shown) == 1 else None


def walk_tabs(dialog):
    tabs = tab_list(dialog)
    if not check(tabs is not None, "the settings dialog has a tab list"):
        return
    pages = [tab for tab in children(tabs) if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    names = [tab.name for tab in pages]
    check(all(n.strip() for n in names) and len(names) == 8, "the eight tabs have names", repr(names))
    for page, name in zip(pages, names):
        press(page)
        if not wait_for(5, lambda: selected_tab(tabs) == name):
            fail(f"the tab '{name}' could not be selected through the bus")
            continue
        frame = wait_for(5, lambda: shown_frame(dialog, name))
        if not check(frame is not None, f"the '{name}' tab shows its frame"):
            continue
        # Options and check boxes show controls of their own (the events
        # list, the position sliders): the walk is repeated with each option
        # chosen and with each check box the other way, then set back.
        missing = {}
        walk = lambda: missing.update((label_of(n), n) for n in nameless(n for n in showing(frame) if reachable(n)))
        walk()
        switches = [n for n in showing(frame) if acts(n) and n.getRole() in
                    (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX)]
        for switch in switches:
            was = has(switch, pyatspi.STATE_CHECKED)
            switch.queryAction().doAction(0)
            option = switch.getRole() == pyatspi.ROLE_RADIO_BUTTON
            wait_for(2, lambda: has(switch, pyatspi.STATE_CHECKED) != (was and not option))
            walk()
            if not option:
                switch.queryAction().doAction(0)
                wait_for(2, lambda: has(switch, pyatspi.STATE_CHECKED) == was)
        check(not missing, f"every control on the '{name}' tab has a name", ", ".join(missing))
    press(pages[0])


def setting(path, name):
    try:
        with open(path, encoding="utf-8") as file:
            for line in file:
                if line.startswith(name + "="):
                    return line.rstrip("\r\n").split("=", 1)[1]
    except OSError:
        pass
    return None


def drive_from_keyboard(app, dialog, settings):
    tabs = tab_list(dialog)
    if tabs is None:
        return
    # The dialog has the keyboard: its window is activated like a user's click would.
    subprocess.run(["xdotool", "search", "--name", "^Tavrin Settings$", "windowactivate", "--sync"],
                   check=False, capture_output=True)
    wait_for(5, lambda: has(dialog, pyatspi.STATE_ACTIVE))
    first = selected_tab(tabs)
    key("ctrl+Tab")
    second = wait_for(5, lambda: selected_tab(tabs) != first and selected_tab(tabs))
    check(bool(second), "Ctrl+Tab selects the next tab", f"from '{first}'")
    for _ in range(8):
        if selected_tab(tabs) == "Settings":
            break
        before = selected_tab(tabs)
        key("ctrl+Tab")
        wait_for(5, lambda: selected_tab(tabs) != before)
    if not check(selected_tab(tabs) == "Settings", "Ctrl+Tab reaches the Settings tab"):
        return

    # Arrows move between the tabs once the tab strip has the keyboard.
    if tab_to(dialog, lambda n: n == tabs, "Tab reaches the tab strip"):
        key("Right")
        check(wait_for(5, lambda: selected_tab(tabs) == "Style & Position"),
              "Right selects the next tab", f"'{selected_tab(tabs)}'")
        key("Left")
        check(wait_for(5, lambda: selected_tab(tabs) == "Settings"),
              "Left selects the tab before", f"'{selected_tab(tabs)}'")

    # Tab to the alerts check box, Space toggles it.
    target = tab_to(dialog, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and "alert" in n.name.lower(),
                    "Tab reaches the alerts check box")
    if target is None:
        return
    was = has(target, pyatspi.STATE_CHECKED)
    key("space")
    check(wait_for(5, lambda: has(target, pyatspi.STATE_CHECKED) != was), "Space toggles the check box")
    # The dialog has no default button: Tab on to OK, and Return presses it.
    if not tab_to(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK",
                  "Tab reaches the OK button"):
        return
    key("Return")
    check(wait_for(10, lambda: window_named(app, "Tavrin Settings") is None), "Return on OK closes the dialog")
    want = "0" if was else "1"
    check(wait_for(5, lambda: setting(settings, "Show Alerts") == want),
          f"the settings file holds Show Alerts={want}", f"'{setting(settings, 'Show Alerts')}'")


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def screenshot():
    """The root window as (width, height, pixel(x, y) -> (r, g, b)), from xwd."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    masks = fields[14:17]
    if bits_per_pixel not in (24, 32):
        raise RuntimeError(f"{bits_per_pixel} bits per pixel")
    pixels = data[header_size + 12 * ncolors:]
    size = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

    def pixel(x, y):
        offset = y * bytes_per_line + size * x
        value = int.from_bytes(pixels[offset:offset + size], order)
        return tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))
    return width, height, pixel


def check_day_numbers_stand_out(app):
    """On a dark desktop palette, every day number contrasts with its box."""
    window = wait_for(10, lambda: calendar_window(app))
    if not check(window is not None, "the calendar window is on the bus on a dark palette"):
        return
    days = day_boxes(window)
    if not check(len(days) >= 28, "its days are on the bus", f"{len(days)} found"):
        return
    # The splash window lies over the last rows for its moment.
    wait_for(10, lambda: [w for w in children(app) if has(w, pyatspi.STATE_SHOWING)] == [window])
    time.sleep(0.5)
    width, height, pixel = screenshot()
    faint = []
    for day in days:
        x, y = day.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        w, h = day.queryComponent().getSize()
        # The number is drawn at the box's top left, inside its border.
        area = [pixel(px, py) for px in range(x + 2, min(x + min(w, 24), width))
                for py in range(y + 2, min(y + min(h, 16), height))]
        background = max(set(area), key=area.count)
        best = max(contrast(p, background) for p in area)
        if best < 4.5:
            faint.append(f"{day.name} {best:.2f}:1")
    check(not faint, "every day number stands out from its box (4.5:1) on a dark palette", ", ".join(faint))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--settings")
    parser.add_argument("--data")
    parser.add_argument("--dark", action="store_true", help="only read the day numbers back from the screen")
    args = parser.parse_args()

    app = wait_for(20, application)
    if not check(app is not None, "the application 'tavrin' is on the accessibility bus"):
        return 1
    if args.dark:
        check_day_numbers_stand_out(app)
        return failures
    calendar = check_calendar(app)
    if calendar is None:
        return failures
    drive_day_from_keyboard(app, calendar, args.data)
    dialog = open_dialog(app, calendar)
    if not check(dialog is not None, "F8 opens the settings dialog on the bus"):
        return failures
    walk_tabs(dialog)
    drive_from_keyboard(app, dialog, args.settings)
    return failures


if __name__ == "__main__":
    sys.exit(main())
