#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the lamp calibration and the band finding on real photographs:
# every photograph of a folder that has a hand-marked truth file
# (truth.json: the band's ends with the range each may fairly lie in, the
# strip's extent across the band, and for lamps the lines marked by hand and
# a band marked along the whole spectrum).  Prints, per photograph and
# overall, the lines right, wrong or refused, the error at every marked line,
# and whether the band was found.
#
#   tools/measure_real_photos.sh [FOLDER] [--batch PATH] [--mirror]
#
# FOLDER defaults to ../shared/photos; the batch tool to build/cli/vantrel-batch.
# --mirror measures the mirror images too (needs ImageMagick's convert).
# A calibration is wrong when a marked line comes out more than 2 nm and
# 2.5 pixels from its wavelength while the run says it succeeded.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=../shared/photos
batch=build/cli/vantrel-batch
mirror=0
while (($#)); do
  case "$1" in
    --batch) batch="$2"; shift 2 ;;
    --mirror) mirror=1; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) folder="$1"; shift ;;
  esac
done
[ -f "$folder/truth.json" ] || { echo "no truth.json in $folder" >&2; exit 2; }
[ -x "$batch" ] || { echo "no batch tool at $batch (build it first)" >&2; exit 2; }
exec python3 - "$folder" "$batch" "$mirror" <<'PYTHON'
import json, math, os, re, subprocess, sys, tempfile

folder, batch, mirror = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
truth = json.load(open(os.path.join(folder, "truth.json")))
work = tempfile.mkdtemp(prefix="vantrel-measure-")

def run(args):
    out = os.path.join(work, "export.txt")
    if os.path.exists(out):
        os.remove(out)
    p = subprocess.run([batch] + args + ["--export", out], capture_output=True, text=True)
    return p.returncode, p.stderr

def size_of(entry):
    return entry["size"]

def flipped(entry):
    """The entry as it is for the photograph mirrored left to right."""
    w = entry["size"][0]
    e = json.loads(json.dumps(entry))
    fx = lambda x: w - 1 - x
    for key in ("blue_end", "red_end"):
        if key in e:
            e[key][0] = fx(e[key][0])
    if e.get("axis") == "x":
        for key in ("blue_end_range", "red_end_range"):
            if key in e:
                a, b = e[key]
                e[key] = [fx(b), fx(a)]
    else:
        if "strip_across" in e:
            a, b = e["strip_across"]
            e["strip_across"] = [fx(b), fx(a)]
    for line in e.get("lines", []):
        line[1] = fx(line[1])
    if e.get("lamp_band"):
        e["lamp_band"]["blue"][0] = fx(e["lamp_band"]["blue"][0])
        e["lamp_band"]["red"][0] = fx(e["lamp_band"]["red"][0])
    return e

def lamp_band(entry):
    """The band a user marks along the whole lamp spectrum; without one in
    the truth, the picture's middle row (or column) through the lines."""
    if entry.get("lamp_band"):
        b = entry["lamp_band"]
        return b["blue"], b["red"], b["width"]
    w, h = entry["size"]
    ys = [l[2] for l in entry["lines"]]
    y = int(round(sum(ys) / len(ys)))
    xs = [l[1] for l in entry["lines"]]
    if xs[0] < xs[-1]:
        return [0, y], [w - 1, y], 21
    return [w - 1, y], [0, y], 21

LINE = re.compile(r"^lamp line (.+) ([0-9.]+) nm at band point ([-0-9.]+), residual")
FIT = re.compile(r"^lamp fit (\w+): nm = (.+); rms ([0-9.]+) nm")

def parse_fit(text):
    m = FIT.search(text)
    terms = m.group(2).replace(" - ", " + -").split(" + ")
    c = [float(terms[0])]
    for t in terms[1:]:
        c.append(float(t.split(" x ")[0].replace(" ", "")))
    return c

