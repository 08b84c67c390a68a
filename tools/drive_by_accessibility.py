#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the window's main road through the accessibility tree alone, as a
screen reader user's tools would: each control is found by its role and
spoken name, fields are filled through their editable text, buttons, menu
items and radio buttons through their actions.  Loads both example
photographs, sets the ends, wavelengths and width, plots the transmittance,
exports it and checks the export against vantrel-batch's for the same band.
Then reads the chart as a screen reader would, its description and its
tables of points and labelled peaks, and checks them against the export.

Run it through tools/drive_by_accessibility.sh, which starts the window on
its own display and accessibility bus.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# This libatspi's per-interface getters are marked old; they still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)
EXAMPLES, BATCH, EXPORT = sys.argv[1], sys.argv[2], sys.argv[3]
# A modal dialog answers an action only when it closes: wait briefly.
Atspi.set_timeout(1500, 1500)


def say(text):
    print(text, flush=True)


def application(name="Vantrel Spectrometer", wait=20.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.3)
    sys.exit(f"no application called {name!r} on the accessibility bus")


def search(node, role, name, depth=0):
    if node is None or depth > 30:
        return None
    try:
        if node.get_role_name() == role and node.get_name() == name:
            return node
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return None
    for i in range(count):
        found = search(node.get_child_at_index(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def find(root, role, name, wait=10.0):
    end = time.time() + wait
    while time.time() < end:
        found = search(root, role, name)
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"no {role} called {name!r}")


def act(node, action, modal=False):
    """Runs the named action; one that opens a modal dialog gets no answer
    until the dialog closes, so its silence is expected."""
    actions = node.get_action_iface()
    names = [actions.get_action_name(i) for i in range(actions.get_n_actions())]
    if action not in names:
        sys.exit(f"{node.get_role_name()} {node.get_name()!r} offers {names}, not {action!r}")
    try:
        actions.do_action(names.index(action))
    except gi.repository.GLib.Error:  # the reply never came
        if not modal:
            raise


def window(app, role, name, wait=10.0):
    end = time.time() + wait
    while time.time() < end:
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if (child is not None and child.get_role_name() == role and (name is None or child.get_name() == name)
                    and showing(child)):
                return child
        time.sleep(0.2)
    sys.exit(f"no {role} {name!r} opened")


def type_into(field, text):
    field.get_editable_text_iface().set_text_contents(text)


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return False  # gone


def closed(node, wait=10.0):
    end = time.time() + wait
    while time.time() < end and showing(node):
        time.sleep(0.1)
    if showing(node):
        sys.exit(f"{node.get_name()!r} did not close")


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def table_of(node):
    """A table's column headers and its cells' texts, row by row."""
    table = node.get_table_iface()
    rows, columns = table.get_n_rows(), table.get_n_columns()
    headers = [table.get_column_description(c) for c in range(columns)]
    cells = [[table.get_accessible_at(r, c).get_name() for c in range(columns)] for r in range(rows)]
    return headers, cells


def close_to(spoken, exact):
    """The chart speaks six significant digits."""
    return abs(float(spoken) - exact) <= 1e-5 * max(abs(exact), 1e-9)


def check_chart(app, exported):
    """The chart's points and labelled peaks, read through AT-SPI, against
    the export's wavelength and transmittance columns."""
    rows = [line.split("\t") for line in exported.decode().split("\r\n")[1:]]
    ratio = [(float(r[12]), float(r[13])) for r in rows if len(r) > 13 and r[12].strip()]
    chart = find(app, "chart", "Chart")
    description = chart.get_description()
    if f"Transmittance against Wavelength (nm), {len(ratio)} points." not in description:
        sys.exit(f"the chart is described as {description!r}, not as {len(ratio)} points of transmittance")
    tables = {t.get_name(): t for t in children(chart) if t.get_role_name() == "table"}
    if sorted(tables) != ["Labelled peaks", "Transmittance"]:
        sys.exit(f"the chart holds the tables {sorted(tables)}")
    headers, points = table_of(tables["Transmittance"])
    if headers != ["Wavelength (nm)", "Transmittance"] or len(points) != len(ratio):
        sys.exit(f"the points table has columns {headers} and {len(points)} rows, the export {len(ratio)}")
    for i, ((x, y), (wavelength, trans)) in enumerate(zip(points, ratio)):
        if not (close_to(x, wavelength) and close_to(y, trans)):
            sys.exit(f"point {i} is heard as {x}, {y}; the export has {wavelength}, {trans}")
    say(f"the chart's {len(points)} points are heard as the export has them")
    headers, peaks = table_of(tables["Labelled peaks"])
    if headers != ["Label", "Wavelength (nm)", "Transmittance", "Trace"] or not peaks:
        sys.exit(f"the peaks table has columns {headers} and {len(peaks)} rows")
    for label, x, y, trace in peaks:
        at = [(w, t) for w, t in ratio if close_to(x, w) and close_to(y, t)]
        if not at or label != f"{at[0][0]:.1f}" or trace != "Transmittance":
            sys.exit(f"the peak {label} at {x}, {y} ({trace}) is no point of the export")
        if label not in description:
            sys.exit(f"the chart's description leaves out the peak {label}: {description!r}")
    say(f"its {len(peaks)} labelled dips are points of the export: {', '.join(p[0] for p in peaks)}")


def choose_file(app, title, path, button):
    dialog = window(app, "dialog", title)
    type_into(find(dialog, "text", "File name:"), path)
    act(find(dialog, "push button", button), "Press", modal=True)
    closed(dialog)


def dismiss_messages(app, wait=3.0):
    """Presses OK on each message box that opens; returns their texts."""
    texts = []
    end = time.time() + wait
    while time.time() < end:
        box = None
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_role_name() in ("dialog", "alert") and showing(child):
                box = child
        if box is None:
            time.sleep(0.2)
            continue
        label = [box.get_child_at_index(i) for i in range(box.get_child_count())]
        texts += [c.get_name() for c in label if c is not None and c.get_role_name() == "label" and c.get_name()]
        act(find(box, "push button", "OK"), "Press", modal=True)
        closed(box)
        end = time.time() + wait
    return texts


app = application()
say("found the window on the accessibility bus")
for menu_item, path in (("Load Sample (Left)", "sample.jpg"), ("Load Reference (Right)", "reference.jpg")):
    act(find(app, "menu item", menu_item), "Press", modal=True)
    choose_file(app, "Open Picture", os.path.join(EXAMPLES, path), "Open")
    say(f"{menu_item}: {path}")
for pane, path in (("Sample", "sample.jpg"), ("Reference", "reference.jpg")):
    image = find(app, "image", f"{pane} photograph")
    if not image.get_description().startswith(f"{path}, "):
        sys.exit(f"the {pane.lower()} photograph is described as {image.get_description()!r}")
    find(app, "combo box", f"{pane} drive")
say("the photographs are images described by their files; the drive boxes speak their names")

fields = {
    "Sample blue end wavelength (nm)": "400.0", "Sample blue end x (pixels)": "97",
    "Sample blue end y (pixels)": "127", "Sample red end wavelength (nm)": "720.0",
    "Sample red end x (pixels)": "685", "Sample red end y (pixels)": "113",
    "Reference blue end wavelength (nm)": "400.0", "Reference blue end x (pixels)": "97",
    "Reference blue end y (pixels)": "127", "Reference red end wavelength (nm)": "720.0",
    "Reference red end x (pixels)": "685", "Reference red end y (pixels)": "113",
    "Spectrum width (pixels)": "31",
}
for name, value in fields.items():
    type_into(find(app, "text", name), value)
say("typed both bands' ends and wavelengths, and the width")

act(find(app, "radio button", "Transmittance"), "Toggle")
act(find(app, "radio button", "Wavelength (nm)"), "Toggle")
act(find(app, "push button", "Make Plot Compute T Compute A"), "Press", modal=True)
messages = dismiss_messages(app)
if messages:
    sys.exit(f"the plot said: {messages}")
say("plotted the transmittance")

if os.path.exists(EXPORT):
    os.remove(EXPORT)
act(find(app, "push button", "Generate Tab-delimited TXT File for Excel"), "Press", modal=True)
choose_file(app, None, EXPORT, "Save")
say(f"export dialog answered; messages: {dismiss_messages(app)}")

expected = subprocess.run(
    [BATCH, "--sample", os.path.join(EXAMPLES, "sample.jpg"), "--reference", os.path.join(EXAMPLES, "reference.jpg"),
     "--sample-blue", "97,127", "--sample-red", "685,113", "--reference-blue", "97,127",
     "--reference-red", "685,113", "--width", "31", "--trace", "transmittance", "--export", "-"],
    check=True, capture_output=True).stdout
with open(EXPORT, "rb") as written:
    exported = written.read()
if exported != expected:
    sys.exit(f"the window's export ({len(exported)} bytes) differs from vantrel-batch's ({len(expected)} bytes)")
lines = exported.count(b"\r\n")
say(f"the window's export, {lines} lines, is byte for byte vantrel-batch's")
check_chart(app, exported)
act(find(app, "menu item", "Exit"), "Press", modal=True)
say("done")
