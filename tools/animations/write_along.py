#!/usr/bin/python3
"""Makes the write-along GIFs: for every letter a picture of the capital and of the
small letter, and an animation writing each one stroke by stroke.

    /usr/bin/python3 tools/animations/write_along.py [output folder] [letters]

Output folder defaults to Animations/ at the top of the repository; letters
(e.g. "AaZz") default to all 52. Needs python3-pil, gifsicle, hershey-fonts-data
and fonts-dejavu-core. The output is byte-for-byte the same on every run.
"""

import math
import os
import string
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

import hershey
from taught_strokes import BASE, CAP_TOP, DESCENDER, X_TOP, taught_strokes

FONT_FILE = "/usr/share/hershey-fonts/futural.jhf"
NUMBER_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Picture size: fits the 169 x 175 pixel window of each view with a little to spare.
WIDTH, HEIGHT = 165, 170
SS = 4  # drawn at 4x and reduced, for smooth edges
SCALE = 4.6  # pixels per font unit
TOP_LINE_Y = 28  # pixel row of the cap (top) line

INK_WIDTH = 7
PAPER = (255, 255, 255)
TOP_LINE = (112, 152, 222)
MIDDLE_LINE = (150, 182, 232)
BASE_LINE = (52, 104, 200)
DESCENDER_LINE = (205, 218, 240)
GHOST = (222, 226, 234)
MARKER = (28, 158, 72)
MARKER_TEXT = (255, 255, 255)
PEN = (232, 28, 28)
PEN_RIM = (140, 0, 0)
MARKER_R = 6
PEN_R = 4.5
# Strong, cheerful ink colours, taken in turn by the letters A, B, C, ...
INKS = [(31, 99, 214), (123, 63, 200), (230, 119, 0), (0, 137, 123), (208, 44, 138)]

# Timing in hundredths of a second.
FRAME_DELAY = 6
START_HOLD = 60  # the empty paper with the first start marker
LIFT_HOLD = 30  # pen lifted, next start marker shown
DRAW_TIME = 330  # all strokes together
DOT_FRAMES = 3
MIN_STROKE_FRAMES = 4
END_HOLD = 300  # the finished letter (the animation plays once and stays on it)

SAMPLE_STEP = 0.5  # pixels between points of a resampled stroke


def y_px(y):
    return TOP_LINE_Y + (y - CAP_TOP) * SCALE


class Letter:
    """One letter's strokes in pixel coordinates, with its start markers placed."""

    def __init__(self, letter, font):
        self.letter = letter
        self.strokes = taught_strokes(letter, font)
        xs = [p[0] for s in self.strokes for p in (s["points"] if s["kind"] == "path" else [s["at"]])]
        x_mid = (min(xs) + max(xs)) / 2

        def to_px(p):
            return (WIDTH / 2 + (p[0] - x_mid) * SCALE, y_px(p[1]))

        for s in self.strokes:
            if s["kind"] == "path":
                s["points"] = [to_px(p) for p in s["points"]]
                s["length"] = sum(math.dist(a, b) for a, b in zip(s["points"], s["points"][1:]))
                s["samples"] = _resample(s["points"], SAMPLE_STEP)
            else:
                s["at"] = to_px(s["at"])
        self.markers = self._place_markers()

    def start(self, k):
        s = self.strokes[k]
        return s["points"][0] if s["kind"] == "path" else s["at"]

    def _place_markers(self):
        ink = [p for s in self.strokes for p in (s["samples"] if s["kind"] == "path" else [s["at"]])]
        half = INK_WIDTH / 2
        box = (min(p[0] for p in ink) - half, min(p[1] for p in ink) - half,
               max(p[0] for p in ink) + half, max(p[1] for p in ink) + half)
        markers = []
        for k, s in enumerate(self.strokes):
            p0 = self.start(k)
            if s["kind"] == "path":
                ahead = s["samples"][min(len(s["samples"]) - 1, int(4 / SAMPLE_STEP))]
                d = (ahead[0] - p0[0], ahead[1] - p0[1])
                n = math.hypot(*d)
                d = (d[0] / n, d[1] / n)
            else:
                d = (-1.0, 0.0)  # a dot: its marker sits beside it
            need = MARKER_R + 1.5
            candidates = []
            for ang in (0, 35, -35, 70, -70, 105, -105, 140, -140, 180):
                a = math.radians(ang)
                back = (d[0] * math.cos(a) - d[1] * math.sin(a), d[0] * math.sin(a) + d[1] * math.cos(a))
                for dist in (11, 14):
                    c = (p0[0] - back[0] * dist, p0[1] - back[1] * dist)
                    room = min(
                        min(math.dist(c, p) for p in ink) - INK_WIDTH / 2,
                        min((math.dist(c, m) - MARKER_R for m in markers), default=1e9),
                        c[0], c[1], WIDTH - c[0], HEIGHT - c[1],
                    )
                    outside = not (box[0] < c[0] < box[2] and box[1] < c[1] < box[3])
                    candidates.append((c, room, outside))
            # Beside the letter if there is room, else anywhere with room, else the roomiest.
            fits = [c for c, room, outside in candidates if room >= need and outside]
            fits += [c for c, room, outside in candidates if room >= need]
            markers.append(fits[0] if fits else max(candidates, key=lambda t: t[1])[0])
        return markers


