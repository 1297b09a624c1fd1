#!/usr/bin/env python3
"""Start-up timeline of one program from a Wine trace (WINEDEBUG=+timestamp,+pid,+loaddll,+relay
with a RelayInclude list): milliseconds from the program's image load to each library load, thread
start and end, COM call, page window, window shown, control load and message box, per thread.

    startup_timeline.py TRACE PROGRAM.exe
"""
import re
import sys

PAGE_CLASS = 'L"QlxPage"'


def events(lines, program):
    loaded = 'Loaded L"'
    pid = None
    for line in lines:
        if loaded in line and line.split('"')[1].endswith('\\' + program):
            pid = line.split(':')[1]  # the last start of the program counts
    start = None
    for line in lines:
        fields = line.split(':', 3)
        if len(fields) < 4 or fields[1] != pid:
            continue
        try:
            seconds = float(fields[0])
        except ValueError:
            continue
        start = seconds if start is None else start
        text = fields[3]
        match = re.search(r'Loaded L"[^"]*?([^\\"]+)"', text)
        if match:
            what = 'load ' + match.group(1)
        elif 'THREAD_DETACH' in text and text.startswith('Call TLS'):
            what = 'thread ends'
        elif text.startswith('Call '):
            call = re.match(r'Call (\S+?)\((.*)', text)
            if call is None:  # a callback or entry point, not a function of the list
                continue
            name, arguments = call.group(1), call.group(2)
            if name.endswith('CreateWindowExW') and PAGE_CLASS not in arguments:
                continue
            what = name.split('.')[-1] + ' ' + ' '.join(re.findall(r'L"([^"]*)"', arguments))[:70]
        else:
            continue
        yield (seconds - start) * 1000, fields[2], what


def main():
    with open(sys.argv[1], errors='replace') as trace:
        lines = trace.read().splitlines()
    threads = {}
    for milliseconds, thread, what in events(lines, sys.argv[2]):
        label = threads.setdefault(thread, 'main' if not threads else 'thread %d' % len(threads))
        print('%8.1f ms  %-9s %s' % (milliseconds, label, what))


if __name__ == '__main__':
    main()
