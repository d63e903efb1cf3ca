#!/usr/bin/env python3
"""Writes the page's service worker into the laid-out page: the version key, made from every file's name and
contents, and each file's own digest, ahead of the worker's code. usage: stamp.py WORKER.js PAGE_FOLDER"""
import hashlib
import json
import pathlib
import sys

WORKER = "worker.js"


def main():
    code, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = {}
    version = hashlib.sha256()
    for path in sorted(folder.iterdir()):
        if path.is_file() and path.name != WORKER and path.suffix != ".partial":
            digest = hashlib.sha256(path.read_bytes()).hexdigest()
            files[path.name] = digest
            version.update(f"{path.name}\0{digest}\0".encode())
    version.update(code.read_bytes())
    stamp = f"const VERSION = '{version.hexdigest()[:20]}';\nconst FILES = {json.dumps(files, indent=2)};\n\n"
    target = folder / WORKER
    # Written whole or not at all, so that a server never hands out half a worker.
    partial = target.with_suffix(".partial")
    partial.write_text(stamp + code.read_text())
    partial.replace(target)


if __name__ == "__main__":
    main()
