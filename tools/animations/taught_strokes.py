# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""The strokes of each printed letter in the order and direction children are taught.

The shapes come from the Hershey sans (futural). Its own stroke order is mostly
natural, but not always the taught one, so every letter is rebuilt here from a
recipe. A recipe is a list of strokes (pen down to pen up); a stroke is a list of
pieces drawn without lifting the pen, meeting at sharp corners:

    n              Hershey stroke n as the font draws it
    ("rev", n)     Hershey stroke n drawn the other way
    ("part", n, a, b)  points a..b (inclusive) of Hershey stroke n
    ("to", x, y)   a straight line from where the pen is to (x, y)
    ("line", x0, y0, x1, y1)  a straight line not in the font (bars of I)
    ("dot", n)     a dot at the centre of Hershey stroke n (the dots of i and j)

Font units: cap height at y = -12, x-height at y = -5, base line at y = 9,
descenders down to y = 16.
"""

import math

CAP_TOP, X_TOP, BASE, DESCENDER = -12, -5, 9, 16

# Hershey places the dots of i and j on the cap line; print them lower, between
# the middle line and the top line, as children are shown.
DOT_Y = -10

RECIPES = {
    # capitals
    "A": [[0], [1], [2]],
    "B": [[0], [1, ("to", -7, -2), 2]],
    "C": [[0]],
    "D": [[0], [1]],
    "E": [[0], [1], [2], [3]],
    "F": [[0], [1], [2]],
    "G": [[0, ("to", 3, 1)]],
    "H": [[0], [1], [2]],
    "I": [[0], [("line", -5, -12, 5, -12)], [("line", -5, 9, 5, 9)]],
    "J": [[0]],
    "K": [[0], [1], [2]],
    "L": [[0, 1]],
    "M": [[0], [1, ("rev", 2), 3]],
    "N": [[0], [1, ("rev", 2)]],
    "O": [[0]],
    "P": [[0], [1]],
    "Q": [[0], [1]],
    "R": [[0], [1], [2]],
    "S": [[0]],
    "T": [[1], [0]],
    "U": [[0]],
    "V": [[0, ("rev", 1)]],
    "W": [[0, ("rev", 1), 2, ("rev", 3)]],
    "X": [[0], [1]],
    "Y": [[("part", 0, 0, 1)], [1, ("part", 0, 1, 2)]],
    "Z": [[1, 0, 2]],
    # small letters
    "a": [[1, ("to", 6, -5), ("to", 6, 9)]],
    "b": [[0, ("to", -6, -2), 1]],
    "c": [[0]],
    "d": [[1, ("to", 6, -12), ("to", 6, 9)]],
    "e": [[0]],
    "f": [[0], [1]],
    "g": [[1, ("to", 6, -5), 0]],
    "h": [[0, ("to", -5, -1), 1]],
    "i": [[1], [("dot", 0)]],
    "j": [[1], [("dot", 0)]],
    "k": [[0], [1], [2]],
    "l": [[0]],
    "m": [[0, ("to", -11, -1), 1, ("to", 0, -1), 2]],
    "n": [[0, ("to", -5, -1), 1]],
    "o": [[0]],
    "p": [[0, ("to", -6, -2), 1]],
    "q": [[1, ("to", 6, -5), 0]],
    "r": [[0, ("to", -3, 1), 1]],
    "s": [[0]],
    "t": [[0], [1]],
    "u": [[0, ("to", 6, -5), 1]],
    "v": [[0, ("rev", 1)]],
    "w": [[0, ("rev", 1), 2, ("rev", 3)]],
    "x": [[0], [1]],
    "y": [[0], [1]],
    "z": [[1, 0, 2]],
}

# Turns sharper than this (degrees) inside a Hershey stroke stay corners.
CORNER_DEG = 60
# Segments at least this long (font units) are straight lines, not facets of a curve:
# they stay straight, and only their last STRAIGHT_END units bend where they meet a curve.
STRAIGHT_LEN = 7.0
STRAIGHT_END = 1.5
# The curve through the font's points is evened out with a Gaussian of this width (font
# units), so that the font's uneven facets give way to one steadily bending line.
SMOOTH_SIGMA = 1.8
FINE_STEP = 0.05  # font units between the points of the curve while it is smoothed


def _piece_points(piece, glyph, pen):
    if isinstance(piece, int):
        return list(glyph[piece])
    kind = piece[0]
    if kind == "rev":
        return list(reversed(glyph[piece[1]]))
    if kind == "part":
        return list(glyph[piece[1]][piece[2] : piece[3] + 1])
    if kind == "to":
        return [pen, (piece[1], piece[2])]
    if kind == "line":
        return [(piece[1], piece[2]), (piece[3], piece[4])]
    raise ValueError(f"unknown piece {piece!r}")


def _turn_deg(a, b, c):
    v1 = (b[0] - a[0], b[1] - a[1])
    v2 = (c[0] - b[0], c[1] - b[1])
    cross = v1[0] * v2[1] - v1[1] * v2[0]
    dot = v1[0] * v2[0] + v1[1] * v2[1]
    return abs(math.degrees(math.atan2(cross, dot)))


def _split_at_corners(pts):
    runs, run = [], [pts[0]]
    for k in range(1, len(pts)):
        run.append(pts[k])
        if k < len(pts) - 1 and _turn_deg(pts[k - 1], pts[k], pts[k + 1]) > CORNER_DEG:
            runs.append(run)
            run = [pts[k]]
    runs.append(run)
    return runs


def _pin_straights(run):
    """Extra points near both ends of long segments, so the curve keeps them straight;
    returns the points and the indices of the segments between such extra points."""
    out, straight = [run[0]], set()
    for a, b in zip(run, run[1:]):
        d = math.dist(a, b)
        if d >= STRAIGHT_LEN:
            t = STRAIGHT_END / d
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            straight.add(len(out) - 1)
            out.append((b[0] - (b[0] - a[0]) * t, b[1] - (b[1] - a[1]) * t))
        out.append(b)
    return out, straight


def resample(pts, step):
    """The polyline through pts as points evenly spaced along its length, about `step`
    apart; the first and last points stay where they are."""
    lengths = [math.dist(a, b) for a, b in zip(pts, pts[1:])]
    total = sum(lengths)
    n = max(1, round(total / step))
    out = [pts[0]]
    k, done = 0, 0.0
    for i in range(1, n):
        want = total * i / n
        while done + lengths[k] < want:
            done += lengths[k]
            k += 1
        t = (want - done) / lengths[k]
        a, b = pts[k], pts[k + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    out.append(pts[-1])
    return out


def _catmull_rom(pts, straight, closed):
    """A curve through every point (centripetal Catmull-Rom), finely sampled; the segments
    numbered in `straight` stay straight lines."""
    if closed:
        ring = pts[:-1]
        ext = [ring[-1]] + ring + ring[:2]
    else:
        first = (2 * pts[0][0] - pts[1][0], 2 * pts[0][1] - pts[1][1])
        last = (2 * pts[-1][0] - pts[-2][0], 2 * pts[-1][1] - pts[-2][1])
        ext = [first] + pts + [last]
    out = [pts[0]]
    for k in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[k - 1], ext[k], ext[k + 1], ext[k + 2]
        seg = math.dist(p1, p2)
        n = max(2, math.ceil(seg / FINE_STEP))
        if k - 1 in straight:
            out += [(p1[0] + (p2[0] - p1[0]) * i / n, p1[1] + (p2[1] - p1[1]) * i / n) for i in range(1, n + 1)]
            continue
        t1 = math.dist(p0, p1) ** 0.5 or 1e-9
        t2 = t1 + (seg ** 0.5 or 1e-9)
        t3 = t2 + (math.dist(p2, p3) ** 0.5 or 1e-9)
        for i in range(1, n + 1):
            t = t1 + (t2 - t1) * i / n

            def lerp(a, b, ta, tb):
                return ((tb - t) / (tb - ta) * a[0] + (t - ta) / (tb - ta) * b[0],
                        (tb - t) / (tb - ta) * a[1] + (t - ta) / (tb - ta) * b[1])

            a1, a2, a3 = lerp(p0, p1, 0, t1), lerp(p1, p2, t1, t2), lerp(p2, p3, t2, t3)
            b1, b2 = lerp(a1, a2, 0, t2), lerp(a2, a3, t1, t3)
            out.append(lerp(b1, b2, t1, t2))
    return out


def _gaussian(pts, closed):
    """pts (evenly spaced FINE_STEP apart) evened out; an open line keeps its end points
    and its direction there (it is extended by its own reflection through each end)."""
    half = math.ceil(3 * SMOOTH_SIGMA / FINE_STEP)
    weights = [math.exp(-0.5 * (i * FINE_STEP / SMOOTH_SIGMA) ** 2) for i in range(-half, half + 1)]
    norm = sum(weights)
    if closed:
        ring = pts[:-1]
        n = len(ring)
        at = lambda i: ring[i % n]
        count = n
    else:
        n = len(pts)

        def at(i):
            if i < 0:
                return (2 * pts[0][0] - pts[-i][0], 2 * pts[0][1] - pts[-i][1])
            if i >= n:
                j = 2 * (n - 1) - i
                return (2 * pts[-1][0] - pts[j][0], 2 * pts[-1][1] - pts[j][1])
            return pts[i]

        count = n
    out = []
    for i in range(count):
        x = y = 0.0
        for w, j in zip(weights, range(i - half, i + half + 1)):
            p = at(j)
            x += w * p[0]
            y += w * p[1]
        out.append((x / norm, y / norm))
    if closed:
        out.append(out[0])
    else:
        out[0], out[-1] = pts[0], pts[-1]
    return out


def _smooth_run(run, step):
    """The run's faceted curve as one smooth line, points about `step` apart."""
    if len(run) == 2:
        return resample(run, step)
    closed = run[0] == run[-1]
    pts = _catmull_rom(*_pin_straights(run), closed)
    pts = _gaussian(resample(pts, FINE_STEP), closed)
    if closed:
        # Start and finish where the font starts the loop.
        k = min(range(len(pts) - 1), key=lambda i: math.dist(pts[i], run[0]))
        pts = pts[k:-1] + pts[:k] + [pts[k]]
    return resample(pts, step)


def taught_strokes(letter, font, step):
    """The strokes of `letter`: dicts {"kind": "path", "points": [...]} or
    {"kind": "dot", "at": (x, y)}, in the order they are written. Path points lie about
    `step` font units apart, with a point on every corner."""
    glyph = font[letter]
    strokes = []
    for recipe in RECIPES[letter]:
        if isinstance(recipe[0], tuple) and recipe[0][0] == "dot":
            pts = glyph[recipe[0][1]]
            cx = sum(p[0] for p in pts) / len(pts)
            strokes.append({"kind": "dot", "at": (cx, DOT_Y)})
            continue
        path, pen = [], None
        for piece in recipe:
            pts = _piece_points(piece, glyph, pen)
            if pen is not None and pts[0] != pen:
                raise ValueError(f"{letter}: piece {piece!r} does not start where the pen is")
            for run in _split_at_corners(pts):
                smooth = _smooth_run(run, step)
                path.extend(smooth if not path else smooth[1:])
            pen = pts[-1]
        strokes.append({"kind": "path", "points": path})
    return strokes
