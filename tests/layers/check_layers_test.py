#!/usr/bin/env python3
"""The layer check on small planted trees: each include it must refuse, in both
spellings, and the ones it must let through."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).with_name("check_layers.py")

# (file, its include line, whether the check must fail)
CASES = [
    ("engine/runner.cpp", '#include "installer/wizard.h"', True),
    ("engine/runner.cpp", "#include <installer/wizard.h>", True),
    ("engine/runner.cpp", "#include <platform/win32/handle.h>", True),
    ("engine/runner.cpp", "#include <tests/host/registry_fixture.h>", True),
    ("engine/runner.cpp", "#include <windows.h>", True),
    ("installer/wizard.cpp", "#include <engine/plan.h>", False),
    ("installer/wizard.cpp", '#include "wizard.h"', False),
    ("engine/runner.cpp", "#include <string>", False),
    ("engine/runner.cpp", "#include <gtest/gtest.h>", False),
]

# The headers the planted includes name, so that they resolve as in the real tree.
HEADERS = ["installer/wizard.h", "engine/plan.h", "platform/win32/handle.h", "tests/host/registry_fixture.h"]


def run_checker(source, include):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for header in HEADERS:
            (root / header).parent.mkdir(parents=True, exist_ok=True)
            (root / header).write_text("#pragma once\n")
        (root / source).parent.mkdir(parents=True, exist_ok=True)
        (root / source).write_text(include + "\n")
        return subprocess.run([sys.executable, "-B", str(CHECKER), str(root)], capture_output=True, text=True)


class LayerCheckTest(unittest.TestCase):
    def test_planted_includes(self):
        for source, include, refused in CASES:
            with self.subTest(source=source, include=include):
                result = run_checker(source, include)
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout)
                if refused:
                    self.assertIn(f"{source}:1: {include}", result.stdout)


if __name__ == "__main__":
    unittest.main()