def _resample(pts, step):
    """The polyline through pts as points `step` apart along its length."""
    out = [pts[0]]
    carry = 0.0
    for a, b in zip(pts, pts[1:]):
        seg = math.dist(a, b)
        pos = step - carry
        while pos <= seg:
            t = pos / seg
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            pos += step
        carry = seg - (pos - step)
    if math.dist(out[-1], pts[-1]) > 1e-6:
        out.append(pts[-1])
    return out


def _cut(pts, length):
    """The first `length` pixels of the polyline pts."""
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        seg = math.dist(a, b)
        if seg >= length:
            t = length / seg if seg else 0.0
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            return out
        out.append(b)
        length -= seg
    return out


class Canvas:
    """A frame drawn at SS times the size."""

    def __init__(self, base=None):
        self.im = base.copy() if base else Image.new("RGB", (WIDTH * SS, HEIGHT * SS), PAPER)
        self.draw = ImageDraw.Draw(self.im)

    def hline(self, y, colour, width, dash=None):
        y = round(y * SS)
        w = width * SS
        x0, x1 = 3 * SS, (WIDTH - 3) * SS
        if not dash:
            self.draw.line([(x0, y), (x1, y)], fill=colour, width=w)
            return
        on, off = dash[0] * SS, dash[1] * SS
        x = x0
        while x < x1:
            self.draw.line([(x, y), (min(x + on, x1), y)], fill=colour, width=w)
            x += on + off

    def disc(self, c, r, fill, outline=None, rim=0):
        x, y, r = c[0] * SS, c[1] * SS, r * SS
        self.draw.ellipse([x - r, y - r, x + r, y + r], fill=fill, outline=outline, width=rim * SS)

    def path(self, pts, colour):
        # Straight pieces as wide lines, with round ends and joins from a disc at every point.
        for a, b in zip(pts, pts[1:]):
            self.draw.line([(a[0] * SS, a[1] * SS), (b[0] * SS, b[1] * SS)], fill=colour, width=INK_WIDTH * SS)
        for p in pts:
            self.disc(p, INK_WIDTH / 2, colour)

    def number(self, c, n, font):
        self.disc(c, MARKER_R, MARKER)
        self.draw.text((c[0] * SS, c[1] * SS + SS * 0.5), str(n), fill=MARKER_TEXT, font=font, anchor="mm")

    def pen(self, c):
        self.disc(c, PEN_R, PEN, PEN_RIM, 1)

    def result(self):
        return self.im.reduce(SS)


def paper():
    """Writing paper: top line, dashed middle line, base line, dotted descender line."""
    c = Canvas()
    c.hline(y_px(DESCENDER), DESCENDER_LINE, 1, dash=(2, 3))
    c.hline(y_px(CAP_TOP), TOP_LINE, 2)
    c.hline(y_px(X_TOP), MIDDLE_LINE, 2, dash=(6, 5))
    c.hline(y_px(BASE), BASE_LINE, 2)
    return c.im