def measure_lamp(name, path, entry):
    blue, red, width = lamp_band(entry)
    status, err = run(["--lamp", path, "--lamp-blue", "%d,%d" % tuple(blue), "--lamp-red", "%d,%d" % tuple(red),
                       "--width", str(width), "--sample", path, "--sample-blue", "%d,%d" % tuple(blue),
                       "--sample-red", "%d,%d" % tuple(red)])
    dx, dy = red[0] - blue[0], red[1] - blue[1]
    length = math.hypot(dx, dy)
    points = int(round(length)) + 1
    def point_of(x, y):
        return ((x - blue[0]) * dx + (y - blue[1]) * dy) / length * (points - 1) / length
    fit_line = [l for l in err.splitlines() if l.startswith("lamp fit ")]
    if status != 0 or not fit_line:
        reason = err.strip().splitlines()[-1] if err.strip() else "exit %d" % status
        print("%-34s lamp  refused (exit %d): %s" % (name, status, reason[:150]))
        return "refused", []
    c = parse_fit(fit_line[0])
    at = lambda p: sum(ci * p ** k for k, ci in enumerate(c))
    # nm per pixel along the band, for the 2.5-pixel allowance
    disp = abs(at(points - 1) - at(0)) / max(1, points - 1)
    errors = []
    wrong = False
    for nm, x, y, conf in entry["lines"]:
        e = at(point_of(x, y)) - nm
        errors.append((nm, e, conf))
        if abs(e) > 2 and abs(e) > 2.5 * disp:
            wrong = True
    rms = math.sqrt(sum(e * e for _, e, _ in errors) / len(errors))
    named = [m.group(1) + " " + m.group(2) for m in map(LINE.match, err.splitlines()) if m]
    verdict = "WRONG" if wrong else "right"
    print("%-34s lamp  %s: rms %.2f nm at %d marked lines, ends %.1f-%.1f nm, %.3f nm/px; named %s" %
          (name, verdict, rms, len(errors), at(0), at(points - 1), disp, ", ".join(named)))
    print("%-34s       errors: %s" % ("", "  ".join("%.2f:%+.2f%s" % (nm, e, "" if conf == "high" else "?")
                                                  for nm, e, conf in errors)))
    return verdict, [e for _, e, _ in errors]

def measure_band(name, path, entry):
    status, err = run(["--sample", path, "--find-band"])
    m = re.search(r"band runs from blue end (\d+),(\d+) to red end (\d+),(\d+), width (\d+)", err)
    if not m:
        reason = err.strip().splitlines()[-1] if err.strip() else "exit %d" % status
        print("%-34s band  NOT FOUND (exit %d): %s" % (name, status, reason[:150]))
        return False
    bx, by, rx, ry, w = map(int, m.groups())
    along = 0 if entry["axis"] == "x" else 1
    b = (bx, by)[along]
    r = (rx, ry)[along]
    length = abs(entry["red_end"][along] - entry["blue_end"][along])
    slack = 0.03 * length
    lo, hi = entry["blue_end_range"]
    blue_ok = lo - slack <= b <= hi + slack
    lo, hi = entry["red_end_range"]
    red_ok = lo - slack <= r <= hi + slack
    centre = ((bx, by)[1 - along] + (rx, ry)[1 - along]) / 2
    lo, hi = entry["strip_across"]
    centre_ok = lo <= centre <= hi
    ok = blue_ok and red_ok and centre_ok and status == 0
    print("%-34s band  %s: blue %d,%d%s red %d,%d%s width %d, centre %.0f%s, exit %d" %
          (name, "found" if ok else "MISSED", bx, by, "" if blue_ok else " (off)", rx, ry, "" if red_ok else " (off)",
           w, centre, "" if centre_ok else " (outside the strip)", status))
    return ok

counts = {"right": 0, "WRONG": 0, "refused": 0}
all_errors = []
bands = [0, 0]
cases = []
for entry in truth:
    path = os.path.join(folder, entry["file"])
    cases.append((entry["file"], path, entry))
    if mirror:
        mirrored = os.path.join(work, "mirror-" + entry["file"])
        subprocess.run(["convert", path, "-flop", mirrored], check=True)
        cases.append(("mirror " + entry["file"], mirrored, flipped(entry)))
for name, path, entry in cases:
    if entry.get("lines"):
        verdict, errors = measure_lamp(name, path, entry)
        counts[verdict] += 1
        if verdict == "right":
            all_errors += errors
    if "blue_end" in entry:
        bands[1] += 1
        bands[0] += 1 if measure_band(name, path, entry) else 0
lamps = sum(counts.values())
print()
print("lamps: %d right, %d wrong, %d refused of %d" % (counts["right"], counts["WRONG"], counts["refused"], lamps))
if all_errors:
    print("error at the marked lines of the right ones: rms %.2f nm, worst %.2f nm" %
          (math.sqrt(sum(e * e for e in all_errors) / len(all_errors)), max(abs(e) for e in all_errors)))
print("bands: %d found of %d" % tuple(bands))
PYTHON
