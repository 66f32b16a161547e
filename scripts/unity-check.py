#!/usr/bin/env python3
"""Refuses sources that a unity build would let change each other's meaning.

A unity build compiles several .cpp files of a target as one, so what one file declares at
file scope is seen by the files after it. A helper function of file scope (in an anonymous
namespace, or `static`) whose name another file of the target also gives one would overload
it there, and a call could pick the other file's helper without a word. A macro a file
defines and does not #undef would leak the same way. Both are refused here, for the whole
target (not only one batch), so a file added later cannot make two old ones meet.

Usage: unity-check.py STAMP SOURCE...   (writes STAMP when the sources pass)
"""
import re
import sys

NAMESPACE_OPEN = re.compile(r"^namespace\s*\{")
# A function at column 0 (the repository's format puts no indentation inside namespaces):
# a return type, then the name and its parameter list.
FUNCTION = re.compile(
    r"^(?=[\w\[])(?:template\s*<.*>\s*)?(?:(?:static|inline|constexpr|const|\[\[\w+\]\])\s+)*"
    r"[\w:<>,\*& ]*?[\s\*&]([A-Za-z_]\w*)\s*\(")
STATIC_FUNCTION = re.compile(r"^static\s+" + FUNCTION.pattern[1:])
NOT_A_FUNCTION = re.compile(r"^\s*(?:class|struct|union|enum|using|typedef|return|namespace|"
                            r"TEST\w*|INSTANTIATE\w*|if|for|while|switch)\b")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)")
UNDEF = re.compile(r"^\s*#\s*undef\s+(\w+)")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    # Strings and characters could hold braces.
    return re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', '""', text)


def file_scope_names(path):
    """Names of file-scope helper functions and of macros left defined, with their lines."""
    with open(path, encoding="latin-1") as f:
        lines = strip_comments(f.read()).split("\n")
    helpers, macros = {}, {}
    depth = 0
    anonymous = []  # depths at which anonymous namespaces opened
    for number, line in enumerate(lines, 1):
        if NAMESPACE_OPEN.match(line):
            anonymous.append(depth)
        in_anonymous = bool(anonymous) and depth == anonymous[-1] + 1
        match = (FUNCTION if in_anonymous else STATIC_FUNCTION).match(line)
        if match and not NOT_A_FUNCTION.match(line):
            helpers.setdefault(match.group(1), number)
        if m := DEFINE.match(line):
            macros[m.group(1)] = number
        elif m := UNDEF.match(line):
            macros.pop(m.group(1), None)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    return helpers, macros


def main(argv):
    stamp, sources = argv[1], [s for s in argv[2:] if s.endswith((".cpp", ".cc", ".cxx"))]
    problems = []
    seen = {}
    for path in sources:
        helpers, macros = file_scope_names(path)
        for name, line in macros.items():
            problems.append(f"{path}:{line}: macro {name} is not #undef'd at the file's end; "
                            "in a unity build it reaches the files after it")
        for name, line in helpers.items():
            if name in seen:
                other, other_line = seen[name]
                problems.append(f"{path}:{line}: file-scope helper '{name}' has the name of one in "
                                f"{other}:{other_line}; in a unity build one would overload the "
                                "other: rename one")
            else:
                seen[name] = (path, line)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    with open(stamp, "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
