"""The exports read back by independent readers (Pillow, zipfile), the
program driven through its automation driver on fresh data folders.

Transparent PNGs at 1x, 2x and 4x: sizes in proportion, a clear border
around the figure, and the 1x picture laid over the screen where it says it
was drawn (its oFFs chunk) matching the screen's own pixels of the figure.
The recipe round trip: a character exported, then imported into an empty
gallery and saved, is stored as the same record. Pictures without a
recipe, with a damaged one or one of a later version are refused with their
own message and change nothing. The OpenRaster file: the mimetype first and
stored, one layer per worn part in drawing order, placed so that stacked
they give the merged image. The reference sheet: its page, the recipe, a
swatch of every tinted part in its exact colour.

    export_check.py QUILMERA WORK_DIR"""

import os
import shutil
import struct
import subprocess
import sys
import zlib

import numpy as np
from PIL import Image

PROGRAM, WORK = sys.argv[1], sys.argv[2]

OPEN_EDITOR = """load Editor
frames 1
press tienda/Card/btnClose
wait 1
"""

# A character with a tinted, mirrored front hair, a nudged mouth and a bio
# (not saved yet: the name prompt that "Save bio" opens is closed).
DRESS = """press btnRandom
press BtncabelloFrente
press btngirar
press btnColor
slide colorPallete 0.8
slide slider_sat 0.6
press btnAddColor
press btnColor
press panel_color/prefab_color/btnAplicar
press btnClose
press Btnboca
press btnMoveUp
press btnMoveUp
press btnMenu
press btnMenuBio
type infoBio/Card/InputName "Ana Lía"
type infoBio/Card/InputAge "17"
type infoBio/Card/InputLikes "tea & rain"
type infoBio/Card/InputDislikes "<loud> noises"
type infoBio/Card/InputSummary "A quiet painter."
press btnGuardarBio
wait 1
press panelConfirmar/Card/btnClose
wait 1
"""

EXPORT = """press btnMenu
press btnMenupng
expect shown panelExport is shown
press btnExport{scale}
expect shown panelExport is hidden
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
"""

SAVE_AND_PRINT = """press btnSave
wait 2.1
print character "Ana Lía"
"""


def run(name, script, data=None):
    folder = os.path.join(WORK, name)
    data = data or os.path.join(folder, "data")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "script.qs")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    done = subprocess.run([PROGRAM, "--headless", "--seed", "7", "--data-dir", data, "--script", path],
                          cwd=folder, capture_output=True, text=True)
    assert done.returncode == 0, (name, done.returncode, done.stderr[-3000:])
    return done.stdout, data


def chunks(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, out = 8, []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        out.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    return out


def write_png(path, parts):
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        for kind, body in parts:
            f.write(struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))


def offset(path):
    for kind, body in chunks(path):
        if kind == b"oFFs":
            x, y, unit = struct.unpack(">iiB", body)
            assert unit == 0, unit
            return x, y
    raise AssertionError("no oFFs chunk in " + path)


def with_recipe(source, target, version, recipe):
    """A copy of an export whose recipe chunks are replaced (uncompressed iTXt)."""
    parts = []
    for kind, body in chunks(source):
        if kind in (b"iTXt", b"tEXt", b"zTXt"):
            continue
        parts.append((kind, body))
        if kind == b"IHDR":
            for key, text in (("Quilmera character version", version), ("Quilmera character", recipe)):
                if text is not None:
                    parts.append((b"iTXt", key.encode() + b"\0\0\0\0\0" + text.encode()))
    write_png(target, parts)


