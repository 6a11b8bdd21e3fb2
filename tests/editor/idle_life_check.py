"""The figures' idle life, through the automation driver, read back with
Pillow. With `idle on` the editor's figure and the characters on the scene
breathe and blink, while what the driver reads of the parts (sprite, colour,
position, rotation) and the stored scene stay as they were; icons and
captures taken with it on are byte for byte those taken with it off; a GIF
of the editor shows it (its frames differ, some with the eyes shut, where
with it off all 45 are one picture), and the blink's frames are laid side by
side in WORKDIR/blink-strip.png to be looked at.

Usage: idle_life_check.py PROGRAM WORKDIR
"""

import glob
import os
import shutil
import subprocess
import sys

import numpy as np
from PIL import Image, ImageSequence

PROGRAM, WORK = sys.argv[1], sys.argv[2]
FIGURE = "Canvas/campoPersonaje/personaje"
PARTS = ["cuerpo", "ojos", "pupila", "cabelloFrente", "cejas", "boca"]
SAVED = "File saved on Gallery, it might take a few minutes to show"

OPEN = """load Editor
frames 1
press tienda/Card/btnClose
wait 1
"""


def run(name, script):
    work = os.path.join(WORK, name)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    result = subprocess.run([PROGRAM, "--headless", "--data-dir", os.path.join(work, "data"),
                             "--clock", "2026-05-01T10:00:00", "--script", "-"],
                            input=script, text=True, capture_output=True, cwd=work)
    if result.returncode != 0:
        sys.exit("{}: the driver failed:\n{}".format(name, result.stderr))
    return work, result.stdout


def fail(why):
    sys.exit("idle life: " + why)


def picture(path):
    return np.asarray(Image.open(path).convert("RGB"))


def dark(pixels, box):
    x0, y0, x1, y1 = box
    return int((np.asarray(Image.fromarray(pixels).convert("L"))[y0:y1, x0:x1] < 90).sum())


def part_checks(root):
    lines = []
    for part in PARTS:
        lines += ["expect position {}/{} is \"0 0 0\"".format(root, part),
                  "expect rotation {}/{} is \"0 0 0 1\"".format(root, part),
                  "expect colour {}/{} is \"1 1 1 1\"".format(root, part)]
    return lines


def check_editor_figure():
    """Three seconds of shots, a twentieth of a second apart."""
    shots = 60

    def script(idle):
        lines = [OPEN, "idle " + idle]
        for k in range(shots):
            lines += ["frames 3", "shot f{:02d}.png".format(k)]
            if k % 6 == 0:
                lines += ["expect position {} is \"0 10 0\"".format(FIGURE),
                          "expect sprite {}/ojos is ojos_9".format(FIGURE),
                          "expect sprite {}/pupila is pupila_9".format(FIGURE)] + part_checks(FIGURE)
        return "\n".join(lines) + "\n"

    moving, _ = run("editor-on", script("on"))
    still, _ = run("editor-off", script("off"))
    rest = picture(os.path.join(still, "f00.png"))
    if any(not np.array_equal(rest, picture(os.path.join(still, "f{:02d}.png".format(k)))) for k in range(shots)):
        fail("with idle off the figure moved")
    shown = [picture(os.path.join(moving, "f{:02d}.png".format(k))) for k in range(shots)]
    differ = sum(not np.array_equal(rest, s) for s in shown)
    if differ < shots // 2:
        fail("with idle on only {} of {} shots differ from the figure at rest".format(differ, shots))
    # The eyes of the 1080 x 1920 editor: shut, they lose most of their dark lines.
    eyes = (400, 490, 680, 600)
    if min(dark(s, eyes) for s in shown) > 0.5 * dark(rest, eyes):
        fail("no shot in three seconds shows the eyes shut")
    # Outside the figure nothing moves.
    changed = np.argwhere(np.any(np.stack(shown) != rest, axis=(0, 3)))
    (top, left), (bottom, right) = changed.min(axis=0), changed.max(axis=0)
    if left < 300 or right > 780 or top < 200 or bottom > 1100:
        fail("pixels changed outside the figure: rows {}..{}, columns {}..{}".format(top, bottom, left, right))


def check_pictures():
    """An icon and a capture taken mid-breath: the same bytes with idle on and
    off; the record saved the same."""
    script = OPEN + """idle {}
wait 0.73
press btnMenu
press btnMenuload
press btnSave
type inputNombre Ana
press btnConfirmar
wait 2.1
press btnCerrar
wait 1
press btnMenu
press btnMenuload
press AnaPanel/btnCargar
wait 1.37
press btnFoto
wait 2.1
press btnCerrar
press btnMenu
press btnMenuload
press btnSave
press btnConfirmar
wait 2.1
print character Ana
"""
    on, stored_on = run("pictures-on", script.format("on"))
    off, stored_off = run("pictures-off", script.format("off"))
    # Saved again over itself mid-breath: the same record.
    if "<Name>Ana</Name>" not in stored_on or stored_on != stored_off:
        fail("the record saved with idle on differs from the one saved with it off:\n" + stored_on)
    for file in ["data/files/%41na.JPG", "data/pictures/Quilmera/capture0.JPG"]:
        taken = [open(os.path.join(w, file), "rb").read() for w in (on, off)]
        if taken[0] != taken[1]:
            fail("{} taken with idle on differs from the one taken with it off".format(file))


