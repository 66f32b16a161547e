#!/usr/bin/env python3
"""Writes the default project settings file the program loads from its folder at start.

    scripts/default_project.py                 rewrite dist/RX30_Default_Project_Settings.vpj
    scripts/default_project.py --dataset FILE  take the settings image from FILE (1024 numbers)
    scripts/default_project.py --table         print the channel and sensor tables (Markdown)

The file holds the channel layout, the sensor definitions and the log settings a new user
starts with. Its stored settings image must be the image the program starts with (the
start loads it without asking): without --dataset the block of the existing file is kept.
"""
import argparse
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = ROOT / "dist" / "RX30_Default_Project_Settings.vpj"

CHANNELS = 129  # channels 0..128 travel through project files
SETTINGS_ROWS = 23
# Analog inputs arrive as 8-bit counts times 128 (5 V = 255 counts); a linear gain is per count.
PULL_UP_OHM = 2490.0

# --- sensor definitions -------------------------------------------------------------------
# Each group's first number is where the sensor editor saves a new sensor of that group.
GROUPS = [("Sys", 0, 19), ("Wb", 20, 39), ("Tps", 40, 49), ("Map", 50, 69), ("Col", 70, 89),
          ("Iat", 90, 109), ("Tmp", 110, 115)]


def lin(name, unit, decimals, gain, offset, kind="LIN"):
    return {"name": name, "kind": kind, "unit": unit, "decimals": decimals, "gain": gain,
            "offset": offset}


def ntc_table(name, r25, beta):
    """An NTC thermistor against the box's pull-up: temperature at raw 0, 1024, ... 32768."""
    points = []
    for j in range(33):
        volts = j * 8 * 5.0 / 255.0
        if volts <= 0:
            temp = 150.0
        elif volts >= 5.0:
            temp = -40.0
        else:
            ohm = PULL_UP_OHM * volts / (5.0 - volts)
            temp = 1.0 / (1.0 / 298.15 + math.log(ohm / r25) / beta) - 273.15
        points.append(min(150.0, max(-40.0, temp)))
    return {"name": name, "kind": "Tab", "unit": "C", "decimals": 0,
            "points": [f"{p:.1f}" for p in points]}


SENSORS = {
    # System: the box's own values.
    0: lin("Raw value", "raw", 0, "128", "0"),
    1: lin("Engine speed", "rpm", 0, "62.5", "0"),
    2: lin("Ignition advance", "deg", 1, "0.2", "0", "L2C"),
    3: lin("Injection time", "ms", 2, "0.1", "0"),
    4: lin("Fuel correction", "%", 1, "0.2", "0", "L2C"),
    5: lin("Duty cycle", "%", 1, "1", "0"),
    6: lin("PWM duty", "%", 1, "0.392157", "0"),
    7: lin("Dwell time", "ms", 2, "0.1", "0"),
    8: lin("Input voltage 0-5V", "V", 2, "0.019608", "0"),
    9: lin("Counts", "cnt", 0, "1", "0"),
    10: lin("Ignition correction", "deg", 1, "0.2", "0", "L2C"),
    11: lin("Status bit", "on/off", 1, "1", "0"),
    # The box's status bytes as its log configuration names them; shown bit by bit.
    12: {"name": "Status byte 1", "kind": "Status1", "unit": "bits", "decimals": 1},
    13: {"name": "Status byte 2", "kind": "Status2", "unit": "bits", "decimals": 1},
    # AFR and lambda.
    21: lin("WB 0-5V 10-20 AFR", "AFR", 2, "0.039216", "10"),
    22: lin("WB 0-5V 7.35-22.39 AFR", "AFR", 2, "0.05898", "7.35"),
    23: lin("WB 0-5V 9-16 AFR", "AFR", 2, "0.027451", "9"),
    24: lin("WB 0-5V 0.68-1.36 Lambda", "Lambda", 3, "0.002667", "0.68"),
    25: lin("WB 0-5V 0.5-1.5 Lambda", "Lambda", 3, "0.003922", "0.5"),
    26: lin("Narrowband 0-1V", "V", 2, "0.019608", "0"),
    # Throttle.
    41: lin("TPS 0-5V 0-100%", "%", 1, "0.392157", "0"),
    42: lin("TPS 0.5-4.5V 0-100%", "%", 1, "0.490196", "-12.5"),
    43: lin("TPS 5-0V 0-100%", "%", 1, "-0.39216", "100"),
    # Manifold pressure, absolute, in bar: the guide's map generators read the load axis as bar.
    51: lin("MAP 1 bar", "bar", 2, "0.003725", "0.1"),
    52: lin("MAP 2.5 bar", "bar", 2, "0.009412", "0.1"),
    53: lin("MAP 3 bar", "bar", 2, "0.011529", "0.1"),
    54: lin("MAP 4 bar", "bar", 2, "0.014902", "0.2"),
    55: lin("MAP 5 bar", "bar", 2, "0.018824", "0.2"),
    # Temperatures: NTC thermistors.
    71: ntc_table("NTC 2.8k coolant", 2796.0, 3950.0),
    72: ntc_table("NTC 2k coolant", 2000.0, 3500.0),
    91: ntc_table("NTC 2.8k air temp", 2796.0, 3950.0),
    92: ntc_table("NTC 2k air temp", 2000.0, 3500.0),
    # Extra inputs.
    111: lin("Battery 0-20V", "V", 1, "0.078431", "0"),
    112: lin("EGT 0-5V 0-1250C", "C", 0, "4.901961", "0"),
    113: lin("Oil pressure 0-10 bar", "bar", 2, "0.04902", "-1.25"),
    114: lin("Fuel pressure 0-10 bar", "bar", 2, "0.04902", "-1.25"),
    115: lin("Input voltage 0-5V", "V", 2, "0.019608", "0"),
}
# The save slots start as a copy of the group's usual sensor, under the name a user's save replaces.
SAVE_SLOTS = {0: None, 20: ("USER_AFR", 21), 40: ("USER_TPS", 41), 50: ("USER_MAP", 53),
              70: ("USER_CLT", 71), 90: ("USER_IAT", 91), 110: ("USER_EXTRA", 115)}