def check_exports():
    script = OPEN_EDITOR + DRESS + "shot screen.png\n" + "".join(EXPORT.format(scale=s) for s in (1, 2, 4))
    script += SAVE_AND_PRINT
    stdout, data = run("export", script)
    album = os.path.join(data, "pictures", "Quilmera")
    # Named after the character (encoded as icons are) and a free number.
    names = sorted(os.listdir(album))
    assert names == ["%41na%20%4c%c3%ada-1.png", "%41na%20%4c%c3%ada-2.png", "%41na%20%4c%c3%ada-3.png"], names
    pictures = [Image.open(os.path.join(album, n)) for n in names]
    for p in pictures:
        assert p.mode == "RGBA", p.mode
    (w1, h1), (w2, h2), (w4, h4) = (p.size for p in pictures)
    for k, (w, h) in ((2, (w2, h2)), (4, (w4, h4))):
        assert abs(w - k * w1) <= k + 2 and abs(h - k * h1) <= k + 2, (k, w1, h1, w, h)
    x1, y1 = offset(os.path.join(album, names[0]))
    x4, y4 = offset(os.path.join(album, names[2]))
    assert abs(x4 - 4 * x1) <= 6 and abs(y4 - 4 * y1) <= 6, ((x1, y1), (x4, y4))

    for p in pictures:
        a = np.asarray(p)[..., 3]
        # Transparent around the figure: a clear margin on every side, and
        # much of the box clear (a figure is no rectangle).
        border = max(4, p.size[0] // 60)
        for edge in (a[:border], a[-border:], a[:, :border], a[:, -border:]):
            assert edge.max() == 0, (p.size, int(edge.max()))
        assert (a == 0).mean() > 0.3, (a == 0).mean()
        assert (a == 255).mean() > 0.2, (a == 255).mean()

    # The 4x picture is drawn sharp, not enlarged: its edges are as steep as
    # the 1x picture's, so far fewer of its pixels are part-transparent.
    a1 = np.asarray(pictures[0])[..., 3]
    a4 = np.asarray(pictures[2])[..., 3]
    soft1 = ((a1 > 0) & (a1 < 255)).sum() / (a1 > 0).sum()
    soft4 = ((a4 > 0) & (a4 < 255)).sum() / (a4 > 0).sum()
    assert soft4 < soft1 / 2.5, (soft1, soft4)

    # The 1x picture over the screen at its place: where it is opaque, the
    # screen shows the same figure.
    screen = np.asarray(Image.open(os.path.join(WORK, "export", "screen.png")).convert("RGB")).astype(int)
    one = np.asarray(pictures[0]).astype(int)
    region = screen[y1:y1 + h1, x1:x1 + w1]
    assert region.shape[:2] == (h1, w1), (region.shape, (x1, y1, w1, h1))
    opaque = one[..., 3] == 255
    # The screen enlarges the packaged pictures (1.25x), so outlines there are
    # a little softer: only the edges of lines differ.
    difference = np.abs(region - one[..., :3]).max(axis=2)[opaque]
    assert np.percentile(difference, 50) <= 3, np.percentile(difference, 50)
    assert np.percentile(difference, 90) <= 16, np.percentile(difference, 90)
    # Shifted by a few pixels it no longer matches: the place is the figure's own.
    for dx, dy in ((3, 0), (0, 3)):
        shifted = screen[y1 + dy:y1 + dy + h1, x1 + dx:x1 + dx + w1]
        off = np.abs(shifted - one[..., :3]).max(axis=2)[opaque]
        assert np.percentile(off, 90) > 40, (dx, dy, np.percentile(off, 90))

    # Views for a person: the 4x over a checkerboard.
    four = pictures[2]
    yy, xx = np.mgrid[0:four.size[1], 0:four.size[0]]
    tone = (((xx // 64) + (yy // 64)) % 2 * 70 + 170).astype(np.uint8)
    board = Image.fromarray(np.stack([tone, tone, tone, np.full_like(tone, 255)], -1), "RGBA")
    board.alpha_composite(four)
    board.convert("RGB").save(os.path.join(WORK, "export-4x-over-checkerboard.png"))

    stored = stdout[stdout.index("<?xml"):]
    return os.path.join(album, names[0]), stored


def check_round_trip(exported, stored):
    # Into an empty gallery: the imported character saved is the same record.
    script = OPEN_EDITOR + """press btnMenu
press btnMenuload
press nuevoPanel/btnImportCharacter
pick {0}
expect shown ScrollRectOpcionespersonaje is absent
expect rotation cabelloFrente is "0 -1 0 0"
expect position boca is "0 2 0"
""".format(exported) + SAVE_AND_PRINT
    stdout, _ = run("import", script)
    again = stdout[stdout.index("<?xml"):]
    assert again == stored, (again, stored)
    assert "<Gustos>tea &amp; rain</Gustos>" in stored, stored

    # Dropped on the window, with no picture asked for, it opens the same way.
    script = OPEN_EDITOR + """drop {0}
expect rotation cabelloFrente is "0 -1 0 0"
expect position boca is "0 2 0"
""".format(exported) + SAVE_AND_PRINT
    stdout, _ = run("drop", script)
    assert stdout[stdout.index("<?xml"):] == stored

    # Into the gallery that holds the name: the user names it first, as a save asks.
    script = OPEN_EDITOR + """press btnMenu
press btnMenuload
press nuevoPanel/btnImportCharacter
pick {0}
expect text panelConfirmar/Card/Panel/texto1 is "ALREADY EXISTS"
expect shown inputNombre is shown
expect text inputNombre is "Ana Lía"
expect shown ScrollRectOpcionespersonaje is shown
type inputNombre "Ana 2"
press btnConfirmar
expect shown ScrollRectOpcionespersonaje is absent
press btnSave
wait 2.1
print character "Ana 2"
print key personajes
""".format(exported)
    stdout, _ = run("import-taken", script, data=os.path.join(WORK, "export", "data"))
    assert "<Name>Ana 2</Name>" in stdout and "<Edad>17</Edad>" in stdout, stdout
    assert "<string>Ana Lía</string>" in stdout and "<string>Ana 2</string>" in stdout, stdout


def check_refused(exported):
    folder = os.path.join(WORK, "refused")
    os.makedirs(folder, exist_ok=True)
    foreign = os.path.join(folder, "foreign.png")
    Image.new("RGBA", (40, 30), (200, 10, 10, 255)).save(foreign)
    damaged = os.path.join(folder, "damaged.png")
    with_recipe(exported, damaged, "1", "<Personaje><Name>Ana</Name><X>not a number</X>")
    newer = os.path.join(folder, "newer.png")
    with_recipe(exported, newer, "2", open_recipe(exported))
    # A byte of the recipe changed, its chunk's check no longer holds.
    flipped = os.path.join(folder, "flipped.png")
    with open(exported, "rb") as f:
        raw = bytearray(f.read())
    at = raw.index(b"Quilmera character\0") + 40
    raw[at] ^= 0x55
    with open(flipped, "wb") as f:
        f.write(raw)
    truncated = os.path.join(folder, "truncated.png")
    with open(exported, "rb") as f:
        head = f.read()[:20]
    with open(truncated, "wb") as f:
        f.write(head)
    not_png = os.path.join(folder, "notes.png")
    with open(not_png, "w") as f:
        f.write("just text")
    cases = [
        (foreign, "This picture holds no Quilmera character."),
        (damaged, "The character in this picture is damaged and cannot be opened."),
        (newer, "This character was made with a newer Quilmera. Update the app to open it."),
        (flipped, "The character in this picture is damaged and cannot be opened."),
        (truncated, "The character in this picture is damaged and cannot be opened."),
        (not_png, "This file is not a PNG picture."),
    ]
    script = OPEN_EDITOR
    for path, message in cases:
        script += """press btnMenu
press btnMenuload
press nuevoPanel/btnImportCharacter
pick {0}
expect text panelConfirmacion/Card/Panel/texto1 is "NOT IMPORTED"
expect text panelConfirmacion/Card/Panel/texto2 is "{1}"
expect sprite cabelloFrente is cabelloFrente_40
expect shown ScrollRectOpcionespersonaje is shown
press btnCerrar
wait 1
press ScrollRectOpcionespersonaje/PANELpersonaje/nuevoPanel/btnItem
""".format(path, message)
    # Dropped on the window, a foreign picture is refused the same way.
    script += """drop {0}
expect text panelConfirmacion/Card/Panel/texto2 is "This picture holds no Quilmera character."
expect sprite cabelloFrente is cabelloFrente_40
""".format(foreign)
    script += "print keys\n"
    stdout, _ = run("refused", script)
    assert "Ana" not in stdout, stdout


def open_recipe(exported):
    for kind, body in chunks(exported):
        if kind == b"iTXt" and body.startswith(b"Quilmera character\0"):
            rest = body[len(b"Quilmera character") + 1:]
            compressed, rest = rest[0], rest[2:]
            rest = rest[rest.index(b"\0") + 1:]
            rest = rest[rest.index(b"\0") + 1:]
            return (zlib.decompress(rest) if compressed else rest).decode()
    raise AssertionError("no recipe in " + exported)


# The editor figure's parts in drawing order (the scene tree's).
TREE = ["cabelloAtras", "alas", "cola", "cuerpo", "calcetines", "zapatos", "pantalon", "camiseta", "vestido",
        "sueter", "collar", "manos", "boca", "ojos", "pupila", "cachetes", "orejas", "cabelloFrente", "cejas",
        "cuernos", "lentes", "gorro", "sostener"]


def check_layers_and_sheet():
    script = OPEN_EDITOR + DRESS + """press btnMenu
press btnMenulayers
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
press btnMenu
press btnMenusheet
expect text panelConfirmacion/Card/Panel/texto1 is "Saved successfully"
press btnCerrar
wait 1
"""
    script += "".join("print sprite personaje/%s\nprint colour personaje/%s\n" % (c, c) for c in TREE)
    stdout, data = run("layers", script)
    lines = stdout.strip().split("\n")[-2 * len(TREE):]
    sprites = dict(zip(TREE, lines[0::2]))
    colours = dict(zip(TREE, lines[1::2]))
    worn = [c for c in TREE if sprites[c] not in ("mascara", "none")]
    album = os.path.join(data, "pictures", "Quilmera")
    assert sorted(os.listdir(album)) == ["%41na%20%4c%c3%ada-1.ora", "%41na%20%4c%c3%ada-sheet-1.png"], os.listdir(album)

    # The OpenRaster file as a reader sees it.
    import xml.etree.ElementTree as ET
    import zipfile
    with zipfile.ZipFile(os.path.join(album, "%41na%20%4c%c3%ada-1.ora")) as ora:
        first = ora.infolist()[0]
        assert first.filename == "mimetype" and first.compress_type == zipfile.ZIP_STORED, first
        assert ora.read("mimetype") == b"image/openraster"
        assert ora.namelist()[1] == "stack.xml", ora.namelist()
        image = ET.fromstring(ora.read("stack.xml"))
        w, h = int(image.get("w")), int(image.get("h"))
        layers = image.find("stack").findall("layer")
        # Listed topmost first: read bottom up, the parts in drawing order.
        names = [l.get("name") for l in reversed(layers)]
        assert names == worn, (names, worn)
        merged = Image.open(__import__("io").BytesIO(ora.read("mergedimage.png")))
        assert merged.size == (w, h), (merged.size, w, h)
        thumb = Image.open(__import__("io").BytesIO(ora.read("Thumbnails/thumbnail.png")))
        assert max(thumb.size) == 256 and abs(thumb.size[0] / thumb.size[1] - w / h) < 0.02, thumb.size
        stacked = Image.new("RGBA", (w, h))
        listing = []
        for layer in reversed(layers):
            picture = Image.open(__import__("io").BytesIO(ora.read(layer.get("src")))).convert("RGBA")
            x, y = int(layer.get("x")), int(layer.get("y"))
            assert 0 <= x and 0 <= y and x + picture.size[0] <= w and y + picture.size[1] <= h, (layer.attrib, picture.size)
            # Each layer is its part alone: cropped to what it draws, transparent around it.
            alpha = np.asarray(picture)[..., 3]
            assert alpha[0].max() > 0 or alpha[-1].max() > 0 or alpha[:, 0].max() > 0, layer.get("name")
            stacked.alpha_composite(picture, (x, y))
            listing.append("%-14s %-22s at %5d %5d  %4d x %4d" % (layer.get("name"), layer.get("src"), x, y, *picture.size))
        difference = np.abs(np.asarray(stacked).astype(int) - np.asarray(merged).astype(int)).max(axis=2)
        assert np.percentile(difference, 99.5) <= 8, np.percentile(difference, 99.5)
    with open(os.path.join(WORK, "layers-listed.txt"), "w") as f:
        f.write("%s: %d x %d, %d layers, bottom first\n" % (album, w, h, len(layers)) + "\n".join(listing) + "\n")

    # The reference sheet: its page, the recipe inside, a swatch of every
    # tinted part in its exact colour.
    sheet_path = os.path.join(album, "%41na%20%4c%c3%ada-sheet-1.png")
    sheet = Image.open(sheet_path)
    assert sheet.size == (2200, 1700), sheet.size
    assert "Quilmera character" in sheet.info, sheet.info.keys()
    page = np.asarray(sheet.convert("RGB")).astype(int)
    tinted = [c for c in worn if colours[c] != "1 1 1 1"]
    assert tinted, colours
    swatches = page[840:1640, 880:2140]
    for c in tinted:
        rgb = [round(float(v) * 255) for v in colours[c].split()[:3]]
        block = np.all(swatches == rgb, axis=2)
        assert block.sum() >= 80 * 80, (c, rgb, int(block.sum()))
    # The face at 2x: the close-up holds the 2x figure's own pixels, so it
    # is far larger than the full figure beside it.
    face = page[60:780, 880:1600]
    assert (np.abs(face - [0xf7, 0xf2, 0xfc]).max(axis=2) > 30).mean() > 0.5
    shutil.copy(sheet_path, os.path.join(WORK, "reference-sheet.png"))


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    exported, stored = check_exports()
    check_round_trip(exported, stored)
    check_refused(exported)
    check_layers_and_sheet()
    print("exports checked")


main()
