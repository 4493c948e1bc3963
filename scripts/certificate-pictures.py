#!/usr/bin/env python3
# Writes the delivered pictures of the energy certificate and the report's scale pictures into
# resources/BMP: the colour band of the efficiency scale, the arrows and pointers, the comparison
# band and the requirement markers. Plain shapes only; the pages draw every text themselves.
# Run from the repository's top folder: python3 scripts/certificate-pictures.py
import os, struct, zlib

OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'BMP')

# Colours of the nine classes A+ .. H, green to red.
CLASS_COLOURS = [(0, 150, 64), (80, 176, 50), (150, 200, 40), (205, 220, 30), (255, 230, 0),
                 (253, 190, 0), (245, 130, 30), (232, 70, 40), (200, 20, 30)]
BOUNDS = [0, 30, 50, 75, 100, 130, 160, 200, 250, 270]

class Img:
    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]
    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.px[y * self.w + x] = list(c)
    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            n = len(pts)
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                    xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(round(xs[i]))), min(self.w, int(round(xs[i + 1])))):
                    self.px[y * self.w + x] = list(c)
    def png(self, name):
        raw = b''.join(b'\x00' + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p) for y in range(self.h))
        def chunk(t, d):
            return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0)) \
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        open(os.path.join(OUT, name), 'wb').write(data)
    def bmp(self, name):
        row = (self.w * 3 + 3) & ~3
        body = b''
        for y in range(self.h - 1, -1, -1):
            line = b''.join(bytes((p[2], p[1], p[0])) for p in self.px[y * self.w:(y + 1) * self.w])
            body += line + b'\x00' * (row - len(line))
        head = b'BM' + struct.pack('<IHHI', 54 + len(body), 0, 0, 54) + struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
        open(os.path.join(OUT, name), 'wb').write(head + body)

def band(img, x0, x250, y0, y1, end):
    # Classes by their bounds; the end field beyond 250 keeps the colour of H.
    k = (x250 - x0) / 250.0
    for i in range(9):
        a = x0 + BOUNDS[i] * k
        b = x0 + (BOUNDS[i + 1] if i < 8 else 250) * k
        img.rect(a, y0, b + 1, y1, CLASS_COLOURS[i])
    img.rect(x250, y0, end, y1, CLASS_COLOURS[8])

def arrow_down(w, h, c=(60, 60, 60)):
    img = Img(w, h)
    img.rect(w * 0.3, 0, w * 0.7, h * 0.55, c)
    img.poly([(0, h * 0.55), (w, h * 0.55), (w / 2, h)], c)
    return img

def arrow_up(w, h, c=(60, 60, 60)):
    img = Img(w, h)
    img.rect(w * 0.3, h * 0.45, w * 0.7, h, c)
    img.poly([(0, h * 0.45), (w, h * 0.45), (w / 2, 0)], c)
    return img

os.makedirs(OUT, exist_ok=True)
# The certificate scale: 133 x 15 mm at 10 pixels per mm; 0 at the left edge, 250 at 123 mm.
s = Img(1330, 150)
band(s, 0, 1230, 0, 150, 1330)
s.png('skala1.png')
# The comparison band of the comparison-values box (the same classes, no categories).
v = Img(850, 400)
band(v, 25, 25 + 800 * 250 / 270, 150, 250, 825)
v.png('EAWV.png')
arrow_down(180, 220).png('PU2.png')
arrow_up(180, 220).png('PO2.png')
arrow_up(72, 206, (40, 40, 40)).png('PO3.png')
arrow_up(72, 110, (40, 40, 40)).png('PO4.png')
arrow_down(120, 150).bmp('PU.bmp')
# Report scales: final energy 0..250 over 2840 pixels from x = 360 (band 518..643), and the
# primary-energy scale at 3.95 pixels per kWh/(m²a) from x = 190.
s3 = Img(3500, 1200)
band(s3, 360, 3200, 518, 643, 3300)
s3.png('Skala3.png')
s2 = Img(2100, 700)
band(s2, 190, 190 + 250 * 3.95 * 1.8, 420, 540, 2000)
s2.png('Skala2.png')
for name, c in (('GEG1.png', (30, 30, 30)), ('GEG2.png', (90, 90, 90)), ('GEG21.png', (30, 30, 30)), ('GEG22.png', (90, 90, 90))):
    arrow_up(60, 120, c).png(name)
