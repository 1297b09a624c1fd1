#!/usr/bin/env python3
"""Compares the pages a program shows with their design (page_tables.py).

    check_page_layout.py PROGRAM LAYOUT_FILE     PROGRAM: installer or uninstaller

LAYOUT_FILE is what "uidriver layout" printed for the program's process: each page with
the display's DPI, and its controls from the top of the stacking order down. A page
fails on a page or control missing or unexpected, a control of another kind or more
than two pixels away from its place in twips at that DPI, a text that differs, and two
visible controls that overlap where the earlier one is drawn above the later one or the
lower one is not clipped by its siblings (it would paint over the upper one). Prints one
line per fault and the number of pages checked; exit status 1 on any fault.
"""
import re
import sys

from page_tables import PROGRAMS

TOLERANCE_PX = 2
TWIPS_PER_INCH = 1440
WS_VISIBLE = 0x10000000
WS_CLIPSIBLINGS = 0x04000000

PAGE_LINE = re.compile(r"^page name=(\S*) dpi=(\d+) client=(\d+)x(\d+)$")
CONTROL_LINE = re.compile(
    r"^stacked (\d+) name=(\S*) kind=(\S+) rect=(-?\d+),(-?\d+),(\d+),(\d+) style=([0-9a-f]+) text=(.*)$")


def pixels(twips, dpi):
    # As the programs round: to the nearest pixel, halves away from zero.
    value = abs(twips) * dpi / TWIPS_PER_INCH
    rounded = int(value + 0.5)
    return -rounded if twips < 0 else rounded


def expected_rect(twips_rect, dpi):
    left, top, width, height = twips_rect
    return (pixels(left, dpi), pixels(top, dpi), max(pixels(width, dpi), 1), max(pixels(height, dpi), 1))


def read_layout(lines):
    pages = {}
    current = None
    for line in lines:
        line = line.rstrip("\n")
        page = PAGE_LINE.match(line)
        if page:
            current = {"dpi": int(page.group(2)), "client": (int(page.group(3)), int(page.group(4))), "controls": {}}
            pages[page.group(1)] = current
            continue
        control = CONTROL_LINE.match(line)
        if control and current is not None:
            depth, name, kind, x, y, w, h, style, text = control.groups()
            current["controls"][name] = {
                "depth": int(depth), "kind": kind, "rect": (int(x), int(y), int(w), int(h)),
                "style": int(style, 16), "text": text.replace("\\r", "\r").replace("\\n", "\n"),
            }
    return pages


def text_fault(expected, shown):
    if expected is None:
        return None
    if isinstance(expected, re.Pattern):
        return None if expected.search(shown) else "text %r does not match %r" % (shown, expected.pattern)
    # A header title may give up leading blanks to stay on one line; nothing else may differ.
    if shown == expected or (expected.startswith(" ") and expected.endswith(shown) and
                             expected[:len(expected) - len(shown)].strip(" ") == ""):
        return None
    return "text %r, designed %r" % (shown, expected)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def check_page(name, design, shown):
    (width, height), controls = design
    dpi = shown["dpi"]
    faults = []
    client = (pixels(width, dpi), pixels(height, dpi))
    if shown["client"] != client:
        faults.append("%s: client area %dx%d, designed %dx%d" % ((name,) + shown["client"] + client))
    designed_names = [control[0] for control in controls]
    for extra in sorted(set(shown["controls"]) - set(designed_names)):
        faults.append("%s: control %s is not in the design" % (name, extra))
    for control_name, kind, twips_rect, text in controls:
        control = shown["controls"].get(control_name)
        where = "%s.%s" % (name, control_name)
        if control is None:
            faults.append("%s: missing" % where)
            continue
        if control["kind"] != kind:
            faults.append("%s: a %s control, designed %s" % (where, control["kind"], kind))
        expected = expected_rect(twips_rect, dpi)
        if any(abs(s - e) > TOLERANCE_PX for s, e in zip(control["rect"], expected)):
            faults.append("%s: at %s px, designed %s px (%s twips at %d DPI)" %
                          (where, control["rect"], expected, twips_rect, dpi))
        fault = text_fault(text, control["text"])
        if fault:
            faults.append("%s: %s" % (where, fault))
    faults += stacking_faults(name, designed_names, shown["controls"])
    return faults


def stacking_faults(name, designed_names, controls):
    faults = []
    visible = [n for n in designed_names if n in controls and controls[n]["style"] & WS_VISIBLE]
    for i, earlier in enumerate(visible):
        for later in visible[i + 1:]:
            if not overlap(controls[earlier]["rect"], controls[later]["rect"]):
                continue
            upper, lower = sorted((earlier, later), key=lambda n: controls[n]["depth"])
            if upper == earlier:
                faults.append("%s: %s is drawn above %s, which comes later and overlaps it" % (name, earlier, later))
            if not controls[lower]["style"] & WS_CLIPSIBLINGS:
                faults.append("%s: %s lies below %s and is not clipped by it" % (name, lower, upper))
    return faults


def main(argv):
    if len(argv) != 3 or argv[1] not in PROGRAMS:
        print(__doc__)
        return 2
    design = PROGRAMS[argv[1]]
    with open(argv[2], encoding="utf-8") as layout_file:
        pages = read_layout(layout_file)
    faults = []
    for name, page_design in design.items():
        if name not in pages:
            faults.append("%s: page missing" % name)
            continue
        faults += check_page(name, page_design, pages[name])
    for extra in sorted(set(pages) - set(design)):
        faults.append("%s: page is not in the design" % extra)
    for fault in faults:
        print(fault)
    dpis = sorted({page["dpi"] for page in pages.values()})
    print("%s: %d pages checked at %s DPI, %d faults" % (argv[1], len(design), "/".join(map(str, dpis)), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
