#!/usr/bin/env python3
"""Applies or checks the patches of the player engine's files.

  patch-engine.py apply PATCH DIR   patches DIR/<file> unless it is patched already
  patch-engine.py check PATCH DIR   exit 1 unless DIR/<file> is the pinned file with the patch

A patch names its file, the checksum of the file as published and with the patch, and one exact
piece of text that is replaced once. A file that matches neither checksum is left alone and
reported: the pinned engine changed and the patch must be made again for it.
"""
import hashlib
import sys


def read_patch(path):
    fields, blocks, current = {}, {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("@@ "):
                current = line[3:].strip()
                blocks[current] = []
            elif current:
                blocks[current].append(line)
            elif line and not line.startswith("#"):
                key, _, value = line.partition(":")
                fields[key.strip()] = value.strip()
    before = "\n".join(blocks.get("before", []))
    after = "\n".join(blocks.get("after", []))
    if not before or not after or "file" not in fields:
        sys.exit(f"{path}: not a patch of the engine")
    return fields, before.encode(), after.encode()


def sha(data):
    return hashlib.sha256(data).hexdigest()


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("apply", "check"):
        sys.exit(__doc__)
    mode, patch, folder = sys.argv[1:]
    fields, before, after = read_patch(patch)
    target = f"{folder}/{fields['file']}"
    with open(target, "rb") as f:
        data = f.read()
    current = sha(data)
    if current == fields["sha256-after"]:
        # Patched: undoing it must give the published file back.
        if data.count(after) == 1 and sha(data.replace(after, before)) == fields["sha256-before"]:
            return 0
        sys.exit(f"{target}: has the patch's checksum but not its text")
    if current != fields["sha256-before"]:
        sys.exit(f"{target}: not the file {patch} was made for ({fields.get('package', '?')}); "
                 f"sha256 {current}")
    if data.count(before) != 1:
        sys.exit(f"{target}: the patched text is not found exactly once")
    patched = data.replace(before, after)
    if sha(patched) != fields["sha256-after"]:
        sys.exit(f"{target}: patched, the file does not have the expected checksum "
                 f"(sha256 {sha(patched)})")
    if mode == "check":
        sys.exit(f"{target}: the patch applies but is not applied; run scripts/setup.sh")
    with open(target, "wb") as f:
        f.write(patched)
    print(f"patch-engine: {fields['file']} patched ({patch.rsplit('/', 1)[-1]})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
