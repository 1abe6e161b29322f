#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a part of the X screen shows, read back with tesseract from a screenshot of it enlarged
# three times (small notification type reads far better so, and tesseract finds a small box
# of text on a whole, mostly empty screen only now and then).
#   screen_text.py AREA text           every line of text in the area, one a line
#   screen_text.py AREA find PHRASE    "X Y", the screen point at the middle of the phrase's
#                                      words on the first line that holds it; status 1 when
#                                      no line does
# AREA is WIDTHxHEIGHT+X+Y, as X geometries are written.
import collections
import os
import subprocess
import sys
import tempfile

SCALE = 3


def screen_lines(area):
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "screen.png")
        subprocess.run(["import", "-window", "root", shot], check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["convert", shot, "-crop", area, "+repage", "-resize", f"{SCALE * 100}%",
                        shot], check=True)
        tsv = subprocess.run(["tesseract", shot, "-", "tsv"], check=True, capture_output=True,
                             text=True).stdout
    lines = collections.OrderedDict()
    for row in tsv.splitlines()[1:]:
        cells = row.split("\t")
        if len(cells) < 12 or not cells[11].strip():
            continue
        key = (cells[1], cells[2], cells[3], cells[4])  # page, block, paragraph, line
        left, top, width, height = (int(cell) for cell in cells[6:10])
        lines.setdefault(key, []).append((cells[11], left, top, width, height))
    return [(" ".join(word[0] for word in words), words) for words in lines.values()]


def middle(words, area):
    origin_x, origin_y = (int(part) for part in area.split("+")[1:3])
    left = min(word[1] for word in words)
    right = max(word[1] + word[3] for word in words)
    top = min(word[2] for word in words)
    bottom = max(word[2] + word[4] for word in words)
    return origin_x + (left + right) // (2 * SCALE), origin_y + (top + bottom) // (2 * SCALE)


def shortest_run(words, phrase):
    """The fewest words in a row of the line that hold the phrase (a button's label beside
    others on one line), or None."""
    best = None
    for first in range(len(words)):
        for last in range(first + 1, len(words) + 1):
            if phrase in " ".join(word[0] for word in words[first:last]):
                if best is None or last - first < len(best):
                    best = words[first:last]
                break
    return best


def main():
    area = sys.argv[1]
    lines = screen_lines(area)
    if sys.argv[2] == "text":
        for text, _ in lines:
            print(text)
        return 0
    phrase = sys.argv[3]
    for _, words in lines:
        phrase_words = shortest_run(words, phrase)
        if phrase_words:
            print(*middle(phrase_words, area))
            return 0
    return 1


sys.exit(main())
