#!/usr/bin/env python3
"""Fails on an include against the order of the layers, of the engine's folders or of the framework's modules.

Each layer includes only itself and those below it; within the engine, each folder only those below it in
`ENGINE_FOLDERS`, so that no two stand in a circle. The facade's header only forward-declares the framework's modules.
The tools use no test code. docs/architecture.md shows the same order.
"""

import pathlib
import re
import sys

LAYERS = ["engine", "framework", "game", "desktop"]  # From the bottom.
ENGINE_FOLDERS = [  # From the bottom.
    "core", "reflect", "storage", "platform", "resources", "scene", "runtime",
    "render", "physics", "navigation", "animation", "audio", "ui",
]
FACADE = "framework/kernel/qv.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FORWARD_DECLARATION = re.compile(r"^class (I[A-Z]\w*);$", re.M)


def Includes(path):
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match.group(1)


def Rank(order, name):
    return order.index(name) if name in order else None


def LayerFault(source, target):
    """Why `source` may not include `target`, or None."""
    top, goal = source.split("/")[0], target.split("/")[0]
    if top in ("tools", "tests") or goal not in LAYERS + ["tools", "tests"]:
        return "the tools use no test code" if (top, goal) == ("tools", "tests") else None
    if top in LAYERS and goal in ("tools", "tests"):
        return f"{top} knows nothing of {goal}"
    if Rank(LAYERS, goal) > Rank(LAYERS, top):
        return f"{top} lies below {goal}"
    if top == goal == "engine":
        here, there = source.split("/")[1], target.split("/")[1]
        if Rank(ENGINE_FOLDERS, here) is None:
            return f"engine/{here} has no place in the engine's order"
        if Rank(ENGINE_FOLDERS, there) > Rank(ENGINE_FOLDERS, here):
            return f"engine/{here} lies below engine/{there}"
    return None


def ModuleClasses(root):
    """The header of each module's class, by that of its interface, for the modules that the facade names."""
    names = FORWARD_DECLARATION.findall((root / FACADE).read_text())
    interfaces = {path.stem: path for path in (root / "framework").rglob("I*.h")}
    modules = {}
    for name in names:
        if name in interfaces and (implementation := interfaces[name].with_name(name[1:] + ".h")).exists():
            modules[interfaces[name].relative_to(root).as_posix()] = implementation.relative_to(root).as_posix()
    return modules


def ModuleFault(source, target, modules):
    if source == FACADE and (target in modules or target in modules.values()):
        return "the facade's header only forward-declares the modules"
    return None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    modules = ModuleClasses(root)
    faults = 0
    for top in LAYERS + ["tools", "tests"]:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = path.relative_to(root).as_posix()
            for number, target in Includes(path):
                if fault := LayerFault(source, target) or ModuleFault(source, target, modules):
                    print(f"{source}:{number}: includes {target}, but {fault}.")
                    faults += 1
    print(f"Includes: {faults} against the order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