def draw_strokes(canvas, letter, colour, upto, fraction):
    """Strokes before `upto` complete, stroke `upto` drawn to `fraction`; returns the pen position."""
    tip = None
    for k, s in enumerate(letter.strokes[: upto + 1]):
        f = 1.0 if k < upto else fraction
        if s["kind"] == "dot":
            tip = s["at"]
            if f > 0:
                canvas.disc(s["at"], INK_WIDTH / 2 * 1.25 * f, colour)
            continue
        part = _cut(s["points"], f * s["length"])
        if f > 0:
            canvas.path(part, colour)
        tip = part[-1]
    return tip


def picture(letter, colour):
    c = Canvas(paper())
    draw_strokes(c, letter, colour, len(letter.strokes) - 1, 1.0)
    return c.result()


def animation_frames(letter, colour, number_font):
    """[(image, delay), ...] of the letter being written."""
    background = Canvas(paper())
    for s in letter.strokes:
        if s["kind"] == "path":
            background.path(s["points"], GHOST)
        else:
            background.disc(s["at"], INK_WIDTH / 2 * 1.25, GHOST)
    base = background.im

    def frame(upto, fraction, markers, with_pen=True):
        c = Canvas(base)
        tip = draw_strokes(c, letter, colour, upto, fraction)
        for k in range(markers):
            c.number(letter.markers[k], k + 1, number_font)
        if with_pen:
            c.pen(tip)
        return c.result()

    strokes = letter.strokes
    total = sum(s["length"] for s in strokes if s["kind"] == "path")
    dots = sum(1 for s in strokes if s["kind"] == "dot")
    budget = DRAW_TIME // FRAME_DELAY - DOT_FRAMES * dots

    frames = [(frame(0, 0.0, 1), START_HOLD)]
    for k, s in enumerate(strokes):
        if k > 0:
            frames.append((frame(k, 0.0, k + 1), LIFT_HOLD))
        if s["kind"] == "dot":
            n = DOT_FRAMES
        else:
            n = max(MIN_STROKE_FRAMES, round(budget * s["length"] / total))
        for i in range(1, n + 1):
            frames.append((frame(k, i / n, k + 1), FRAME_DELAY))
    frames.append((frame(len(strokes) - 1, 1.0, len(strokes), with_pen=False), END_HOLD))
    return frames


def shared_palette(images):
    """One 64-colour palette for all frames, so the optimiser can keep frame differences small."""
    w, h = images[0].size
    sheet = Image.new("RGB", (w * len(images), h))
    for i, im in enumerate(images):
        sheet.paste(im, (w * i, 0))
    return sheet.quantize(colors=64, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def write_gif(frames, out_path):
    """Assembles [(image, delay)] with gifsicle: optimised, no loop extension (plays once)."""
    picks = sorted({0, len(frames) // 2, max(0, len(frames) - 2), len(frames) - 1})
    pal = shared_palette([frames[i][0] for i in picks])
    with tempfile.TemporaryDirectory() as tmp:
        args = ["gifsicle", "--no-warnings", "--no-loopcount", "-O3", "--colors", "64", "--no-comments", "--no-names"]
        for i, (im, delay) in enumerate(frames):
            name = os.path.join(tmp, f"{i:03d}.gif")
            im.quantize(palette=pal, dither=Image.Dither.NONE).save(name, interlace=False)
            if len(frames) > 1:
                args += ["-d", str(delay)]
            args.append(name)
        args += ["-o", out_path]
        subprocess.run(args, check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Animations")
    wanted = sys.argv[2] if len(sys.argv) > 2 else string.ascii_letters
    os.makedirs(out_dir, exist_ok=True)
    font = hershey.load_font(FONT_FILE)
    number_font = ImageFont.truetype(NUMBER_FONT, 9 * SS)
    for i, cap in enumerate(string.ascii_uppercase):
        colour = INKS[i % len(INKS)]
        for ch, picture_name, animation_name in (
            (cap, f"{cap} ucase chr.gif", f"{cap} - Ucase.gif"),
            (cap.lower(), f"{cap.lower()} lcase chr.gif", f"{cap.lower()} - lcase.gif"),
        ):
            if ch not in wanted:
                continue
            letter = Letter(ch, font)
            write_gif([(picture(letter, colour), 0)], os.path.join(out_dir, picture_name))
            write_gif(animation_frames(letter, colour, number_font), os.path.join(out_dir, animation_name))


if __name__ == "__main__":
    main()
