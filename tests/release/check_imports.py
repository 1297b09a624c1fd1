#!/usr/bin/env python3
"""Fails when a program imports a library that Windows might take from the program's
own folder. The loader resolves the import table before any code of the program runs,
so only KnownDLLs (always mapped from the system folder) and the common controls that
the manifest binds to the side-by-side store may be in it, delay-loaded ones included.
Every other library is loaded at run time by its full path.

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
MANIFEST_BOUND = {"comctl32.dll"}
ALLOWED = KNOWN_DLLS | MANIFEST_BOUND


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
