"""Encodes frames with gif-encode and decodes the result with Pillow, an
independent decoder: frame count, sizes, delay and loop must be what was
asked. A frame redraws the rectangle where it differs from the one before:
every pixel inside must be the palette entry nearest (squared distance) to
its source pixel, which is what the encoder means to write, and every pixel
outside must be what the frame before showed, on an unchanged source. Frames
mix gradients, flat areas and noise, so the LZW table fills and is cleared
within a frame.

    decode_check.py GIF_ENCODE WORK_DIR"""

import os
import subprocess
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
from gif_file import GifFile  # noqa: E402


def frames(width, height, count, seed, moving):
    """moving: the whole picture changes from frame to frame, else a small
    square moves over a still picture (and the last frame repeats the one
    before it)."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width]
    out = []
    for i in range(count):
        if not moving and out:
            rgb = out[0].copy()
            at = min(i, count - 2) * 3
            rgb[at % height:at % height + 5, (2 * at) % width:(2 * at) % width + 7] = (250, 10 * i % 256, 40)
            out.append(rgb)
            continue
        rgb = np.zeros((height, width, 3), np.uint8)
        rgb[..., 0] = (x * 255 // max(width - 1, 1) + 9 * i) % 256
        rgb[..., 1] = y * 255 // max(height - 1, 1)
        rgb[..., 2] = ((x // 16 + y // 16) % 2) * 200
        noise = (x > width // 2) & (y < height // 2)
        rgb[noise] = rng.integers(0, 256, (int(noise.sum()), 3), dtype=np.uint8)
        out.append(rgb)
    return out


def check(encoder, work, name, size, count, moving, args, want_loop, want_delay):
    sources = frames(size[0], size[1], count, len(name), moving)
    paths = []
    for i, rgb in enumerate(sources):
        path = os.path.join(work, "%s-%02d.png" % (name, i))
        Image.fromarray(rgb, "RGB").save(path)
        paths.append(path)
    gif_path = os.path.join(work, name + ".gif")
    subprocess.run([encoder, *args, "-o", gif_path, *paths], check=True)

    with open(gif_path, "rb") as f:
        blocks = GifFile(f.read())
    assert (blocks.width, blocks.height) == size, (name, blocks.width, blocks.height)
    assert blocks.loop == want_loop, (name, blocks.loop)
    assert len(blocks.frames) == count, (name, len(blocks.frames))
    assert [f["local"] for f in blocks.frames] == [False] + [True] * (count - 1), name

    image = Image.open(gif_path)
    assert image.n_frames == count, (name, image.n_frames)
    assert image.size == size
    assert image.info.get("loop") == want_loop, (name, image.info.get("loop"))
    shown = None
    for i in range(count):
        image.seek(i)
        assert image.info["duration"] == want_delay * 10, (name, i, image.info["duration"])
        frame = blocks.frames[i]
        inside = np.zeros(size[::-1], bool)
        inside[frame["y"]:frame["y"] + frame["height"], frame["x"]:frame["x"] + frame["width"]] = True
        if i == 0:
            assert inside.all(), name
        decoded_image = np.asarray(image.convert("RGB"), np.int32)
        if shown is not None:
            outside = ~inside
            assert (sources[i][outside] == sources[i - 1][outside]).all(), (name, i, "a changed pixel left out")
            assert (decoded_image[outside] == shown[outside]).all(), (name, i, "the rest of the screen moved")
        shown = decoded_image
        decoded = decoded_image[inside].reshape(-1, 3)
        source = sources[i][inside].astype(np.int32).reshape(-1, 3)
        palette = np.frombuffer(frame["palette"], np.uint8).astype(np.int32).reshape(-1, 3)
        best = np.full(len(source), 1 << 30)
        for start in range(0, len(palette), 32):  # nearest distance, a slice of the palette at a time
            part = palette[start:start + 32]
            best = np.minimum(best, ((source[:, None, :] - part[None, :, :]) ** 2).sum(2).min(1))
        got = ((source - decoded) ** 2).sum(1)
        wrong = np.flatnonzero(got != best)
        assert wrong.size == 0, "%s frame %d: %d pixels not the nearest palette entry (first at %d)" % (
            name, i, wrong.size, wrong[0])
    print("%s: %d frames of %dx%d decoded and checked" % (name, count, size[0], size[1]))


def refusals(encoder, work):
    """Frames that cannot be read or do not fit end the run with a message and no file."""
    small = os.path.join(work, "small.png")
    large = os.path.join(work, "large.png")
    Image.new("RGB", (4, 4)).save(small)
    Image.new("RGB", (5, 4)).save(large)
    out = os.path.join(work, "refused.gif")
    for frames, why in (([small, os.path.join(work, "missing.png")], "cannot read"), ([small, large], "is 5x4")):
        run = subprocess.run([encoder, "-o", out, *frames], capture_output=True, text=True)
        assert run.returncode == 1 and why in run.stderr, (run.returncode, run.stderr)
        assert not os.path.exists(out)
    run = subprocess.run([encoder, "--quality", "x", "-o", out, small], capture_output=True, text=True)
    assert run.returncode == 2 and "usage" in run.stderr, (run.returncode, run.stderr)
    print("refusals checked")


def main():
    encoder, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    refusals(encoder, work)
    cases = [
        # name, size, frames, whole picture moves, options, loop seen, delay seen
        ("app-size", (320, 284), 4, True, ["--delay", "7", "--quality", "15", "--loop", "0", "--workers", "3"], 0, 7),
        ("small-changes", (320, 284), 6, False, ["--quality", "15", "--workers", "4"], 0, 7),
        ("once-one-core", (97, 61), 3, True, ["--delay", "12", "--quality", "1", "--loop", "-1", "--workers", "1"],
         None, 12),
        ("three-loops", (200, 150), 2, True, ["--delay", "0", "--quality", "100", "--loop", "3"], 3, 0),
        ("one-pixel", (1, 1), 2, True, ["--quality", "500"], 0, 7),
    ]
    for case in cases:
        check(encoder, work, *case)


if __name__ == "__main__":
    main()
