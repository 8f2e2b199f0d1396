#!/usr/bin/env python3
"""Prints the include graph problems of the GUI sources or of the core.

Findings, for developers (this is not a build gate):

* include cycles: headers that include one another in a ring;
* class rings: classes (a header with its source file) whose files include
  one another in a ring (A.cpp includes B.h and B.cpp includes A.h);
* for the GUI (the root src/gui, the default), cross-feature and upward
  includes.  The shared folders are layers, SHARED_LAYERS below from the
  bottom up (common/, preferences/, recorders/): each includes only itself
  and the shared folders below it, and no feature folder.  Every feature
  folder may include the shared folders; the headers listed in FACES below
  are a feature's face, which the other features (app/, the shell, above
  all) may include; anything else is its internals.  Nothing includes app/.
* for the core (the root src/core), upward includes: the core's folders are
  layers, CORE_LAYERS below from the bottom up, and a file may include only
  its own folder and the folders below it.

An include is followed as the compiler finds it: beside the including file
first, then in the folders the build puts on the include path (INCLUDE_DIRS).
What it finds outside the root (Qt, the core seen from the GUI, the headers
uic makes) is not followed.  Every line that names a problem is a finding;
the lines --graph adds start with "information:".

Usage: scripts/include-graph.py [--root src/gui | --root src/core] [--graph]
    --graph also prints every edge between folders with its count, and the
    rings between folders, as information.
Exit status 0 when nothing was found, 1 when something was, 2 when the root
is not the GUI's or the core's folder or holds no sources (.h, .cpp).
"""

import argparse
import os
import re
import sys
from collections import defaultdict

# The shared folders from the bottom up: each may include only itself and
# the folders before it; every feature may include them all.
SHARED_LAYERS = ["common", "preferences", "recorders"]
SHELL = "app"
# The headers other features (besides the shell) may include.
FACES = {
    "playback": {"playback/playbackwidget.h"},
    # The orders New Backup builds, and the download service the device list owns.
    "backup": {"backup/backuporder.h", "backup/backupdownloadmanager.h"},
    # The live tabs, and the tool container the shell places in its left pane;
    # the tile, its grid and its context menu, which the playback viewer
    # reuses as its video surface; the tile's shared event handling, picture,
    # name bar, state, PTZ dialog and what its menu asks of it, of which the
    # IP camera tool makes its tile.
    "live": {"live/videodisplaywidget.h", "live/toolcontainerwidget.h", "live/tilewidget.h",
             "live/layout.h", "live/tilemenu.h", "live/videotile.h", "live/tilepicture.h",
             "live/tilenamebar.h", "live/tilestate.h", "live/ptzdialog.h", "live/tilemenuface.h"},
    "ipcam": {"ipcam/ipcwindow.h"},
    # Open Settings, which the shell gives the device list's selection.
    "webui": {"webui/recordersettingslauncher.h", "webui/settingswindowcontainer.h"},
}

# The core's folders from the bottom up: each may include only itself and
# the folders before it (the logging library includes nothing of ours, the
# recorder proxy is a stream owner, the IP camera tool's streams are RTSP
# streams its search makes).
CORE_LAYERS = ["qslog", "base", "streams", "protocol", "rtsp", "discovery"]

# The folders under each root that src/core/CMakeLists.txt and
# src/gui/CMakeLists.txt put on the include path, in their order ("" is the
# root itself): the core's files include the logging library's headers by
# their bare names.
INCLUDE_DIRS = {"core": ["", "qslog"], "gui": [""]}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def feature_of(path):
    head = path.split("/", 1)[0]
    return head if "/" in path else ""


def scan(root):
    files = {}
    for dirpath, _, names in os.walk(root):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                files[rel] = INCLUDE.findall(f.read())
    return files


def resolve(root, path, written, include_dirs):
    """The file under root (relative to it) that the compiler takes for
    #include "written" in path, or None when it takes one outside the root
    or finds none here."""
    for folder in [os.path.dirname(path)] + include_dirs:
        candidate = os.path.normpath(os.path.join(root, folder, written))
        if os.path.isfile(candidate):
            rel = os.path.relpath(candidate, root).replace(os.sep, "/")
            return None if rel.startswith("../") else rel
    return None


def unit_of(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    """Tarjan's algorithm, iterative; returns the components of more than one
    node (or with a self edge)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in graph:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1 or node in graph[node]:
                    found.append(sorted(component))
    return found


def core_finding(source, target):
    if source in CORE_LAYERS and target in CORE_LAYERS \
            and CORE_LAYERS.index(target) < CORE_LAYERS.index(source):
        return None
    return "upward"


def gui_finding(source, target, included):
    if source in SHARED_LAYERS:
        if target in SHARED_LAYERS and SHARED_LAYERS.index(target) < SHARED_LAYERS.index(source):
            return None
        return "upward"
    if target in SHARED_LAYERS or included in FACES.get(target, set()):
        return None
    return "cross-feature"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.join(here, "..", "src", "gui"))
    parser.add_argument("--graph", action="store_true")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    form = os.path.basename(root)
    if form not in INCLUDE_DIRS:
        print("include-graph: %s is neither the GUI's folder (src/gui) nor the core's (src/core)" % root,
              file=sys.stderr)
        return 2
    files = scan(root)
    if not files:
        print("include-graph: no sources (.h, .cpp) under %s, nothing checked" % root, file=sys.stderr)
        return 2
    headers = defaultdict(set)
    units = defaultdict(set)
    features = defaultdict(lambda: defaultdict(int))
    crossing = []
    for path, includes in sorted(files.items()):
        source_feature = feature_of(path)
        for written in includes:
            included = resolve(root, path, written, INCLUDE_DIRS[form])
            if included is None:
                continue   # Qt, the core or generated headers
            if path.endswith(".h"):
                headers[path].add(included)
            if unit_of(included) != unit_of(path):
                units[unit_of(path)].add(unit_of(included))
            target_feature = feature_of(included)
            if not source_feature or not target_feature or source_feature == target_feature:
                continue
            features[source_feature][target_feature] += 1
            kind = core_finding(source_feature, target_feature) if form == "core" \
                else gui_finding(source_feature, target_feature, included)
            if kind:
                shown = included if written == included else '%s ("%s")' % (included, written)
                crossing.append("%s include: %s -> %s" % (kind, path, shown))
    for unit in list(units):
        for target in list(units[unit]):
            units.setdefault(target, set())

    problems = 0
    for header in list(headers):
        for target in list(headers[header]):
            headers.setdefault(target, set())
    for component in strongly_connected(headers):
        problems += 1
        print("include cycle: " + " -> ".join(component + component[:1]))
    for component in strongly_connected(units):
        problems += 1
        print("class ring: " + ", ".join(component))
    for line in crossing:
        problems += 1
        print(line)
    if args.graph:
        feature_graph = {f: set(t) for f, t in features.items()}
        for f in list(feature_graph):
            for t in list(feature_graph[f]):
                feature_graph.setdefault(t, set())
        for component in strongly_connected(feature_graph):
            print("information: ring between folders: " + ", ".join(component))
        for source in sorted(features):
            for target, count in sorted(features[source].items()):
                print("information: edge %s -> %s (%d)" % (source, target, count))
    if problems:
        print("%d finding%s" % (problems, "" if problems == 1 else "s"))
        return 1
    print("no cycles, no %s includes" % ("upward" if form == "core" else "cross-feature or upward"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
