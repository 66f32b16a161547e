#!/usr/bin/env python3
"""How far a header reaches: for each header named, its lines, the files that include it
directly and the .cpp files whose include closure holds it.

Every .cpp under src, tests, bench and tools counts once. A quoted include resolves as the
compiler finds it: beside the including file first, then along the include paths the build
gives (src, tests, tools and their sub-trees that CMake adds). Angle-bracket includes are
outside the tree and do not count, nor do files the build generates (moc, unity groups).

    scripts/include-reach.py mainwin/BoostProgMain.h src/logwin/KV_Log.h
    scripts/include-reach.py --rev e858a6c link/LinkState.h
    scripts/include-reach.py --top 20          # the headers that reach the most .cpp files

A header is given by its path from the repository root or from src/.
"""
import argparse
import os
import posixpath
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TOPS = ("src", "tests", "bench", "tools")
EXTS = (".h", ".hpp", ".cpp", ".c")
# The include paths of the build (src/CMakeLists.txt and the layer trees, tests/, bench/,
# tools/ and its libraries, the card library), in the order they are searched.
INCLUDE_DIRS = ("src", "tests", "tools", "tools/headless", "tools/cardsim/service", "src/pravo")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def git(*args):
    return subprocess.run(["git", "-C", ROOT, *args], check=True, capture_output=True).stdout


def sources_at(rev):
    """path -> text of every source file under the counted folders, at `rev` or on disk."""
    if rev is None:
        found = {}
        for top in TOPS:
            for root, _, files in os.walk(os.path.join(ROOT, top)):
                for f in files:
                    if f.endswith(EXTS):
                        path = os.path.join(root, f)
                        with open(path, encoding="latin-1") as fh:
                            found[os.path.relpath(path, ROOT).replace(os.sep, "/")] = fh.read()
        return found
    names = [n for n in git("ls-tree", "-r", "--name-only", rev, "--", *TOPS).decode().splitlines()
             if n.endswith(EXTS)]
    batch = subprocess.run(["git", "-C", ROOT, "cat-file", "--batch"], check=True, capture_output=True,
                           input="".join(f"{rev}:{n}\n" for n in names).encode()).stdout
    found, at = {}, 0
    for name in names:
        header_end = batch.index(b"\n", at)
        size = int(batch[at:header_end].split()[2])
        found[name] = batch[header_end + 1:header_end + 1 + size].decode("latin-1")
        at = header_end + 1 + size + 1
    return found


def direct_includes(sources):
    """path -> the files of the tree it includes, resolved as the compiler would."""
    edges = {}
    for path, text in sources.items():
        here = posixpath.dirname(path)
        targets = []
        for name in INCLUDE.findall(text):
            for base in (here, *INCLUDE_DIRS):
                candidate = posixpath.normpath(posixpath.join(base, name))
                if candidate in sources:
                    targets.append(candidate)
                    break
        edges[path] = targets
    return edges


def closure(start, edges, memo):
    if start in memo:
        return memo[start]
    seen, stack = {start}, [start]
    while stack:
        for nxt in edges[stack.pop()]:
            if nxt not in seen:
                seen.add(nxt)
                stack.append(nxt)
    memo[start] = seen
    return seen


def resolve(name, sources):
    for candidate in (name, "src/" + name):
        candidate = posixpath.normpath(candidate)
        if candidate in sources:
            return candidate
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("headers", nargs="*")
    parser.add_argument("--rev", help="count the tree of this commit instead of the working tree")
    parser.add_argument("--top", type=int, default=0, help="also list the N headers of widest reach")
    args = parser.parse_args()

    sources = sources_at(args.rev)
    edges = direct_includes(sources)
    units = sorted(p for p in sources if p.endswith(".cpp"))
    memo = {}
    reach = {}
    for unit in units:
        for h in closure(unit, edges, memo):
            reach[h] = reach.get(h, 0) + 1
    includers = {}
    for path, targets in edges.items():
        for t in set(targets):
            includers.setdefault(t, []).append(path)

    print(f"{len(units)} .cpp files" + (f" at {args.rev}" if args.rev else ""))
    print(f"{'header':<44} {'lines':>6} {'direct':>6} {'.cpp':>5} {'reach':>6}")
    rows = [(name, resolve(name, sources)) for name in args.headers]
    if args.top:
        rows += [(h, h) for h, _ in sorted(((h, n) for h, n in reach.items() if not h.endswith(".cpp")),
                                           key=lambda hn: (-hn[1], hn[0]))[:args.top]]
    for name, path in rows:
        if path is None:
            print(f"{name:<44} (not in the tree)")
            continue
        direct = includers.get(path, [])
        print(f"{path:<44} {sources[path].count(chr(10)):>6} {len(direct):>6} "
              f"{sum(p.endswith('.cpp') for p in direct):>5} {reach.get(path, 0):>6}")
    return 0 if all(path for _, path in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
