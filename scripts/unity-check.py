#!/usr/bin/env python3
"""Refuses sources that a unity build would let change each other's meaning.

A unity build compiles the .cpp files of one group as one, so what a file declares at file
scope is seen by the files after it. A helper function of file scope (in an anonymous
namespace, or `static`) whose name another file of the group also gives one would overload
it there, and a call could pick the other file's helper without a word. A type, variable or
using-declaration of the same name as another file's would fail to compile. A macro a file
defines and does not #undef would leak. All are refused here, naming both files, before
anything compiles.

Usage: unity-check.py STAMP GROUP:SOURCE...   (writes STAMP when the sources pass)
"""
import re
import sys

NAMESPACE_OPEN = re.compile(r"^namespace\s*\{")
# Declarations at column 0 (the repository's format indents neither namespace contents
# nor continuation lines to column 0, and indents class and function bodies).
SPECIFIERS = r"(?:(?:static|inline|constexpr|const|thread_local|\[\[\w+\]\])\s+)*"
DECLARATOR_TYPE = r"[\w:<>,\*& ]*?[\s\*&]"
FUNCTION = re.compile(r"^(?=[\w\[])(?:template\s*<.*>\s*)?" + SPECIFIERS + DECLARATOR_TYPE +
                      r"([A-Za-z_]\w*)\s*\(")
VARIABLE = re.compile(r"^(?=[\w\[])" + SPECIFIERS + DECLARATOR_TYPE +
                      r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|;)")
TYPE = re.compile(r"^(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+"
                  r"(?:\[\[\w+\]\]\s+)?([A-Za-z_]\w*)\b(?!\s*;)")
ALIAS = re.compile(r"^using\s+([A-Za-z_]\w*)\s*=")
NAMESPACE_ALIAS = re.compile(r"^namespace\s+([A-Za-z_]\w*)\s*=\s*([\w:]+)\s*;")
# Further declarators of one declaration: `int a = 1, b = 2;`
MORE_DECLARATORS = re.compile(r",\s*([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|\(|;|,)")
USING_DECLARATION = re.compile(r"^using\s+((?:[\w]+::)+([A-Za-z_]\w*))\s*;")
KEYWORD_LINE = re.compile(r"^\s*(?:class|struct|union|enum|using|typedef|return|namespace|"
                          r"template|TEST\w*|INSTANTIATE\w*|if|for|while|switch)\b")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)")
UNDEF = re.compile(r"^\s*#\s*undef\s+(\w+)")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    # Strings and characters could hold braces.
    return re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'', '""', text)


def top_level(line):
    """The line without what its brackets hold."""
    previous = None
    while previous != line:
        previous = line
        line = re.sub(r"\([^()]*\)|\{[^{}]*\}|<[^<>]*>", "", line)
    return line


def file_scope_names(path):
    """{name: (line, what)} of the file's own file-scope names, and its macros left defined.
    `what` is the entity a using-declaration names (the same one twice is no clash), else
    None."""
    with open(path, encoding="latin-1") as f:
        lines = strip_comments(f.read()).split("\n")
    names, macros = {}, {}
    depth = 0
    anonymous = []  # depths at which anonymous namespaces opened
    for number, line in enumerate(lines, 1):
        if NAMESPACE_OPEN.match(line):
            anonymous.append(depth)
        in_anonymous = bool(anonymous) and depth == anonymous[-1] + 1
        statik = line.startswith("static ")
        if m := USING_DECLARATION.match(line):
            names.setdefault(m.group(2), (number, m.group(1)))
        elif m := NAMESPACE_ALIAS.match(line):
            names.setdefault(m.group(1), (number, m.group(2)))
        elif (m := TYPE.match(line) or ALIAS.match(line)) and in_anonymous:
            names.setdefault(m.group(1), (number, None))
        elif (in_anonymous or statik) and not KEYWORD_LINE.match(line) and \
                (m := FUNCTION.match(line) or VARIABLE.match(line)):
            names.setdefault(m.group(1), (number, None))
            for more in MORE_DECLARATORS.findall(top_level(line)):
                names.setdefault(more, (number, None))
        if m := DEFINE.match(line):
            macros[m.group(1)] = number
        elif m := UNDEF.match(line):
            macros.pop(m.group(1), None)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    return names, macros


def main(argv):
    if len(argv) < 2 or any(":" not in arg for arg in argv[2:]):
        print("usage: unity-check.py STAMP GROUP:SOURCE...", file=sys.stderr)
        return 2
    stamp = argv[1]
    problems = []
    seen = {}  # (group, name) -> (path, line, what)
    for arg in argv[2:]:
        group, path = arg.split(":", 1)
        names, macros = file_scope_names(path)
        for name, line in macros.items():
            problems.append(f"{path}:{line}: macro {name} is not #undef'd at the file's end; "
                            "in a unity build it reaches the files after it")
        for name, (line, what) in names.items():
            other = seen.get((group, name))
            if other is None:
                seen[(group, name)] = (path, line, what)
            elif what is None or what != other[2]:
                problems.append(f"{path}:{line}: '{name}' is declared at file scope in "
                                f"{other[0]}:{other[1]} too, which is compiled with this file in "
                                "a unity build: rename one")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    with open(stamp, "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
