#!/usr/bin/env python3
"""Lists every include that breaks the layer rules, and every cycle between folders of src/.

Folders are layers: platform <- core <- ui <- image <- logging <- link <- project <- the window
families side by side <- app. A folder includes only its own headers and those of the folders
its layer may reach; a window family never includes another; pravo includes nothing else of src/.
What each layer may reach is what src/CMakeLists.txt gives its include tree (the build refuses the
rest); this script lists all breaks at once, and also refuses a DEPS line there that would let a
layer reach a folder above it. Run from anywhere; exits 1 on a break or a cycle.

`--rooms FOLDER` checks inside one folder instead: its files grouped by the class they define (a
header and a .cpp named after it; another .cpp goes with the class whose members it defines most,
else with the longest header name its own name starts with), no group may reach itself through
the folder's includes.
"""
import collections
import os
import re
import sys

ENGINES = ["platform", "core", "ui", "image", "logging", "link", "project"]
FAMILIES = ["settings", "diagnostics", "guide", "mainwin", "prefs", "logwin", "cards"]
APART = {"pravo"}  # a library of its own, reaching nothing else of src/

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/')


def may_reach_by_rule(folder):
    """The folders the layer order lets `folder` include (its own too)."""
    if folder in ENGINES:
        return set(ENGINES[: ENGINES.index(folder) + 1])
    if folder in FAMILIES:
        return set(ENGINES) | {folder}
    if folder == "app":
        return set(ENGINES) | set(FAMILIES) | {"app"}
    return {folder}


def layers_from_cmake():
    """{layer: folders its include tree holds}, as src/CMakeLists.txt builds them."""
    text = open(os.path.join(SRC, "CMakeLists.txt"), encoding="utf-8").read()
    reach = {}
    for name, args in re.findall(r"^orvex_layer\((\w+)([^)]*)\)", text, re.M):
        deps = re.search(r"\bDEPS\s+([\w\s]+?)(?:\s+(?:SUBDIRS|LIBS)\b|$)", args.strip())
        folders = {name}
        for dep in deps.group(1).split() if deps else []:
            folders |= reach.get(dep, {dep})
        reach[name] = folders
    return reach


def group_cycles(edges):
    """The groups of nodes that reach each other."""
    def reachable(start):
        seen, todo = set(), [start]
        while todo:
            for nxt in edges.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen

    reach_of = {f: reachable(f) for f in edges}
    groups = {frozenset(g for g in reach_of if f in reach_of[g] and g in reach_of[f]) for f in reach_of}
    return sorted((g for g in groups if g), key=min)


def rooms(folder):
    """Include cycles between the rooms (class groups) of one folder."""
    where = os.path.join(SRC, folder)
    include = re.compile(r'^\s*#\s*include\s*"' + re.escape(folder) + r'/(\w+)\.h"')
    member = re.compile(r"^[\w:<>,&*\s]*?\b(\w+)::~?\w+\s*\(", re.M)
    names = sorted(n for n in os.listdir(where) if n.endswith((".h", ".cpp")))
    headers = {n[:-2] for n in names if n.endswith(".h")}

    def room(name):
        stem, ext = os.path.splitext(name)
        if ext == ".h" or stem in headers:
            return stem
        text = open(os.path.join(where, name), encoding="latin-1").read()
        count = collections.Counter(c for c in member.findall(text) if c in headers)
        if count:
            return count.most_common(1)[0][0]
        prefixes = [h for h in headers if stem.startswith(h)]
        return max(prefixes, key=len) if prefixes else stem

    edges, first_file = {}, {}
    for name in names:
        source = room(name)
        for number, line in enumerate(open(os.path.join(where, name), encoding="latin-1"), 1):
            m = include.match(line)
            target = room(m.group(1) + ".h") if m else None
            if target and target != source:
                edges.setdefault(source, set()).add(target)
                first_file.setdefault((source, target), f"src/{folder}/{name}:{number}")
    cycles = group_cycles(edges)
    for group in cycles:
        steps = [f"{a} -> {b} ({first_file[a, b]})" for a in sorted(group) for b in sorted(edges[a] & group)]
        print(f"room cycle: {', '.join(sorted(group))}: " + "; ".join(steps))
    print(f"src/{folder}: room cycles: {len(cycles)}")
    return 1 if cycles else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--rooms":
        return rooms(sys.argv[2])
    breaks, edges, first_file = [], {}, {}
    reach = layers_from_cmake()
    for layer, folders in sorted(reach.items()):
        beyond = sorted(folders - may_reach_by_rule(layer))
        if beyond:
            breaks.append(f"src/CMakeLists.txt: {layer} reaches {', '.join(beyond)} against the layer order")
    folders = sorted(d for d in os.listdir(SRC) if os.path.isdir(os.path.join(SRC, d)))
    for folder in folders:
        if folder not in reach and folder not in APART:
            breaks.append(f"src/{folder}/: a folder without a layer (add it to src/CMakeLists.txt and this script)")
        allowed = reach.get(folder, {folder}) & may_reach_by_rule(folder)
        for root, _, files in os.walk(os.path.join(SRC, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".hpp", ".cpp")):
                    continue
                path = os.path.join(root, name)
                shown = os.path.relpath(path, os.path.join(SRC, ".."))
                for number, line in enumerate(open(path, encoding="latin-1"), 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) == folder or m.group(1) not in folders:
                        continue
                    target = m.group(1)
                    edges.setdefault(folder, set()).add(target)
                    first_file.setdefault((folder, target), f"{shown}:{number}")
                    if target not in allowed:
                        breaks.append(f"{shown}:{number}: {folder}/ includes {target}/ "
                                      f"(it may reach {', '.join(sorted(allowed - {folder})) or 'nothing'})")

    # A cycle is a group of folders that reach each other; one shortest round through it is shown,
    # each step with a file that makes it.
    cycles = []
    for group in group_cycles(edges):
        start = min(group)
        paths, todo, round_trip = {}, [[start]], None
        while round_trip is None:
            path = todo.pop(0)
            for nxt in sorted(edges[path[-1]] & group):
                if nxt == start:
                    round_trip = path + [start]
                    break
                if nxt not in paths:
                    paths[nxt] = path + [nxt]
                    todo.append(paths[nxt])
        steps = [f"{a} -> {b} ({first_file[a, b]})" for a, b in zip(round_trip, round_trip[1:])]
        cycles.append(f"{', '.join(sorted(group))}: " + "; ".join(steps))
    for b in breaks:
        print(b)
    for c in cycles:
        print("cycle:", c)
    print(f"rule breaks: {len(breaks)}; folder cycles: {len(cycles)}")
    return 1 if breaks or cycles else 0


if __name__ == "__main__":
    sys.exit(main())
