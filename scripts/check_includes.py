#!/usr/bin/env python3
"""Fails on every #include that the table "Who may include whom" of docs/architecture.md does not allow.

A layer is a package (a folder of Core/src or STEP/src), or a few classes of a package that the table names. The file
X_Y.hpp or X_Y.cpp belongs to class X_Y. The table also says what tests, examples and bindings may include, and the
layers of the core must not include each other in a circle.

    scripts/check_includes.py [checkout]
"""

import os
import re
import sys

LIBRARIES = {"core": "Core/src", "module": "STEP/src"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ROW = re.compile(r"^\|(.*)\|(.*)\|\s*$")
NAME = re.compile(r"`([^`]+)`")
HEADER = "| package | may include |"


class Layer:
    def __init__(self, section, name, folder, classes):
        self.section, self.name, self.folder, self.classes = section, name, folder, classes
        self.allowed = set()
        self.label = name


def read_table(path):
    """The layers in table order, keyed by (section, name); the may-include names are resolved afterwards."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    if HEADER not in lines:
        raise SystemExit(f"{path}: no table that starts with '{HEADER}'")

    layers, wishes, section = {}, [], None
    for line in lines[lines.index(HEADER) + 2:]:
        row = ROW.match(line)
        if not row:
            break
        first, second = row.group(1).strip(), row.group(2)
        if first.startswith("**"):
            section = first.strip("*")
            continue
        names = NAME.findall(first)
        if not names or section not in (*LIBRARIES, "others"):
            raise SystemExit(f"{path}: cannot read the row '{line}'")
        label, _, members = first.partition(":")
        layer = Layer(section, label.replace("`", "").strip(), names[0], set(NAME.findall(members)))
        layers[(section, layer.name)] = layer
        wishes.append((layer, [w.replace("`", "").strip() for w in second.split(",") if w.strip(" —-")]))

    # The core and the module each have a P21RM.
    for (section, name), layer in layers.items():
        if section != "others" and {("core", name), ("module", name)} <= layers.keys():
            layer.label = f"{section} {name}"
    for layer, wanted in wishes:
        for wish in wanted:
            layer.allowed |= resolve_wish(layers, layer, wish, path)
    return layers


def resolve_wish(layers, layer, wish, path):
    """The keys of the layers that a name in the second column means: a layer of the row's own library, else one of
    the core, which every library may name."""
    if wish in ("the core", "the module"):
        return {key for key in layers if key[0] == wish.split()[1]}
    own = "module" if layer.section == "others" else layer.section
    for key in ((own, wish), ("core", wish)):
        if key in layers:
            return {key}
    raise SystemExit(f"{path}: {layer.label} may include '{wish}', which the table does not list")


def layer_of(layers, section, folder, file_name):
    """The key of the layer that holds the file; None when the table has no row for its folder."""
    stem = os.path.splitext(file_name)[0]
    whole = None
    for key, layer in layers.items():
        if key[0] == section and layer.folder == folder:
            if stem in layer.classes:
                return key
            if not layer.classes:
                whole = key
    return whole


def included_layer(layers, root, source_section, source_dir, kind, target):
    """The key of the layer of an included file, or None for headers of other libraries."""
    candidates = [os.path.join(source_dir, target)] if kind == '"' else []
    sections = ["core"] if source_section == "core" else ["module", "core"]
    # The core cannot see the module's headers, but an include of one must still be caught.
    candidates += [os.path.join(root, LIBRARIES[s], target) for s in (*sections, "module")]
    for candidate in candidates:
        if os.path.isfile(candidate):
            relative = os.path.relpath(os.path.normpath(candidate), root).split(os.sep)
            for section, top in LIBRARIES.items():
                parts = top.split("/")
                if relative[: len(parts)] == parts and len(relative) == len(parts) + 2:
                    return layer_of(layers, section, relative[-2], relative[-1]) or (section, relative[-2])
            return None
    # Generated headers, such as the one that includes all of the schema, live in the build tree.
    folder = target.split("/")[0]
    for section in sections:
        if "/" in target and os.path.isdir(os.path.join(root, LIBRARIES[section], folder)):
            return layer_of(layers, section, folder, os.path.basename(target))
    return None


def sources(root, layers):
    """Every C++ file that the table governs, with the key of its layer."""
    for section, top in LIBRARIES.items():
        for folder in sorted(os.listdir(os.path.join(root, top))):
            for name in sorted(os.listdir(os.path.join(root, top, folder))):
                if name.endswith((".cpp", ".hpp")):
                    yield os.path.join(top, folder, name), section, layer_of(layers, section, folder, name)
    others = [(key, layer.folder) for key, layer in layers.items() if key[0] == "others"]
    for key, top in others:
        for directory, _, names in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(names):
                if name.endswith((".cpp", ".hpp")):
                    yield os.path.relpath(os.path.join(directory, name), root), "others", key


def check_table(root, layers):
    problems = []
    for key, layer in layers.items():
        for member in sorted(layer.classes):
            folder = os.path.join(LIBRARIES.get(key[0], ""), layer.folder)
            if not any(n.startswith(member + ".") for n in os.listdir(os.path.join(root, folder))):
                problems.append(f"docs/architecture.md: {layer.label} names {member}, which {folder} does not hold")
    for section, top in LIBRARIES.items():
        for folder in sorted(os.listdir(os.path.join(root, top))):
            if not any(k[0] == section and l.folder == folder and not l.classes for k, l in layers.items()):
                problems.append(f"docs/architecture.md: the table has no row for {top}/{folder}")
    cycle = find_cycle({k: {a for a in l.allowed if a[0] == "core"} for k, l in layers.items() if k[0] == "core"})
    if cycle:
        problems.append("docs/architecture.md: the core's layers include each other in a circle: " +
                        " -> ".join(layers[k].label for k in cycle))
    return problems


def find_cycle(graph):
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for other in sorted(graph.get(node, ())):
            if other == node:
                continue
            if state.get(other) == "open":
                return stack[stack.index(other):] + [other]
            if other not in state:
                found = visit(other)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def problems_in(root):
    """Every include that the table forbids, and every fault of the table itself."""
    layers = read_table(os.path.join(root, "docs/architecture.md"))
    problems = check_table(root, layers)
    for path, section, key in sources(root, layers):
        if key is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                directory = os.path.dirname(os.path.join(root, path))
                target = included_layer(layers, root, section, directory, *match.groups())
                if target is None or target == key or target in layers[key].allowed:
                    continue
                name = layers[target].label if target in layers else f"{target[0]} {target[1]}"
                problems.append(f"{path}:{number}: {match.group(2)}: {layers[key].label} may not include {name}")
    return problems


if __name__ == "__main__":
    checkout = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = problems_in(os.path.abspath(checkout))
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)
