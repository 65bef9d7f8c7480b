#!/usr/bin/env python3
"""Fails on an include against the order of the layers, of their folders or of the framework's modules.

Each layer includes only itself and those below it; within the engine, the framework and the game, each folder only
itself and those below it in `FOLDERS`, so that no two stand in a circle, but for the few includes in `UPWARD`. The
facade's header only forward-declares the framework's modules. The tools use no test code. Quoted, angled and
relative includes are all read. docs/architecture.md shows the same order.
"""

import pathlib
import posixpath
import re
import sys

LAYERS = ["engine", "framework", "game", "desktop"]  # From the bottom.
FOLDERS = {  # From the bottom. A file that stands in the layer's own folder goes by its name.
    "engine": [
        "core", "reflect", "storage", "platform", "resources", "scene", "runtime",
        "render", "physics", "navigation", "animation", "audio", "ui",
    ],
    "framework": ["kernel", "tables", "presentation", "sdk", "debugpanel"],
    "game": ["Prelude.h", "util", "state", "map", "actors", "sight", "pickups", "windows"],
}
# The includes against the order of the folders that stand, each for its reason; no other may arrive, and one that
# is gone must leave the list. "*" is every file of the layer.
UPWARD = [
    ("framework/kernel/qv.cpp", ["*"], "the facade knows every module"),
    ("framework/kernel/QVManager.cpp", ["*"], "the manager's start-up knows every module"),
    ("framework/kernel/config/IConfigCommon.h", ["framework/tables/Tables.h"],
     "the configuration module hands out the tables"),
    ("framework/kernel/config/ConfigCommon.cpp", ["framework/presentation/load/ILoadCommon.h"],
     "the configuration module reads the tables through the load module"),
    ("framework/kernel/config/BaseConfigAsset.cpp", ["framework/presentation/load/ILoadCommon.h"],
     "a configuration asset is read through the load module"),
    ("framework/kernel/storage/LocalStorageCommon.cpp", ["framework/sdk/bridge/IPackageCommon.h"],
     "stored keys begin with the application's name, which the native side gives"),
    ("framework/kernel/util/EngineExtension.cpp",
     ["framework/presentation/entity/IPrefabCommon.h", "framework/presentation/language/ILanguageCommon.h"],
     "the engine's extensions translate texts and give objects back to their pools"),
    ("framework/kernel/view/NodeClassExtension.cpp",
     ["framework/presentation/uikit/TButton.h", "framework/presentation/uikit/TNode.h"],
     "a view binds its nodes and buttons through the UI kit"),
    ("framework/kernel/view/TClass.h", ["framework/presentation/uikit/Ui.h"],
     "a view binds its nodes and buttons through the UI kit"),
    ("framework/presentation/language/LanguageCommon.cpp", ["framework/sdk/bridge/IPackageCommon.h"],
     "the device's language comes from the native side"),
    ("framework/presentation/message/MobClickHelper.cpp", ["framework/sdk/analytics/IMobClickCpp.h"],
     "the windows shown are reported to analytics"),
    ("framework/presentation/uikit/TButton.cpp",
     ["framework/sdk/analytics/EnumMobClickType.h", "framework/sdk/analytics/IMobClickCpp.h"],
     "a click is reported to analytics"),
    ("game/map/prefab_map.cpp", ["game/actors/prefab_hide.h"], "the map places the figures"),
    ("game/map/DoorView.cpp", ["game/actors/prefab_hide.h", "game/actors/prefab_player.h", "game/sight/LayerUtils.h"],
     "a door pays for the figures that push it, on the layers that sight looks at"),
    ("game/actors/prefab_player.cpp", ["game/sight/Detectors.h"], "a seeker carries its detectors"),
    ("game/actors/prefab_seek.cpp", ["game/sight/Detectors.h"], "a seeker carries its detectors"),
    ("game/actors/prefab_hide.cpp", ["game/windows/lists/MyLayerRank.h"],
     "the last hider caught opens the ranking"),
    ("game/pickups/Prop.cpp", ["game/windows/RewardedVideo.h"], "a prop may be paid for with a video"),
]
FACADE = "framework/kernel/qv.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
FORWARD_DECLARATION = re.compile(r"^class (I[A-Z]\w*);$", re.M)


def Includes(root, path):
    """The line number and the file, from the root, of each include of the project's own files."""
    source = path.relative_to(root).as_posix()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not (match := INCLUDE.match(line)):
            continue
        mark, target = match.groups()
        beside = posixpath.join(posixpath.dirname(source), target)
        # A quoted include is looked for beside its file first, then from the root, the one folder searched.
        if mark == '"' and (target.startswith(("./", "../")) or (root / beside).is_file()):
            target = beside
        target = posixpath.normpath(target)
        if target.split("/")[0] in LAYERS + ["tools", "tests"]:
            yield number, target


def FolderOf(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 1 else ""


def Rank(order, name):
    return order.index(name) if name in order else None


def LayerFault(source, target, upward):
    """Why `source` may not include `target`, or None. Notes in `upward` each upward include that it lets pass."""
    top, goal = source.split("/")[0], target.split("/")[0]
    if top in ("tools", "tests"):
        return "the tools use no test code" if (top, goal) == ("tools", "tests") else None
    if goal in ("tools", "tests"):
        return f"{top} knows nothing of {goal}"
    if Rank(LAYERS, goal) > Rank(LAYERS, top):
        return f"{top} lies below {goal}"
    if top == goal and top in FOLDERS:
        order, here, there = FOLDERS[top], FolderOf(source), FolderOf(target)
        for folder in (here, there):
            if Rank(order, folder) is None:
                return f"{top}/{folder} has no place in the order of the {top}'s folders"
        if Rank(order, there) > Rank(order, here):
            for entry in UPWARD:
                if entry[0] == source and ("*" in entry[1] or target in entry[1]):
                    upward.add((source, "*" if "*" in entry[1] else target))
                    return None
            return f"{top}/{here} lies below {top}/{there}"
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
    upward = set()
    for top in LAYERS + ["tools", "tests"]:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = path.relative_to(root).as_posix()
            for number, target in Includes(root, path):
                if fault := LayerFault(source, target, upward) or ModuleFault(source, target, modules):
                    print(f"{source}:{number}: includes {target}, but {fault}.")
                    faults += 1
    for source, targets, _ in UPWARD:
        for target in targets:
            if (source, target) not in upward:
                print(f"{source}: may include {target} against the order, but no longer does; strike it from UPWARD.")
                faults += 1
    print(f"Includes: {faults} against the order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
