#!/usr/bin/env python3
"""Writes the base maps that ship in dist/Basemaps/, one project file per engine.

    scripts/basemaps.py            rewrite dist/Basemaps/ (builds tools/basemaps first when needed)
    scripts/basemaps.py --check    exit 1 when a shipped file differs from what the program makes now
    --tool PATH                    the built orvex-basemaps (default: build/tools/orvex-basemaps)

Each file is made by the program itself (orvex-basemaps runs it without a screen): the shipped
default project, the engine configuration and MAP sensor below, the map axes below, and the
fuel and ignition maps that the setup guide's generators make from the calculator inputs
below, and the setting "Injector offset time" at the calculator's opening time. Everything else
is the shipped default image and sensors.
"""
import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DIST = ROOT / "dist"
TARGET = DIST / "Basemaps"
DEFAULT_TOOL = ROOT / "build" / "tools" / "orvex-basemaps"

# The injectors' opening time, in ms: the fuel maps are computed with it and the setting
# "Injector offset time" holds it. That setting steps by 0.0032 ms from 0.816 ms, so the
# time is one it can hold, written as it shows it: the nearest to 1 ms not below it.
INJECTOR_OFFSET = "1.002"

# Sensor numbers of the shipped default project.
MAP_SENSORS = {51: "MAP 1 bar", 52: "MAP 2.5 bar"}
# Engine configurations of the shipped RX30.ini, by number.
ENGINE_CONFIGS = {0: "inline 4 / coil on plug / sequential", 5: "inline 6 / twin cam sensors / sequential",
                  6: "V8 / wasted spark / semi-sequential"}


def rpm_steps(points, fine):
    """Steps of 62.5 rpm: 500 rpm first, then `fine` steps of 250 rpm, then steps of 500 rpm."""
    steps = [8] + [4] * fine
    return steps + [8] * (points - len(steps))


# Load steps through the MAP sensor: the axis start, finer steps near idle, then evenly to the
# sensor's top (255 counts).
FUEL_LOAD = [15] + [8] * 4 + [16] * 13       # 18 rows
IGNITION_LOAD = [7, 8, 16, 16] + [32] * 6 + [16]  # 11 rows

RECIPES = [
    {
        "file": "4cyl_NA_1bar_MAP.vpj",
        "engine": "4 cylinders / 2.0 litres / naturally aspirated",
        "engineConfig": 0,
        "mapSensor": 51,
        "fuelAxes": {"rpm": rpm_steps(19, 6), "load": FUEL_LOAD},
        "ignitionAxes": {"rpm": rpm_steps(18, 4), "load": IGNITION_LOAD},
        "fuel": {"injectors": "4", "injectorSize": "250", "fuelPressure": "3", "injectorOffset": INJECTOR_OFFSET,
                 "lambda": "1", "volume": "1998", "rpm": ["800", "2500", "4500", "6500", "7200"],
                 "ve": ["55", "80", "90", "85", "75"], "maxMap": "1.0", "idleMap": "0.2", "e85": False},
        "ignition": {"maxRpmAdvance": "34", "idleAdvance": "10", "retard": "10", "vacuumAdvance": "10"},
    },
    {
        "file": "4cyl_turbo_2.5bar_MAP.vpj",
        "engine": "4 cylinders / 2.0 litres / turbocharged to 1.0 bar boost",
        "engineConfig": 0,
        "mapSensor": 52,
        "fuelAxes": {"rpm": rpm_steps(19, 8), "load": FUEL_LOAD},
        "ignitionAxes": {"rpm": rpm_steps(18, 6), "load": IGNITION_LOAD},
        "fuel": {"injectors": "4", "injectorSize": "550", "fuelPressure": "3", "injectorOffset": INJECTOR_OFFSET,
                 "lambda": "1", "volume": "1998", "rpm": ["800", "2500", "4500", "6000", "7000"],
                 "ve": ["50", "75", "90", "85", "75"], "maxMap": "2.0", "idleMap": "0.25", "e85": False},
        "ignition": {"maxRpmAdvance": "30", "idleAdvance": "10", "retard": "6", "vacuumAdvance": "8"},
    },
    {
        "file": "6cyl_NA_1bar_MAP.vpj",
        "engine": "6 cylinders / 3.0 litres / naturally aspirated",
        "engineConfig": 5,
        "mapSensor": 51,
        "fuelAxes": {"rpm": rpm_steps(19, 8), "load": FUEL_LOAD},
        "ignitionAxes": {"rpm": rpm_steps(18, 6), "load": IGNITION_LOAD},
        "fuel": {"injectors": "6", "injectorSize": "240", "fuelPressure": "3", "injectorOffset": INJECTOR_OFFSET,
                 "lambda": "1", "volume": "2996", "rpm": ["750", "2500", "4500", "6200", "7000"],
                 "ve": ["55", "82", "92", "88", "78"], "maxMap": "1.0", "idleMap": "0.2", "e85": False},
        "ignition": {"maxRpmAdvance": "34", "idleAdvance": "10", "retard": "10", "vacuumAdvance": "10"},
    },
    {
        "file": "8cyl_NA_1bar_MAP.vpj",
        "engine": "8 cylinders (V8) / 5.0 litres / naturally aspirated",
        "engineConfig": 6,
        "mapSensor": 51,
        "fuelAxes": {"rpm": rpm_steps(19, 10), "load": FUEL_LOAD},
        "ignitionAxes": {"rpm": rpm_steps(18, 8), "load": IGNITION_LOAD},
        "fuel": {"injectors": "8", "injectorSize": "300", "fuelPressure": "3", "injectorOffset": INJECTOR_OFFSET,
                 "lambda": "1", "volume": "4942", "rpm": ["700", "2000", "4000", "5500", "6500"],
                 "ve": ["55", "80", "90", "85", "75"], "maxMap": "1.0", "idleMap": "0.2", "e85": False},
        "ignition": {"maxRpmAdvance": "32", "idleAdvance": "10", "retard": "10", "vacuumAdvance": "10"},
    },
]


