"""A small reader of a GIF file's blocks, for tests: the logical screen, the
loop count of the NETSCAPE2.0 extension and, per image, its delay, the
rectangle it draws and its colour table. Image data is skipped, not decoded."""

import struct


class GifFile:
    def __init__(self, data):
        if data[:6] != b"GIF89a":
            raise ValueError("not a GIF89a file")
        self.width, self.height, packed = struct.unpack("<HHB", data[6:11])
        pos = 13
        self.global_palette = None
        if packed & 0x80:
            size = 3 * (2 << (packed & 7))
            self.global_palette = data[pos:pos + size]
            pos += size
        self.loop = None  # absent: plays once
        self.frames = []
        delay = None
        while True:
            kind = data[pos]
            pos += 1
            if kind == 0x3B:
                break
            if kind == 0x21:
                label = data[pos]
                pos += 1
                blocks, pos = self._sub_blocks(data, pos)
                if label == 0xF9:
                    delay = struct.unpack("<H", blocks[0][1:3])[0]
                elif label == 0xFF and blocks[0] == b"NETSCAPE2.0":
                    self.loop = struct.unpack("<H", blocks[1][1:3])[0]
            elif kind == 0x2C:
                x, y, w, h, packed = struct.unpack("<HHHHB", data[pos:pos + 9])
                pos += 9
                palette = None
                if packed & 0x80:
                    size = 3 * (2 << (packed & 7))
                    palette = data[pos:pos + size]
                    pos += size
                pos += 1  # minimum code size
                _, pos = self._sub_blocks(data, pos)
                self.frames.append({"x": x, "y": y, "width": w, "height": h, "delay": delay,
                                    "palette": palette or self.global_palette,
                                    "local": palette is not None})
                delay = None
            else:
                raise ValueError("unknown block 0x%02x at %d" % (kind, pos - 1))

    @staticmethod
    def _sub_blocks(data, pos):
        blocks = []
        while data[pos]:
            blocks.append(data[pos + 1:pos + 1 + data[pos]])
            pos += 1 + data[pos]
        return blocks, pos + 1
