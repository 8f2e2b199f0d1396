#!/usr/bin/env python3
"""Lists the public and protected mutable fields of the GUI's classes.

A class with behaviour keeps its state private (a protected field is open to
every subclass); open fields belong only to plain value structs. A class counts as having behaviour when it declares a
member function other than an operator or a const helper (constructors,
slots and setters included). Static, constexpr and const members are not
fields in this sense; nested types declared in a private part are the
class's own business and are skipped, and so are the generated or
hand-written `Ui_` form classes.

Findings, for developers (this is not a build gate): the fields of classes
with behaviour, counted per class, then the value structs that keep open
fields. Needs Universal Ctags (`ctags`).

Usage: scripts/open-fields.py [--root src/gui] [--fields]
    --fields also prints every field found.
Exit status 0 when no class with behaviour has an open field, 1 otherwise.
"""

import argparse
import re
import subprocess
import sys
from collections import defaultdict


def tags(root):
    out = subprocess.run(
        ["ctags", "-R", "--languages=c++", "--langmap=c++:+.h", "--kinds-c++=+p", "--fields=+aKZsStE", "-f", "-",
         root],
        capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) < 4 or not parts[1].endswith(".h"):
            continue
        name, path, pattern, kind = parts[:4]
        ext = dict(p.split(":", 1) for p in parts[4:] if ":" in p)
        scope = ext.get("scope", "")
        owner = scope.split(":", 1)[-1] if scope else ""
        text = pattern[2:-4].strip() if pattern.startswith("/^") else pattern
        yield name, path, text, kind, owner, ext


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default="src/gui")
    parser.add_argument("--fields", action="store_true")
    args = parser.parse_args()

    fields = defaultdict(list)
    behaviour = set()
    hidden = set()
    for name, path, text, kind, owner, ext in tags(args.root):
        if kind in ("prototype", "function") and owner:
            if not (name.startswith("operator") or re.search(r"\)\s*const\b", text)):
                behaviour.add(owner)
        elif kind in ("class", "struct") and ext.get("access") in ("private", "protected"):
            hidden.add((owner + "::" if owner else "") + name)
        elif kind == "member" and owner and ext.get("access") in ("public", "protected"):
            if "static" in ext.get("properties", "") or re.match(r"(static|constexpr|const)\b", text) \
                    or re.search(r"\*\s*const\b", text):
                continue
            fields[owner].append((path, text))

    open_classes = []
    value_structs = []
    for owner in sorted(fields, key=lambda c: (-len(fields[c]), c)):
        if owner.split("::")[-1].startswith("Ui_") or owner in hidden:
            continue
        (open_classes if owner in behaviour else value_structs).append(owner)

    def show(owner):
        print(f"{len(fields[owner]):4d}  {owner}  ({fields[owner][0][0]})")
        if args.fields:
            for _, text in fields[owner]:
                print(f"          {text}")

    print(f"Classes with behaviour and open fields: {len(open_classes)}, "
          f"fields: {sum(len(fields[c]) for c in open_classes)}")
    for owner in open_classes:
        show(owner)
    print(f"Value structs with open fields: {len(value_structs)}")
    for owner in value_structs:
        show(owner)
    return 1 if open_classes else 0


if __name__ == "__main__":
    sys.exit(main())