# A spare number repeats its group's usual sensor, so every list position converts sensibly.
SPARE_OF = {"Sys": 8, "Wb": 21, "Tps": 41, "Map": 53, "Col": 71, "Iat": 91, "Tmp": 115}


def sensor_table():
    table = {}
    for code, first, last in GROUPS:
        for n in range(first, last + 1):
            if n in SENSORS:
                s = dict(SENSORS[n])
            elif SAVE_SLOTS.get(n):
                name, source = SAVE_SLOTS[n]
                s = dict(SENSORS[source], name=name)
            else:
                s = dict(SENSORS[SPARE_OF[code]], name=f"Spare {code} {n}")
            s["group"] = code
            table[n] = s
    assert sorted(table) == list(range(len(table))), "a gap would end the sensor list"
    return table


# --- channels --------------------------------------------------------------------------------
# (channel, name, custom name, sensor, shown in chart, 2nd axis, sensor choice open)
STREAM = [
    (0, "RPM", "Engine speed", 1, 1, 1, 0),
    (1, "AN1 AFR", "AFR", 21, 1, 0, 1),
    (2, "AN2 Throttle", "Throttle", 41, 1, 0, 1),
    (3, "AN3 MAP", "MAP", 53, 1, 0, 1),
    (4, "AN4 Coolant", "Coolant temp", 71, 0, 0, 1),
    (5, "AN5 AUX1", "Battery", 111, 0, 0, 1),
    (6, "AN6 AUX2", "Air temp", 91, 0, 0, 1),
    (7, "AN7", "AN7", 8, 0, 0, 1),
    (8, "AN8", "AN8", 8, 0, 0, 1),
    (9, "Ignition", "Ignition advance", 2, 1, 0, 0),
    (10, "Ign knock retard", "Knock retard", 10, 0, 0, 0),
    (11, "Ign temp corr", "Ign temp corr", 10, 0, 0, 0),
    (12, "Ign load corr", "Ign load corr", 10, 0, 0, 0),
    (13, "Dwell", "Dwell time", 7, 0, 0, 0),
    (14, "Injection", "Injection time", 3, 1, 0, 0),
    (15, "Inj base map", "Base injection", 3, 0, 0, 0),
    (16, "Warm-up corr", "Warm-up corr", 4, 0, 0, 0),
    (17, "Air temp corr", "Air temp corr", 4, 0, 0, 0),
    (18, "Fuel trim", "Fuel trim", 4, 0, 0, 0),
    (19, "Accel fuel", "Accel fuel", 4, 0, 0, 0),
    (20, "Battery comp", "Battery comp", 3, 0, 0, 0),
    (21, "Start fuel", "Start fuel", 4, 0, 0, 0),
    (22, "Target AFR", "Target AFR", 21, 0, 0, 0),
    (23, "2nd fuel map", "2nd fuel map", 4, 0, 0, 0),
    (24, "3rd fuel map", "3rd fuel map", 4, 0, 0, 0),
    (25, "Idle fuel corr", "Idle fuel corr", 4, 0, 0, 0),
    (26, "Fuel cut", "Fuel cut", 9, 0, 0, 0),
    (27, "PWM1", "PWM1 duty", 6, 0, 0, 0),
    (28, "PWM2", "PWM2 duty", 6, 0, 0, 0),
    (29, "Idle valve", "Idle valve duty", 6, 0, 0, 0),
    (30, "Digital in 1", "Digital in 1", 9, 0, 0, 0),
    (31, "Digital in 2", "Digital in 2", 9, 0, 0, 0),
    (32, "Boost target", "Boost target", 53, 0, 0, 0),
    (33, "Knock level", "Knock level", 9, 0, 0, 0),
    (34, "Box temp", "Box temp", 9, 0, 0, 0),
    # The slave box's inputs 1..6 follow the sensor chosen for the master's.
    (35, "AN1 AFR S", "AFR S", 21, 0, 0, 0),
    (36, "AN2 Throttle S", "Throttle S", 41, 0, 0, 0),
    (37, "AN3 MAP S", "MAP S", 53, 0, 0, 0),
    (38, "AN4 Coolant S", "Coolant temp S", 71, 0, 0, 0),
    (39, "AN5 AUX1 S", "Battery S", 111, 0, 0, 0),
    (40, "AN6 AUX2 S", "Air temp S", 91, 0, 0, 0),
    (41, "AN9", "AN9", 8, 0, 0, 1),
    (42, "AN10", "AN10", 8, 0, 0, 1),
    # Status words: the name is the code, so the selector shows the code as the unit.
    (43, "ST1", "Status 1", "ST1", 0, 0, 0),
    (44, "ST2", "Status 2", "ST2", 0, 0, 0),
    (45, "ST3", "Status 3", "ST3", 0, 0, 0),
    (46, "Custom 1", "Custom 1", 9, 0, 0, 0),
]
CALCULATED = [
    (65, "POW", "Power", "POW"),
    (66, "TRQ", "Torque", "TRQ"),
    (67, "SPE", "Speed", "SPE"),
    (68, "ACC", "Acceleration", "ACC"),
    (69, "Duty", "Injector duty", 5),
]
STATUS_FIRST = {81: "ST1", 97: "ST2", 113: "ST3"}
STATUS_NAMES = {112: "Error flag", 128: "Error code"}


