#!/usr/bin/env python3
"""A Wine "reg export" file as stable sorted text, one line per key and per value.

    reg_export_text.py EXPORT.reg... -- PATTERN...

Only keys matching one of the PATTERNs (regular expressions, case-insensitive, matched
from the start of the key path up to a backslash or the end) and their subkeys are kept.
Lines: "KEY" for a key, "KEY\t<name>\t<type>\t<data>" for a value; "@" is the default
value. Strings are shown as text, REG_EXPAND_SZ unexpanded, REG_MULTI_SZ joined by " | ",
numbers in hex, other types as hex bytes.
"""
import re
import sys


def read_lines(path):
    raw = open(path, "rb").read()
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8")
    joined, pending = [], ""
    for line in text.splitlines():
        if line.endswith("\\") and (pending or "=hex" in line):
            pending += line[:-1].strip()
            continue
        joined.append(pending + line.strip() if pending else line)
        pending = ""
    return joined


def parse_string(text):
    """The quoted string at the start of text; returns (value, rest)."""
    out, i = [], 1
    while i < len(text) and text[i] != '"':
        if text[i] == "\\" and i + 1 < len(text):
            i += 1
        out.append(text[i])
        i += 1
    return "".join(out), text[i + 1:]


def hex_bytes(text):
    return bytes(int(b, 16) for b in text.split(",") if b)


def utf16_strings(data):
    return data.decode("utf-16-le").split("\0")


def describe(data):
    if data.startswith('"'):
        return "REG_SZ", parse_string(data)[0]
    if data.startswith("dword:"):
        return "REG_DWORD", "0x" + data[6:].lower()
    match = re.match(r"hex(?:\(([0-9a-f]+)\))?:(.*)", data, re.I)
    if not match:
        return "UNKNOWN", data
    kind, payload = int(match.group(1) or "3", 16), hex_bytes(match.group(2))
    if kind == 2:
        return "REG_EXPAND_SZ", utf16_strings(payload)[0]
    if kind == 7:
        return "REG_MULTI_SZ", " | ".join(s for s in utf16_strings(payload) if s)
    if kind == 0xB:
        return "REG_QWORD", hex(int.from_bytes(payload, "little"))
    if kind == 1:
        return "REG_SZ", utf16_strings(payload)[0]
    names = {0: "REG_NONE", 3: "REG_BINARY", 4: "REG_DWORD"}
    return names.get(kind, "REG_TYPE_%d" % kind), payload.hex(",")


def main():
    split = sys.argv.index("--")
    paths = sys.argv[1:split]
    patterns = [re.compile(p + r"(\\|$)", re.I) for p in sys.argv[split + 1:]]
    key, keep, lines = None, False, set()
    for line in (line for path in paths for line in read_lines(path)):
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1]
            keep = any(p.match(key) for p in patterns)
            if keep:
                lines.add(key)
        elif keep and (line.startswith('"') or line.startswith("@=")):
            if line.startswith("@="):
                name, rest = "@", line[1:]
            else:
                name, rest = parse_string(line)
            kind, value = describe(rest[1:])
            lines.add("%s\t%s\t%s\t%s" % (key, name, kind, value))
    for line in sorted(lines, key=str.upper):
        print(line)


if __name__ == "__main__":
    main()
