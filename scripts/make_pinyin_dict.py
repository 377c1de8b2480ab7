#!/usr/bin/env python3
"""Builds the on-screen keyboard's pinyin dictionary from the Unihan readings.

Input: Unihan_Readings.txt (plain or .bz2) and Unihan_DictionaryLikeData.txt (plain or .bz2),
as the Debian package unicode-data installs them under /usr/share/unicode/.

Output: one JSON object; each member name is a toneless pinyin syllable in lower-case ASCII
letters ("ü" written "v"), each member value the characters read that way, most frequent first.

Which characters: the 8105 characters of the Table of General Standard Chinese Characters
(those with a kTGHZ2013 field). Their readings are the kTGHZ2013 readings together with the
kHanyuPinlu readings.

Order of the characters under one syllable:
  1. the kHanyuPinlu count of that reading (the frequency of the reading in the corpus of the
     Xiandai Hanyu Pinlu Cidian), highest first; readings of one syllable that differ only in
     tone are added up;
  2. then kFrequency (1 = most frequent, characters without it last);
  3. then kGradeLevel (the school grade in which the character is taught; none = last);
  4. then the code point.

Usage: make_pinyin_dict.py <Unihan_Readings> <Unihan_DictionaryLikeData> <output.json>
"""

import bz2
import json
import re
import sys
import unicodedata

SYLLABLE = re.compile(r"^[a-z]+$")


def read_lines(path):
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 3:
                yield parts[0], parts[1], parts[2]


def toneless(reading):
    """"nǚ" -> "nv", "lüè" -> "lve", "ê̄" -> "e"; None when the result is not plain letters."""
    text = unicodedata.normalize("NFD", reading.strip().lower())
    # u with a diaeresis (any tone) is written "v" on the keyboard.
    text = text.replace("u\u0308", "v")
    text = "".join(ch for ch in text if not unicodedata.combining(ch))
    return text if SYLLABLE.match(text) else None


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    readings_path, like_path, out_path = argv[1:4]

    standard = {}   # code point -> set of toneless readings
    pinlu = {}      # code point -> {toneless reading: count}
    for code, field, value in read_lines(readings_path):
        cp = int(code[2:], 16)
        if field == "kTGHZ2013":
            # "265.090:nǐ" or "10.020:a,b 20.030:c"
            for entry in value.split():
                _, _, sounds = entry.partition(":")
                for sound in sounds.split(","):
                    key = toneless(sound)
                    if key:
                        standard.setdefault(cp, set()).add(key)
        elif field == "kHanyuPinlu":
            # "de(75596) dì(157)"
            for entry in value.split():
                m = re.match(r"^(.+)\((\d+)\)$", entry)
                if not m:
                    continue
                key = toneless(m.group(1))
                if key:
                    counts = pinlu.setdefault(cp, {})
                    counts[key] = counts.get(key, 0) + int(m.group(2))

    frequency = {}
    grade = {}
    for code, field, value in read_lines(like_path):
        cp = int(code[2:], 16)
        if field == "kFrequency" and value.isdigit():
            frequency[cp] = int(value)
        elif field == "kGradeLevel" and value.isdigit():
            grade[cp] = int(value)

    for cp, counts in pinlu.items():
        if cp in standard:
            standard[cp].update(counts.keys())

    by_key = {}
    for cp, keys in standard.items():
        for key in keys:
            by_key.setdefault(key, []).append(cp)

    def rank(key):
        return lambda cp: (-pinlu.get(cp, {}).get(key, 0), frequency.get(cp, 99),
                           grade.get(cp, 99), cp)

    result = {}
    for key in sorted(by_key):
        result[key] = [chr(cp) for cp in sorted(by_key[key], key=rank(key))]

    if len(result) < 300 or len(standard) < 8000:
        sys.stderr.write("make_pinyin_dict: the Unihan data looks incomplete (%d syllables, %d "
                         "characters)\n" % (len(result), len(standard)))
        return 1

    with open(out_path, "w", encoding="utf-8") as f:
        f.write("{\n")
        f.write(",\n".join("%s:%s" % (json.dumps(k), json.dumps(v, ensure_ascii=False,
                                                                  separators=(",", ":")))
                           for k, v in result.items()))
        f.write("\n}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
