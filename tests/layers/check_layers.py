#!/usr/bin/env python3
"""Fails when an #include breaks the layering of the sources.

Layers, lowest first: platform <- foundation <- config <- engine <- plans <- wizard <- installer,
uninstaller, profilesync <- checker. A file may include its own layer and the layers below it; layers
of the same height (installer and uninstaller) never include each other,
and no layer includes code outside the layers (tests, samples, icons, bench).

Windows' own headers, and platform/win32/ which includes them, are allowed only in
platform/win32/, samples/ and the Windows-only test programs under tests/wine/.
Resource scripts are not C++ and are not read.

Usage: check_layers.py <source root>
"""
import os
import re
import sys
from pathlib import Path

LAYER_HEIGHT = {
    "platform": 0,
    "foundation": 1,
    "config": 2,
    "engine": 3,
    "plans": 4,
    "wizard": 5,
    "installer": 6,
    "uninstaller": 6,
    "profilesync": 6,
    "checker": 7,
}
WINDOWS_ALLOWED = ("platform/win32/", "samples/", "tests/wine/")
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cc", ".cpp"}
SKIPPED_FOLDERS = {"build", ".git"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
WINDOWS_HEADER = re.compile(
    r"^(win[^/]*\.h|windows\.h|wrl/.*|atl.*|shl\w*\.h|shell\w*\.h|ole\w*\.h|obj\w*\.h|"
    r"com\w*\.h|wbem\w*\.h|unknwn\.h|uxtheme\.h|dwmapi\.h|tlhelp32\.h|psapi\.h|knownfolders\.h|"
    r"prop\w*\.h|mmsystem\.h|richedit\.h|sddl\.h|acl\w*\.h|accctrl\.h|dbghelp\.h|userenv\.h|"
    r"versionhelpers\.h|wtypes\w*\.h|guiddef\.h|rpc\w*\.h|nt\w*\.h|lm\w*\.h|d2d1.*|d3d.*|dxgi.*|"
    r"tchar\.h|mlang\.h|intshcut\.h|exdisp\.h|mshtml\.h)$",
    re.IGNORECASE,
)


def top_folder(relative_path):
    return relative_path.split("/", 1)[0]


def windows_allowed(relative_path):
    return relative_path.startswith(WINDOWS_ALLOWED)


def included_path(root, source, bracket, name):
    """The root-relative path of the project header an include names, or None for a
    header from outside the project. A quoted name is root-relative, else beside the
    file; an angle-bracket name is a project header when it is root-relative: the
    compilers search the source root for both forms."""
    if (root / name).exists() or (bracket == '"' and "/" in name):
        return name
    if bracket == "<":
        return None
    return os.path.relpath(source.parent / name, root).replace(os.sep, "/")


def problems_of(root, source):
    relative = source.relative_to(root).as_posix()
    layer = top_folder(relative)
    for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, name = match.groups()
        if windows_allowed(relative):
            continue
        where = f"{relative}:{number}: {match.group(0).strip()}"
        target = included_path(root, source, bracket, name)
        if (bracket == "<" and WINDOWS_HEADER.match(name)) or (target or "").startswith("platform/win32/"):
            yield f"{where}: Windows headers belong in platform/win32/"
            continue
        if target is None or layer not in LAYER_HEIGHT:
            continue
        target_layer = top_folder(target)
        if target_layer == layer:
            continue
        if target_layer not in LAYER_HEIGHT:
            yield f"{where}: {layer}/ includes {target_layer}/, which is outside the layers"
        elif LAYER_HEIGHT[target_layer] >= LAYER_HEIGHT[layer]:
            yield f"{where}: {layer}/ may not include {target_layer}/"


def sources(root):
    for path in sorted(root.rglob("*")):
        relative_parts = path.relative_to(root).parts
        if relative_parts[0] in SKIPPED_FOLDERS or relative_parts[0].startswith("build"):
            continue
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def main():
    root = Path(sys.argv[1]).resolve()
    problems = [problem for source in sources(root) for problem in problems_of(root, source)]
    for problem in problems:
        print(problem)
    checked = sum(1 for _ in sources(root))
    print(f"{checked} files checked, {len(problems)} layering problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
