#!/usr/bin/env python3
"""Fails when a program imports a library that Windows might take from the program's
own folder, or that loads one from there. The loader resolves the import table, and runs
the start-up of every library in it, before any code of the program runs: only KnownDLLs
(always mapped from the system folder, with KnownDLLs as their own imports) may be in
it, delay-loaded ones included. Not even the common controls, though the manifest binds
them to the side-by-side store: their start-up loads UxTheme by name, which the program's
folder could supply then. Every other library is loaded at run time, once the search is
restricted to the system folder.

Usage: check_imports.py PROGRAM...   (prints each program's imports)"""
import sys

import pefile

# The KnownDLLs of Windows 7 that later versions keep.
KNOWN_DLLS = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll",
    "msctf.dll", "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
    "wldap32.dll", "ws2_32.dll",
}
ALLOWED = KNOWN_DLLS


def imported_libraries(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    entries = getattr(pe, "DIRECTORY_ENTRY_IMPORT", []) + getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])
    return sorted({entry.dll.decode("ascii", "replace").lower() for entry in entries})


def main(programs):
    failed = False
    for program in programs:
        libraries = imported_libraries(program)
        refused = [name for name in libraries if name not in ALLOWED]
        for name in refused:
            print(f"FAILED: {program} imports {name}, which Windows may load from the program's folder")
        failed = failed or bool(refused)
        print(f"imports of {program}: {' '.join(libraries)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
