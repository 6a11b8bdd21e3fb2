"""Encodes frames with gif-encode and decodes the result with Pillow, an
independent decoder: frame count, sizes, delay and loop must be what was
asked, and every decoded pixel must be the palette entry nearest (sum of
channel differences) to its source pixel, which is what the encoder means to
write. Frames mix gradients, flat areas and noise, so the LZW table fills and
is cleared within a frame.

    decode_check.py GIF_ENCODE WORK_DIR"""

import os
import subprocess
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
from gif_file import GifFile  # noqa: E402


def frames(width, height, count, seed):
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width]
    out = []
    for i in range(count):
        rgb = np.zeros((height, width, 3), np.uint8)
        rgb[..., 0] = (x * 255 // max(width - 1, 1) + 9 * i) % 256
        rgb[..., 1] = y * 255 // max(height - 1, 1)
        rgb[..., 2] = ((x // 16 + y // 16) % 2) * 200
        noise = (x > width // 2) & (y < height // 2)
        rgb[noise] = rng.integers(0, 256, (int(noise.sum()), 3), dtype=np.uint8)
        out.append(rgb)
    return out


def check(encoder, work, name, size, count, args, want_loop, want_delay):
    sources = frames(size[0], size[1], count, seed=len(name))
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
    for i in range(count):
        image.seek(i)
        assert image.info["duration"] == want_delay * 10, (name, i, image.info["duration"])
        decoded = np.asarray(image.convert("RGB"), np.int32).reshape(-1, 3)
        source = sources[i].astype(np.int32).reshape(-1, 3)
        palette = np.frombuffer(blocks.frames[i]["palette"], np.uint8).astype(np.int32).reshape(-1, 3)
        best = np.full(len(source), 1 << 30)
        for start in range(0, len(palette), 32):  # nearest distance, a slice of the palette at a time
            part = palette[start:start + 32]
            best = np.minimum(best, np.abs(source[:, None, :] - part[None, :, :]).sum(2).min(1))
        got = np.abs(source - decoded).sum(1)
        wrong = np.flatnonzero(got != best)
        assert wrong.size == 0, "%s frame %d: %d pixels not the nearest palette entry (first at %d)" % (
            name, i, wrong.size, wrong[0])
    print("%s: %d frames of %dx%d decoded and checked" % (name, count, size[0], size[1]))


def main():
    encoder, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    cases = [
        # name, size, frames, options, loop seen, delay seen
        ("app-size", (320, 284), 4, ["--delay", "7", "--quality", "15", "--loop", "0", "--workers", "3"], 0, 7),
        ("once-one-core", (97, 61), 3, ["--delay", "12", "--quality", "1", "--loop", "-1", "--workers", "1"], None, 12),
        ("three-loops", (200, 150), 2, ["--delay", "0", "--quality", "100", "--loop", "3"], 3, 0),
        ("one-pixel", (1, 1), 2, ["--quality", "500"], 0, 7),
    ]
    for case in cases:
        check(encoder, work, *case)


if __name__ == "__main__":
    main()
