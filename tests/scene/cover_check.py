"""Backgrounds keep their proportions: a wide and a tall picture with a
circle, imported through the automation driver, fill the screen as cover
(scaled to fill, centred, cut at the edges), read from the shown pixels by
Pillow: the circle stays round, the picture reaches every edge of the stage,
and the stored file keeps the picture's own shape.

Usage: cover_check.py PROGRAM WORKDIR   (shots land in WORKDIR/<case>/)
"""

import os
import shutil
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw

PROGRAM, WORK = sys.argv[1], sys.argv[2]

BACK = (40, 170, 90)   # the picture's ground
RING = (230, 40, 60)   # the circle, drawn at the picture's centre

SCRIPT = """load Editor
press tienda/Card/btnClose
wait 1
press btnMenu
press btnMenuexit
press btnConfirmar
wait 1
press Btnfondo
press fondo_none/fondo_none
pick {picture}
expect sprite fondo is LoadedFondo
expect picture files/LoadedFondo.JPG is "{stored}"
shot shown.png
"""


def picture(path, size, radius):
    image = Image.new("RGB", size, BACK)
    cx, cy = size[0] / 2, size[1] / 2
    ImageDraw.Draw(image).ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=RING)
    image.save(path)


def check(name, size, radius, stored):
    work = os.path.join(WORK, name)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    picture(os.path.join(work, "circle.png"), size, radius)
    script = os.path.join(work, "run.qs")
    with open(script, "w") as f:
        f.write(SCRIPT.format(picture="circle.png", stored=stored))
    done = subprocess.run([PROGRAM, "--headless", "--data-dir", data, "--script", script], cwd=work,
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr[-2000:]

    shot = np.asarray(Image.open(os.path.join(work, "shown.png")).convert("RGB")).astype(int)
    # The stage left of the scene mode's round buttons (the record button is red
    # too), above the category bar.
    left, top, right, bottom = 0, 160, 900, 1080
    red = (np.abs(shot[top:bottom, left:right] - RING).max(axis=2) < 40)
    rows, cols = np.nonzero(red)
    rows, cols = rows + top, cols + left
    assert rows.size > 0, name
    height = rows.max() - rows.min() + 1
    width = cols.max() - cols.min() + 1
    # Round on screen (a stretched picture made it about three times taller).
    assert abs(width / height - 1) < 0.04, (name, width, height)
    # Centred on the screen, and as large as cover makes it: the stored
    # picture's shorter fit scaled up to fill the 1080 x 1920 screen.
    sw, sh = (int(v) for v in stored.split())
    scale = max(1080 / sw, 1920 / sh)
    expected = 2 * radius * (sw / size[0]) * scale
    assert abs(width - expected) < 0.03 * expected, (name, width, expected)
    assert abs((cols.min() + cols.max()) / 2 - 540) < 4 and abs((rows.min() + rows.max()) / 2 - 960) < 4, name
    # The picture reaches both sides of the stage (no bands of the screen
    # behind it): the ground's colour at the stage's left and right edges.
    for x in (2, 1077):
        for y in (400, 700):
            assert np.abs(shot[y, x] - BACK).max() < 30, (name, x, y, shot[y, x])


check("wide", (2000, 1200), 70, "1080 648")
check("tall", (1200, 2000), 70, "648 1080")
