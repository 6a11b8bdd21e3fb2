#!/usr/bin/python3
# Writes the hostile backups of tests/e2e/sharing/backup_hostile.qs into this
# folder: each looks like a backup of ours (its mimetype entry first) and
# carries one thing a restore must refuse.
import io
import os
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
names = ('<?xml version="1.0" encoding="utf-16"?>\n<ArrayOfString>\n'
         '  <string>Eve</string>\n</ArrayOfString>\n')
record = ('<?xml version="1.0" encoding="utf-16"?>\n<Personaje>\n  <X>0</X>\n  <Y>0</Y>\n'
          '  <Name>Eve</Name>\n  <Elementos />\n</Personaje>\n')
palette = '<?xml version="1.0" encoding="utf-16"?>\n<ArrayOfColor />\n'


def backup(extra, deflate_huge=False):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w') as z:
        z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.quilmera.backup')
        z.writestr('version', '1')
        z.writestr('gallery.xml', names)
        z.writestr('characters/1.xml', record)
        z.writestr('palette.xml', palette)
        for name, data in extra:
            info = zipfile.ZipInfo(name)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    return out.getvalue()


def write(name, data):
    with open(os.path.join(here, name), 'wb') as f:
        f.write(data)


write('dotdot.zip', backup([('../../escape.txt', 'out of the folder')]))
write('absolute.zip', backup([('/tmp/quilmera-escape.txt', 'out of the folder')]))
write('backslash.zip', backup([('..\\..\\escape.txt', 'out of the folder')]))
write('huge.zip', backup([('icons/1.jpg', b'\xff\xd8\xff' + bytes(48 << 20))]))
whole = backup([])
write('truncated.zip', whole[: len(whole) * 2 // 3])
foreign = io.BytesIO()
with zipfile.ZipFile(foreign, 'w') as z:
    z.writestr('notes.txt', 'hello')
write('foreign.zip', foreign.getvalue())
write('not-a-zip.zip', b'just some text with a zip name\n')