def channel_table():
    """Attributes 0..10 of channels 0..128."""
    rows = {}
    for c, name, custom, sensor, shown, second, open_choice in STREAM:
        # Locked where the box fixes the conversion; the twins follow their input.
        rows[c] = [c, name, custom, sensor, shown, second, 1, 1, 0 if open_choice else 1, 1, 1]
    for c, name, custom, sensor in CALCULATED:
        rows[c] = [c, name, custom, sensor, 0, 0, 1, 1, 1, 1, 1]
    for first, word in STATUS_FIRST.items():
        for b in range(16):
            c = first + b
            name = f"{word} bit {b}"
            rows[c] = [c, name, STATUS_NAMES.get(c, name), 11, 0, 0, 1, 1, 1, 0, 1]
    for c in range(CHANNELS):
        rows.setdefault(c, [c, f"Not used {c}", "", 0, 0, 0, 0, 0, 1, 0, 0])
    return [rows[c] for c in range(CHANNELS)]


# --- log settings ----------------------------------------------------------------------------
# Row: (key, cells 2..10). Tags are the row numbers.
SETTINGS = {
    0: ("Log_Settings_Version", ["1"]),
    1: ("Log_Date", ["0000-00-00"]),
    2: ("Log_Time", ["00:00:00"]),
    3: ("Log_Length", ["0.00 s"]),
    4: ("Log_Description", [""]),
    5: ("Box_Model", ["RX30"]),
    6: ("Chart_Scales", ["Auto", "Auto", "Auto", "Auto"]),
    7: ("View_Rows", ["1", "2"]),
    # The car window's design values: speed per 1000 rpm in gears 1..6, the gear in use
    # (the log window's design choice), the gearing calculator's speed and rpm.
    8: ("Gearing", ["7.72", "10.62", "14.81", "19.31", "26.72", "37.01", "5", "100", "3000"]),
    9: ("Speed_Unit", ["km/h"]),
    10: ("Weight_Unit", ["kg"]),
    11: ("Torque_Unit", ["Nm"]),
    # Weight, least and most power shown, -, drag factor, frontal area, air density, losses.
    12: ("Car_Data", ["1000", "0", "500", "", "0.35", "2", "1.225", "20", "40"]),
    13: ("Log_File", ["1", "KVLog-"]),
    16: ("Log_View", ["5", "0.2"]),
    17: ("Signal_Filter", ["6", "6", "0", "0", "0"]),
    18: ("Views", ["1", "1", "1", "1", "1", "1"]),
    19: ("Log_Start_Command", ["La"]),
    20: ("Unit_Name", ["RX30"]),
}