def check_scene():
    """Three characters on the scene breathe and blink; their places hold."""
    names = ["Ana", "Bo", "Cy"]
    record = ("<?xml version=\\\"1.0\\\" encoding=\\\"utf-16\\\"?>\\n<Personaje><X>0</X><Y>0</Y>"
              "<Name>{}</Name><Elementos /></Personaje>")
    script = "".join("store set personaje:{} \"{}\"\n".format(n, record.format(n)) for n in names)
    script += "store set personajes \"<ArrayOfString>{}</ArrayOfString>\"\n".format(
        "".join("<string>{}</string>".format(n) for n in names))
    script += OPEN + "press btnMenu\npress btnMenuexit\npress btnConfirmar\nwait 1\n"
    script += "".join("press {}Panel/icon\n".format(n) for n in names)
    script += "wait 1\nshot rest.png\nprint key personajesVector3_escena\nidle on\n"
    for k in range(30):
        script += "frames 6\nshot s{:02d}.png\n".format(k)
        if k % 10 == 0:
            script += "".join("print position {}\n".format(n) for n in names)
            script += "\n".join(sum((part_checks(n) for n in names), [])) + "\n"
    script += "print key personajesVector3_escena\n"
    work, out = run("scene", script)
    # The stored scene, the places read three times, the stored scene again.
    first_end = out.index("</ArrayOfVector3>") + len("</ArrayOfVector3>\n")
    last_start = out.rindex("<?xml")
    if out[:first_end] != out[last_start:]:
        fail("the stored scene changed while its characters breathed")
    places = out[first_end:last_start].splitlines()
    if len(places) != 9 or places[0:3] != places[3:6] or places[0:3] != places[6:9]:
        fail("the characters' places moved: " + " / ".join(places))
    rest = picture(os.path.join(work, "rest.png"))
    differ = sum(not np.array_equal(rest, picture(os.path.join(work, "s{:02d}.png".format(k)))) for k in range(30))
    if differ < 15:
        fail("only {} of 30 shots of the scene differ from it at rest".format(differ))


def gif_frames(work):
    gifs = glob.glob(os.path.join(work, "data/pictures/Dovrika/*.gif"))
    if len(gifs) != 1:
        fail("{} GIFs written".format(len(gifs)))
    return [np.asarray(f.convert("RGB")) for f in ImageSequence.Iterator(Image.open(gifs[0]))]


def check_gif():
    script = OPEN + "idle {}\npress btnRecord\nwait 4.2\nawait text textoaMostrar is \"" + SAVED + "\"\n"
    on, _ = run("gif-on", script.format("on"))
    off, _ = run("gif-off", script.format("off"))
    # The figure's part of the band: not its top rows, where the recording's
    # counter reaches in, nor the record button pulsing at its right. Each
    # frame has a palette of its own, so the same figure may differ a little
    # in colour from frame to frame; a figure that moved differs by much more.
    def moved(frames):
        first = frames[0][8:, 60:260].astype(int)
        return sum(int(np.abs(f[8:, 60:260].astype(int) - first).max()) > 60 for f in frames[1:])

    still = gif_frames(off)
    if moved(still):
        fail("with idle off the figure moves in {} frames of the GIF".format(moved(still)))
    frames = gif_frames(on)
    if len(frames) != 45 or moved(frames) < 20:
        fail("the GIF has {} frames, the figure moved in {} of them".format(len(frames), moved(frames)))
    # The eyes in the 320 x 284 band of the editor.
    eyes = (110, 70, 210, 115)
    counts = [dark(f, eyes) for f in frames]
    shut = int(np.argmin(counts))
    if counts[shut] > 0.6 * dark(still[0], eyes):
        fail("no frame of the GIF shows the eyes shut: " + " ".join(map(str, counts)))
    # The blink and the frames round it, the head at twice its size.
    picked = range(max(0, shut - 3), min(len(frames), shut + 4))
    head = (90, 10, 230, 150)
    strip = Image.new("RGB", (2 * (head[2] - head[0]) * len(picked), 2 * (head[3] - head[1])), "white")
    for i, k in enumerate(picked):
        face = Image.fromarray(frames[k]).crop(head)
        strip.paste(face.resize((face.width * 2, face.height * 2), Image.NEAREST), (i * face.width * 2, 0))
    strip.save(os.path.join(WORK, "blink-strip.png"))


os.makedirs(WORK, exist_ok=True)
check_editor_figure()
check_pictures()
check_scene()
check_gif()
