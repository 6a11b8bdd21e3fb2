"""A character's icon is the same picture on every screen: saved on a 9:16
screen, on a taller one (where the layout hangs from the top) and in a
landscape window (where the figure stands in the left column), the icon
shows the same square around the figure, at the size the screen draws it.
Read back with Pillow and compared with the 9:16 icon.

Usage: icon_screens_check.py PROGRAM WORKDIR   (icons land in WORKDIR/<screen>/)
"""

import os
import shutil
import subprocess
import sys

import numpy as np
from PIL import Image

PROGRAM, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

SCRIPT = """load Editor
press tienda/Card/btnClose
wait 1
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
"""


def icon(screen):
    work = os.path.join(WORK, screen)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    script = os.path.join(work, "save.qs")
    with open(script, "w") as f:
        f.write(SCRIPT)
    data = os.path.join(work, "data")
    done = subprocess.run([PROGRAM, "--headless", "--screen", screen, "--data-dir", data, "--script", script],
                          cwd=work, capture_output=True, text=True)
    assert done.returncode == 0, done.stderr[-2000:]
    return Image.open(os.path.join(data, "files", "%41na.JPG")).convert("RGB")


reference = icon("1080x1920")
assert reference.size == (1024, 1024), reference.size
for screen, side in (("1080x2340", 1024), ("1920x1080", 576), ("540x960", 512)):
    shown = icon(screen)
    assert shown.size == (side, side), (screen, shown.size)
    want = np.asarray(reference.resize((side, side), Image.BILINEAR)).astype(int)
    diff = np.abs(np.asarray(shown).astype(int) - want).mean()
    assert diff < 4, f"{screen}: the icon differs from the 9:16 one by {diff:.2f} on average"
    print(f"{screen}: icon {side} x {side}, {diff:.2f} from the 9:16 one")