def settings_table():
    rows = []
    for r in range(SETTINGS_ROWS):
        key, values = SETTINGS.get(r, ("", []))
        cells = [str(r), key] + values
        rows.append(cells + [""] * (11 - len(cells)))
    return rows


# --- file ------------------------------------------------------------------------------------
def block(marker, lines):
    return [f"[{marker}]"] + lines + [f"[end {marker}]"]


def keyed(key, cells):
    return f"{key}=\t" + "".join(f"{c}\t" for c in cells)


def sensor_cells(n, s):
    props = [""] * 40
    props[0], props[1], props[2], props[3] = n, s["name"], s["kind"], s["group"]
    props[4], props[5] = s["unit"], s["decimals"]
    if s["kind"] == "Tab":
        props[6:39] = s["points"]
    elif s["kind"] in ("LIN", "L2C"):
        props[6], props[7], props[8], props[9] = s["gain"], s["offset"], 0, 255
    for p in props[6:39]:
        assert len(str(p)) <= 8, f"sensor {n}: {p} is cut when read"
    assert len(s["name"]) <= 32, s["name"]
    return props


def dataset_from(text):
    numbers = [int(t) for t in text.split()]
    if len(numbers) != 1024 or not all(0 <= v <= 255 for v in numbers):
        sys.exit("the settings image needs 1024 byte values")
    return numbers


def existing_dataset():
    if not TARGET.exists():
        sys.exit(f"{TARGET} has no settings image yet: give one with --dataset")
    text = TARGET.read_bytes().decode("latin-1")
    start = text.index("[log_dataset]") + len("[log_dataset]")
    return dataset_from(text[start:text.index("[end log_dataset]")])


def project_text(dataset):
    sensors = sensor_table()
    sections = [
        block("log_row_def", [keyed("Log_Row_Def", row) for row in channel_table()]),
        block("log_sens_def", [keyed("Log_Sens_Def", sensor_cells(n, s)) for n, s in sorted(sensors.items())]),
        block("readable_settings", ["Default log settings and sensor definitions of the RX30 Interface Software"]),
        block("log_settings", [keyed("Log_Settings", row) for row in settings_table()]),
    ]
    lines = []
    for section in sections:
        lines += section + [""]
    lines += ["[log_data]", "[end log_data]"]
    lines += block("log_dataset", [str(v) for v in dataset]) + [""]
    return "".join(line + "\r\n" for line in lines)


def print_tables():
    sensors = sensor_table()
    print("| Channel | Name | Custom name | Sensor |")
    print("|---|---|---|---|")
    for row in channel_table():
        if row[7] != 1:
            continue
        sensor = row[3]
        label = sensor if isinstance(sensor, str) else f"{sensor} {sensors[sensor]['name']}"
        print(f"| {row[0]} | {row[1]} | {row[2]} | {label} |")
    print()
    print("| Sensor | Name | Kind | Group | Unit | Conversion |")
    print("|---|---|---|---|---|---|")
    for n, s in sorted(sensors.items()):
        if s["kind"] == "Tab":
            conv = f"table {s['points'][0]} .. {s['points'][-1]}"
        elif "gain" not in s:
            conv = "status bits"
        else:
            conv = f"gain {s['gain']} per count, offset {s['offset']}"
        print(f"| {n} | {s['name']} | {s['kind']} | {s['group']} | {s['unit']} | {conv} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dataset", type=pathlib.Path, help="file with the 1024 image byte values")
    parser.add_argument("--table", action="store_true", help="print the channel and sensor tables")
    args = parser.parse_args()
    if args.table:
        print_tables()
        return
    dataset = dataset_from(args.dataset.read_text()) if args.dataset else existing_dataset()
    TARGET.write_bytes(project_text(dataset).encode("latin-1"))


if __name__ == "__main__":
    main()
