#!/usr/bin/env python3
"""Draws the user manual's pictures from the program itself, without a screen.

    scripts/manual_pictures.py            redraw manual/pictures/ (builds tools/shots first)
    --tool PATH                           the built orvex-shots (default: build/tools/orvex-shots)

The program starts on the shipped folder (dist/), opens a base map and draws the windows the
manual shows; the build turns manual/RX30_Manual.md with these pictures into the PDF.
"""
import argparse
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_TOOL = ROOT / "build" / "tools" / "orvex-shots"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", type=pathlib.Path, default=DEFAULT_TOOL)
    args = parser.parse_args()
    if args.tool == DEFAULT_TOOL:
        subprocess.run(["cmake", "--build", str(ROOT / "build"), "--target", "orvex-shots"], check=True)
    done = subprocess.run([str(args.tool), "--dist", str(ROOT / "dist"), "--out", str(ROOT / "manual" / "pictures")])
    if done.returncode != 0:
        sys.exit(f"{args.tool} failed ({done.returncode})")


if __name__ == "__main__":
    main()
