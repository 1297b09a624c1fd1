#!/usr/bin/env python3
"""Writes the engine benchmark's payload: 2,000 files of about 120 MB in three levels
(10 folders x 10 folders x 20 files), sizes from 4 KB to 116 KB, contents that do not
compress. The same tree on every run, so that figures of different runs compare.

    make_payload.py FOLDER
"""
import os
import random
import sys

TOP_FOLDERS, SUB_FOLDERS, FILES = 10, 10, 20
SMALLEST, LARGEST = 4 * 1024, 116 * 1024  # the mean, 60 KB, makes 120 MB in all


def main(root):
    rng = random.Random(20240601)
    total = 0
    for top in range(TOP_FOLDERS):
        for sub in range(SUB_FOLDERS):
            folder = os.path.join(root, f"d{top:02}", f"s{sub:02}")
            os.makedirs(folder, exist_ok=True)
            for number in range(FILES):
                size = rng.randint(SMALLEST, LARGEST)
                with open(os.path.join(folder, f"f{number:02}.dat"), "wb") as out:
                    out.write(rng.randbytes(size))
                total += size
    print(f"{TOP_FOLDERS * SUB_FOLDERS * FILES} files, {total / 1e6:.0f} MB in {root}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
