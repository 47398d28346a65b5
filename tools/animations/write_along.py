#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the stroke paths of all 52 letters and, from them, the write-along GIFs: for
every letter a picture of the capital and of the small letter, and an animation
writing each one stroke by stroke.

    /usr/bin/python3 tools/animations/write_along.py [output folder] [letters]

By default the paths go to resources/STROKES/LETTERS.json and the GIFs to Animations/
at the top of the repository; with an output folder given, both go there (the paths
as LETTERS.json). Letters (e.g. "AaZz") choose which GIFs are made; the paths are
always made for all 52. The GIFs are drawn from the paths file as written, so the
animations and the program's tracing use the same strokes. Needs python3-pil,
gifsicle, hershey-fonts-data and fonts-dejavu-core. The output is byte-for-byte the
same on every run.
"""

import json
import math
import os
import string
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

import hershey
from taught_strokes import BASE, CAP_TOP, DESCENDER, X_TOP, resample, taught_strokes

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

# Timing in hundredths of a second. The pen moves at one speed in every letter, so a
# short letter is written quickly and a long one takes its time.
PEN_SPEED = 120  # pixels per second
FRAME_DELAY = 6
START_HOLD = 60  # the empty paper with the first start marker
LIFT_HOLD = 30  # pen lifted, next start marker shown
DOT_FRAMES = 3
MIN_STROKE_FRAMES = 2
END_HOLD = 300  # the finished letter (the animation plays once and stays on it)

PATH_STEP = 2.0  # pixels between the points of a stroke path in the paths file
SAMPLE_STEP = 0.5  # pixels between points of a resampled stroke (marker placement)


def y_px(y):
    return TOP_LINE_Y + (y - CAP_TOP) * SCALE


def stroke_paths(letter, font):
    """The letter's strokes in pixel coordinates, centred across the picture: each a list
    of (x, y) from start to end, a dot a single point."""
    strokes = taught_strokes(letter, font, PATH_STEP / SCALE)
    xs = [p[0] for s in strokes for p in (s["points"] if s["kind"] == "path" else [s["at"]])]
    x_mid = (min(xs) + max(xs)) / 2

    def to_px(p):
        return (WIDTH / 2 + (p[0] - x_mid) * SCALE, y_px(p[1]))

    return [[to_px(p) for p in s["points"]] if s["kind"] == "path" else [to_px(s["at"])] for s in strokes]


def _number(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def write_paths(path, font):
    """The paths file: every letter's strokes, one letter a line, points to 0.1 pixel."""
    lines = []
    for ch in string.ascii_uppercase + string.ascii_lowercase:
        strokes = ",".join(
            "[" + ",".join(f"[{_number(x)},{_number(y)}]" for x, y in s) + "]" for s in stroke_paths(ch, font)
        )
        lines.append(f'"{ch}":[{strokes}]')
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(f'{{"version":1,"width":{WIDTH},"height":{HEIGHT},"letters":{{\n')
        f.write(",\n".join(lines))
        f.write("\n}}\n")


def read_paths(path):
    """{letter: [stroke, ...]} from the paths file, each stroke a list of (x, y)."""
    with open(path, encoding="ascii") as f:
        doc = json.load(f)
    return {ch: [[tuple(p) for p in s] for s in strokes] for ch, strokes in doc["letters"].items()}


class Letter:
    """One letter's strokes in pixel coordinates, with its start markers placed."""

    def __init__(self, letter, paths):
        self.letter = letter
        self.strokes = []
        for pts in paths:
            if len(pts) == 1:
                self.strokes.append({"kind": "dot", "at": pts[0]})
                continue
            length = sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))
            self.strokes.append({"kind": "path", "points": pts, "length": length,
                                 "samples": resample(pts, SAMPLE_STEP)})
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
    per_frame = PEN_SPEED * FRAME_DELAY / 100  # pixels the pen moves from frame to frame

    frames = [(frame(0, 0.0, 1), START_HOLD)]
    for k, s in enumerate(strokes):
        if k > 0:
            frames.append((frame(k, 0.0, k + 1), LIFT_HOLD))
        if s["kind"] == "dot":
            n = DOT_FRAMES
        else:
            n = max(MIN_STROKE_FRAMES, round(s["length"] / per_frame))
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
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    if len(sys.argv) > 1:
        out_dir = sys.argv[1]
        paths_file = os.path.join(out_dir, "LETTERS.json")
    else:
        out_dir = os.path.join(top, "Animations")
        paths_file = os.path.join(top, "resources", "STROKES", "LETTERS.json")
    wanted = sys.argv[2] if len(sys.argv) > 2 else string.ascii_letters
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(os.path.dirname(paths_file), exist_ok=True)
    write_paths(paths_file, hershey.load_font(FONT_FILE))
    paths = read_paths(paths_file)
    number_font = ImageFont.truetype(NUMBER_FONT, 9 * SS)
    for i, cap in enumerate(string.ascii_uppercase):
        colour = INKS[i % len(INKS)]
        for ch, picture_name, animation_name in (
            (cap, f"{cap} ucase chr.gif", f"{cap} - Ucase.gif"),
            (cap.lower(), f"{cap.lower()} lcase chr.gif", f"{cap.lower()} - lcase.gif"),
        ):
            if ch not in wanted:
                continue
            letter = Letter(ch, paths[ch])
            write_gif([(picture(letter, colour), 0)], os.path.join(out_dir, picture_name))
            write_gif(animation_frames(letter, colour, number_font), os.path.join(out_dir, animation_name))


if __name__ == "__main__":
    main()
