"""Bakes the sources under content/ into the data folder named on the command line.

Each kind of asset has a module whose `plan()` yields jobs; see jobs.py and docs/assets.md.
"""

import argparse
import sys
from pathlib import Path

import fonts
import icons
import rigs
import scenes
import sound
import sprites
from jobs import CONTENT, BakeError, digest, run_jobs, shown

PLANNERS = (sprites, icons, rigs, scenes, fonts, sound)
SOURCE_FOLDERS = (CONTENT / "art", CONTENT / "sound", Path(__file__).resolve().parent)


def survey():
    """A fingerprint of all that a plan depends on, taken without opening the art."""
    files = [path for folder in SOURCE_FOLDERS for path in sorted(folder.rglob("*")) if path.suffix != ".pyc"]
    listing = [(shown(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files if path.is_file()]
    return digest([repr(listing), repr(sorted(icons.wanted())), icons.PACKAGE_LIST])


def bake(data):
    stamp = data / ".survey"
    fingerprint = survey()
    if stamp.exists():
        previous, *outputs = stamp.read_text().splitlines() or [""]
        if previous == fingerprint and all((data / output).exists() for output in outputs):
            return
        stamp.unlink()
    outputs, made = run_jobs([job for planner in PLANNERS for job in planner.plan()], data)
    stamp.write_text("\n".join([fingerprint, *outputs]))
    if made:
        print(f"Baked {made} files.")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the data folder to fill")
    data = parser.parse_args().data.resolve()
    data.mkdir(parents=True, exist_ok=True)
    try:
        bake(data)
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
