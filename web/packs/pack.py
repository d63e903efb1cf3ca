#!/usr/bin/env python3
"""Splits the program's files into what comes with the page and the packs that follow while the game runs.

usage: pack.py LIST.json FIRST_FOLDER PAGE_FOLDER ROOT=FROM...

Each ROOT=FROM maps a folder of the program's file system, such as assets/data, to where its files lie; a later one
takes the place of an earlier one's file of the same name. What comes with
the page is copied into FIRST_FOLDER, for the program's own packer. Each later pack is written into PAGE_FOLDER as
NAME.pack, the files one after another, and packs.json there says where each one lies and what each pack's digest is,
so that a page never takes a pack of another version.

A pack may name a world instead of its files: it then holds what the game waits for before it shows that world, as
the game's own data says (the world's scenery, its terrain and its enemies' figures), and with "music" the world's two
tracks, so that the list never names a world's files a second time."""
import fnmatch
import hashlib
import json
import pathlib
import shutil
import sys


def files_of(roots):
    found = {}
    for root, source in roots:
        for path in sorted(pathlib.Path(source).rglob("*")):
            if path.is_file():
                found[f"{root}/{path.relative_to(source).as_posix()}"] = path
    return found


def matches(name, patterns):
    return any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns)


def world_files(files, pack):
    """The files of a pack that names a world, read from the same data that the game reads."""
    def data(name):
        return json.loads(files[f"assets/data/{name}.json"].read_text())

    world = pack["world"]
    shown = data(f"worlds/{world}")
    names = []
    if pack.get("pictures", True):
        # A sprite lies on the sheet of its folder; the terrain has the world's name.
        sprites = [shown["sky"]] + [layer["sprite"] for layer in shown["scenery"]]
        names += sorted({f"baked/art/{sprite.rsplit('/', 1)[0]}.png" for sprite in sprites})
        names.append(f"baked/art/terrain/{world}.png")
        enemies = (data(name.removeprefix("assets/data/").removesuffix(".json")) for name in files
                   if matches(name, ["assets/data/enemies/*.json"]))
        names += sorted(f"baked/art/figures/{enemy['figure']}.png" for enemy in enemies
                        if enemy["world"] == world.upper())
    if pack.get("music", False):
        names += sorted({f"assets/audio/{shown[track]}.ogg" for track in ("worldMusic", "combatMusic")})
    missing = [name for name in names if name not in files]
    if missing:
        sys.exit(f"pack.py: the world {world} names files that aren't there: {', '.join(missing)}")
    return names


def main():
    listing = json.loads(pathlib.Path(sys.argv[1]).read_text())
    first, page = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    files = files_of(argument.split("=", 1) for argument in sys.argv[4:])
    for pack in listing["packs"]:
        if "world" in pack:
            pack["files"] = pack.get("files", []) + world_files(files, pack)
    # A file named exactly belongs to that pack, wherever a pattern before it would have taken it.
    named = {pattern: pack["name"] for pack in listing["packs"] for pattern in pack["files"] if "*" not in pattern}
    with_page = {name for name in files if matches(name, listing["withPage"])}
    later = set()
    index = []
    for pack in listing["packs"]:
        names = [name for name in files if name not in later and name not in with_page and
                 named.get(name, pack["name"]) == pack["name"] and
                 matches(name, pack["files"])]
        if not names:
            sys.exit(f"pack.py: the pack {pack['name']} has no files")
        later.update(names)
        entries = []
        offset = 0
        digest = hashlib.sha256()
        partial = page / f"{pack['name']}.pack.partial"
        with partial.open("wb") as out:
            for name in names:
                body = files[name].read_bytes()
                out.write(body)
                digest.update(body)
                entries.append({"path": name, "offset": offset, "size": len(body)})
                offset += len(body)
        partial.replace(page / f"{pack['name']}.pack")
        index.append({"name": pack["name"], "file": f"{pack['name']}.pack", "size": offset,
                      "sha256": digest.hexdigest(), "files": entries})
    # Laid out anew, so that a file moved into a pack no longer comes with the page as well.
    shutil.rmtree(first, ignore_errors=True)
    for name, path in files.items():
        if name not in later:
            target = first / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, target)
    (page / "packs.json").write_text(json.dumps({"packs": index}, separators=(",", ":")))


if __name__ == "__main__":
    main()
