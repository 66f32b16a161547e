#!/usr/bin/env python3
"""Formats the C++ sources with the repository's .clang-format, or checks that they are formatted.

  scripts/format.py            formats the sources this branch changed against main, committed or
                               not, and new files not yet added
  scripts/format.py --base R   the same against revision R
  scripts/format.py --check    changes nothing; lists every tracked source that differs from what
                               clang-format makes of it and exits 1 if any does (CI runs this)
  scripts/format.py FILE...    formats (or with --check, checks) the files named

CLANG_FORMAT names the program (default clang-format; the tree is kept with Debian 12's, 14).
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
EXT = (".h", ".hpp", ".cpp", ".c")
TOOL = os.environ.get("CLANG_FORMAT", "clang-format")


def git(*args):
    return subprocess.run(["git", *args], cwd=ROOT, check=True, capture_output=True, text=True).stdout


def tracked():
    return git("ls-files", "--", *["*" + e for e in EXT]).split("\n")


def changed(base):
    names = set(git("diff", "--name-only", "--diff-filter=d", git("merge-base", base, "HEAD").strip()).split("\n"))
    names |= set(git("ls-files", "--others", "--exclude-standard").split("\n"))
    return names


def sources(names):
    return sorted(n for n in names if n.endswith(EXT) and os.path.isfile(os.path.join(ROOT, n)))


def unformatted(names):
    """The names clang-format would change, checked in batches on every core."""
    def batch(part):
        run = subprocess.run([TOOL, "--style=file", "--dry-run", "--Werror", "--ferror-limit=1", *part],
                             cwd=ROOT, capture_output=True, text=True)
        return {line.split(":", 1)[0] for line in run.stderr.splitlines() if ": error: " in line}

    parts = [names[i:i + 40] for i in range(0, len(names), 40)]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        found = set().union(*pool.map(batch, parts)) if parts else set()
    return sorted(n for n in names if n in found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--base", default="main")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    if args.files:
        names = sources(os.path.relpath(os.path.abspath(f), ROOT) for f in args.files)
    else:
        names = sources(tracked() if args.check else changed(args.base))
    if args.check:
        bad = unformatted(names)
        for n in bad:
            print(n)
        if bad:
            print(f"{len(bad)} file(s) differ from clang-format: python3 scripts/format.py formats them", file=sys.stderr)
            return 1
        print(f"formatting: 0 files differ of {len(names)}")
        return 0
    for n in names:
        subprocess.run([TOOL, "--style=file", "-i", os.path.join(ROOT, n)], check=True)
    print(f"formatted {len(names)} file(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
