#!/usr/bin/env python3
"""Checks that the names the architecture notes give in backquotes still exist.

Reads ARCHITECTURE.md, CONTRIBUTING.md and every README.md below src/, tests/ and tools/. For each `span`:
- a path (holds a slash or ends in a source file's extension) exists in the repository, as
  written or with .h, .cpp or .py added, taken from the root or from src/; no path leaves it;
- `A::b` (a class's member or a namespace's name, qualifiers as deep as written) is declared:
  some source says `A::b`, or a file that opens class, struct or namespace A names b;
- a lone identifier is named by some source.
Comments of the sources do not count. Prints what it cannot find; exits 1 if anything.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SOURCE_DIRS = ["src", "tests", "tools", "bench"]
SOURCE_EXT = (".h", ".hpp", ".cpp", ".c")
PATH_EXT = SOURCE_EXT + (".py", ".md", ".txt", ".sh")
IDENT = re.compile(r"[A-Za-z_]\w*")


def docs():
    found = [os.path.join(ROOT, "ARCHITECTURE.md"), os.path.join(ROOT, "CONTRIBUTING.md")]
    for top in ("src", "tests", "tools"):
        for root, _, files in os.walk(os.path.join(ROOT, top)):
            found += [os.path.join(root, f) for f in files if f == "README.md"]
    return sorted(found)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"//[^\n]*", " ", text)


def load_sources():
    sources = {}
    top_cmake = os.path.join(ROOT, "CMakeLists.txt")
    sources[top_cmake] = strip_comments(open(top_cmake, encoding="latin-1").read())
    for top in SOURCE_DIRS:
        for root, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if f.endswith(SOURCE_EXT) or f == "CMakeLists.txt":
                    path = os.path.join(root, f)
                    sources[path] = strip_comments(open(path, encoding="latin-1").read())
    return sources


class Index:
    def __init__(self, sources):
        self.sources = sources
        self.words = set()
        self.owners = {}  # name -> files that open class/struct/namespace name
        self.bases = {}  # class -> the names in its base list
        # Definitions only: a forward declaration opens nothing.
        opener = re.compile(r"\b(?:class|struct|namespace|enum class|enum)\s+((?:\w+::)*\w+)"
                            r"\s*(?:final\s*)?(?::[^;{()]*)?\{")
        for path, text in sources.items():
            self.words.update(IDENT.findall(text))
            for m in opener.finditer(text):
                for part in m.group(1).split("::"):
                    self.owners.setdefault(part, set()).add(path)
                bases = re.match(r"\s*(?:final\s*)?:([^{]*)\{", text[m.end(1) : m.end()])
                for base in IDENT.findall(bases.group(1)) if bases else []:
                    self.bases.setdefault(m.group(1).split("::")[-1], set()).add(base)
        self.word_sets = {p: set(IDENT.findall(t)) for p, t in sources.items()}

    def qualified(self, parts):
        joined = "::".join(parts)
        if any(joined in text for text in self.sources.values()):
            return True
        # Each name is declared inside what its qualifier opens.
        for outer, inner in zip(parts, parts[1:]):
            if not any(inner in self.word_sets[p] for p in self.files_of(outer)):
                return False
        return True

    def files_of(self, name, seen=None):
        """The files that open `name`, and those of its bases (a member may be inherited)."""
        seen = seen if seen is not None else set()
        if name in seen:
            return set()
        seen.add(name)
        files = set(self.owners.get(name, ()))
        for base in self.bases.get(name, ()):
            files |= self.files_of(base, seen)
        return files


def is_path(span):
    return "/" in span or span.endswith(PATH_EXT) or span == "CMakeLists.txt"


def repository_names():
    names = set()
    for root, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        names.update(dirs)
        names.update(files)
    return names


NAMES = repository_names()


def path_exists(span):
    """A path from the root, src/ or tests/ (extension optional); a lone name anywhere."""
    if span.startswith(("/", "~")) or ".." in span.split("/"):
        return False
    bare = span.rstrip("/")
    for base in (ROOT, os.path.join(ROOT, "src"), os.path.join(ROOT, "tests")):
        for ext in ("", ".h", ".cpp", ".py"):
            if os.path.exists(os.path.join(base, bare + ext)):
                return True
    return "/" not in bare and bare in NAMES


def check(span, index):
    """What is wrong with a backquoted span, or None."""
    span = span.strip()
    if is_path(span) and " " not in span:
        if re.search(r"[<>*]", span) or span.startswith("."):  # build/src/layers/<folder>, .cpp
            return None
        return None if path_exists(span) else "no such file or folder in the repository"
    name = re.sub(r"\(.*\)$", "", span)  # a call: its name
    name = re.sub(r"<.*>$", "", name)  # a template: its name
    if re.fullmatch(r"(?:\w+::)+\w+", name):
        parts = name.split("::")
        if not all(p in index.words for p in parts):
            missing = [p for p in parts if p not in index.words]
            return "no source names " + ", ".join(missing)
        return None if index.qualified(parts) else "not declared where its qualifier is"
    if re.search(r"[<>*]", span):
        return None
    if re.fullmatch(r"[A-Za-z_]\w*", name) and ("_" in name or re.search(r"[a-z][A-Z]", name)):
        return None if name in index.words else "no source names it"
    return None


def main():
    index = Index(load_sources())
    faults = []
    for doc in docs():
        shown = os.path.relpath(doc, ROOT)
        text = open(doc, encoding="utf-8").read()
        for number, line in enumerate(text.split("\n"), 1):
            if re.search(r"(?<![\w.])\.\./|/work/|/home/", line):
                faults.append(f"{shown}:{number}: names a place outside the repository")
        for m in re.finditer(r"`([^`]+)`", text):
            span = re.sub(r"\s*\n\s*", " ", m.group(1))
            why = check(span, index)
            if why:
                number = text.count("\n", 0, m.start()) + 1
                faults.append(f"{shown}:{number}: `{span}`: {why}")
    for f in faults:
        print(f)
    print(f"names not found: {len(faults)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
