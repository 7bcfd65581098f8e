#!/usr/bin/env python3
"""Reads a screenshot of the game's window (a binary PPM, device pixels) at a device pixel ratio
and checks what the window shows against the one rounding of the layout: a logical edge x of the
surface lies on the window's device pixel edge round(ratio * (top + x)), a half going up, where
top is the surface's top in the window's logical pixels (the menu bar's height).

  crisp_window.py check SHOT.ppm RATIO PALETTE COLUMNS ROWS [big]
      the surface's pixels are all colours of the palette (a file of RRGGBB lines): none a mix;
      every closed cell of the board shows the same edges; the cells' pitch varies by a device
      pixel at most, and the cell edges found in the picture are the rounding's.
  crisp_window.py flags SHOT.ppm RATIO COLUMNS ROWS
      prints the indices of the cells that show a flag.
  crisp_window.py box SHOT.ppm RATIO COLUMNS ROWS CELL
      prints the device pixels of the cell's box in the window: left top right bottom.

Boards of the normal pictures (cells 15 pixels, the board at (13, 58)), or with "big" after the
board's size, of the big ones (19 pixels, at (13, 68)).
"""
import math
import sys

CELL, BOARD_LEFT, BOARD_TOP, COUNTER = 15, 13, 58, 25


def use_big_pictures():
    global CELL, BOARD_TOP, COUNTER
    CELL, BOARD_TOP, COUNTER = 19, 68, 35
WHITE, BLACK, RED, FACE = (255, 255, 255), (0, 0, 0), (255, 0, 0), (0xB7, 0xB7, 0xB7)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit("FAIL: %s is not an 8-bit binary PPM" % path)
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return width, height, lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])


def edge(ratio, v):
    return math.floor(ratio * v + 0.5)


class Window:
    def __init__(self, path, ratio, columns, rows):
        self.width, self.height, self.pixel = read_ppm(path)
        self.ratio, self.columns, self.rows = ratio, columns, rows
        surface_height = rows * CELL + COUNTER + 46
        # The surface fills the window below the menu bar: its logical top is the one whose
        # rounding puts the surface's bottom edge on the window's.
        tops = [m for m in range(0, 200) if edge(ratio, m + surface_height) == self.height]
        # Its first row is the outer bevel's white line.
        found = [m for m in tops if all(self.pixel(x, edge(ratio, m)) == WHITE
                                        for x in range(0, self.width - 3 * math.ceil(ratio)))]
        if not found:
            raise SystemExit("FAIL: no surface whose top row is the white bevel line (tried %s)"
                             % tops)
        self.top = found[0]
        self.y0 = edge(ratio, self.top)

    def x(self, v):
        return edge(self.ratio, v)

    def y(self, v):
        return edge(self.ratio, self.top + v)

    def box(self, cell):
        column, row = cell % self.columns, cell // self.columns
        left, top = BOARD_LEFT + column * CELL, BOARD_TOP + row * CELL
        return self.x(left), self.y(top), self.x(left + CELL) - 1, self.y(top + CELL) - 1

    def runs(self, coords):
        out = []
        for c in (self.pixel(x, y) for x, y in coords):
            if out and out[-1][0] == c:
                out[-1][1] += 1
            else:
                out.append([c, 1])
        return out


def check(w, palette):
    faults = []
    mixed, first = 0, None
    for y in range(w.y0, w.height):
        for x in range(w.width):
            if w.pixel(x, y) not in palette:
                mixed += 1
                first = first or (x, y, w.pixel(x, y))
    total = w.width * (w.height - w.y0)
    print("ok: ratio %s: the surface's top at logical %d, device row %d; %d of %d pixels mixed"
          % (w.ratio, w.top, w.y0, mixed, total))
    if mixed:
        faults.append("%d pixels are no colour of the pictures or the frame, the first at %s"
                      % (mixed, first))
    # The same edges in every cell: along a row and a column as far into every box, the runs of
    # colour but the longest (the flat face).
    inset = math.floor(w.ratio * CELL / 2)
    patterns = {}
    for cell in range(w.columns * w.rows):
        left, top, right, bottom = w.box(cell)
        across = w.runs([(x, top + inset) for x in range(left, right + 1)])
        down = w.runs([(left + inset, y) for y in range(top, bottom + 1)])
        for r in (across, down):
            r.remove(max(r, key=lambda run: run[1]))
        patterns.setdefault((tuple(map(tuple, across)), tuple(map(tuple, down))), []).append(cell)
    if len(patterns) != 1:
        faults.append("the cells show %d different edges: %s" % (len(patterns), sorted(
            (cells[0], len(cells)) for cells in patterns.values())))
    else:
        print("ok: all %d cells show the same edges" % (w.columns * w.rows))
    # The pitch, from the picture: a cell's black last line meets the next one's white first.
    for name, line in (("across", [(x, w.box(0)[1] + inset) for x in range(w.width)]),
                       ("down", [(w.box(0)[0] + inset, y) for y in range(w.y0, w.height)])):
        ends = [i for i in range(len(line) - 1)
                if w.pixel(*line[i]) == BLACK and w.pixel(*line[i + 1]) == WHITE]
        want = [(w.box(c)[2] if name == "across" else w.box(c * w.columns)[3] - w.y0)
                for c in range((w.columns if name == "across" else w.rows) - 1)]
        pitches = [b - a for a, b in zip(ends, ends[1:])]
        if ends != want:
            faults.append("%s, the cells end at device pixels %s, not at the rounding's %s"
                          % (name, ends, want))
        elif max(pitches) - min(pitches) > 1:
            faults.append("%s, the pitch varies from %d to %d" % (name, min(pitches), max(pitches)))
        else:
            print("ok: %s, the cells end where the rounding puts them, pitch %s"
                  % (name, sorted(set(pitches))))
    for f in faults:
        print("FAIL: " + f)
    return not faults


def main(argv):
    mode = argv[1]
    if argv[-1] == "big":
        use_big_pictures()
        argv = argv[:-1]
    if mode == "check":
        shot, ratio, palette, columns, rows = argv[2], float(argv[3]), argv[4], int(argv[5]), int(argv[6])
        with open(palette) as f:
            colours = {tuple(int(line[i:i + 2], 16) for i in (0, 2, 4))
                       for line in f.read().split() if line}
        return 0 if check(Window(shot, ratio, columns, rows), colours) else 1
    shot, ratio, columns, rows = argv[2], float(argv[3]), int(argv[4]), int(argv[5])
    w = Window(shot, ratio, columns, rows)
    if mode == "flags":
        flagged = []
        for cell in range(columns * rows):
            left, top, right, bottom = w.box(cell)
            if any(w.pixel(x, y) == RED for y in range(top, bottom + 1) for x in range(left, right + 1)):
                flagged.append(cell)
        print(" ".join(map(str, flagged)))
        return 0
    if mode == "box":
        print(" ".join(map(str, w.box(int(argv[6])))))
        return 0
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