def description(r):
    """The project's description: the engine, and the guide inputs the maps were made from. The
    program reads a "," in it as a decimal point, so none is written."""
    f, i = r["fuel"], r["ignition"]
    fuel_type = "E85" if f["e85"] else "petrol"
    text = (f"Base map: {r['engine']}; {MAP_SENSORS[r['mapSensor']]} sensor; engine configuration "
            f"{r['engineConfig']} ({ENGINE_CONFIGS[r['engineConfig']]}). Made by the Auto Setup guide from: "
            f"{f['injectors']} injectors of {f['injectorSize']} cc/min at {f['fuelPressure']} bar; "
            f"offset {f['injectorOffset']} ms; {fuel_type}; lambda {f['lambda']}; {f['volume']} cc; "
            f"VE {'/'.join(f['ve'])} % at {'/'.join(f['rpm'])} rpm; MAP {f['idleMap']} to {f['maxMap']} bar; "
            f"ignition {i['maxRpmAdvance']} deg at max rpm and {i['idleAdvance']} deg at 1000 rpm; "
            f"{i['retard']} deg retard per bar boost; {i['vacuumAdvance']} deg more at vacuum. "
            f"Check every setting against your engine before the first start.")
    assert "," not in text, text
    return text


def recipes_json():
    maps = []
    for r in RECIPES:
        m = {k: v for k, v in r.items() if k != "engine"}
        m["description"] = description(r)
        maps.append(m)
    return json.dumps({"maps": maps}, indent=1)


def make(tool, out):
    with tempfile.TemporaryDirectory() as tmp:
        recipes = pathlib.Path(tmp) / "recipes.json"
        recipes.write_text(recipes_json())
        done = subprocess.run([str(tool), "--dist", str(DIST), "--recipes", str(recipes), "--out", str(out)])
    if done.returncode != 0:
        sys.exit(f"{tool} failed ({done.returncode})")


def comparable(path):
    """The file's lines but the program version of its readable report, which every release changes."""
    return [line for line in path.read_bytes().split(b"\r\n") if not line.startswith(b"Orvex version:")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare dist/Basemaps with a fresh run")
    parser.add_argument("--tool", type=pathlib.Path, default=DEFAULT_TOOL)
    args = parser.parse_args()
    names = sorted(r["file"] for r in RECIPES)
    if args.check:
        with tempfile.TemporaryDirectory() as out:
            make(args.tool, out)
            shipped = sorted(p.name for p in TARGET.iterdir()) if TARGET.is_dir() else []
            stale = [n for n in names if not (TARGET / n).is_file()
                     or comparable(TARGET / n) != comparable(pathlib.Path(out) / n)]
            extra = sorted(set(shipped) - set(names))
        if stale or extra:
            sys.exit(f"dist/Basemaps is not what the program makes from scripts/basemaps.py now "
                     f"(differs: {stale}, not made: {extra}): run scripts/basemaps.py")
        return
    if args.tool == DEFAULT_TOOL:
        subprocess.run(["cmake", "--build", str(ROOT / "build"), "--target", "orvex-basemaps"], check=True)
    TARGET.mkdir(exist_ok=True)
    for old in TARGET.glob("*.vpj"):
        old.unlink()
    make(args.tool, TARGET)


if __name__ == "__main__":
    main()
