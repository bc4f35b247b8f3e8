"""Jobs, and the runner that makes the stale ones in parallel and writes the indexes."""

import hashlib
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Optional, Sequence, Union

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
SECTIONS = ("art", "rigs", "fonts", "sound")

# Checkouts that name the same folder here share what any of them has baked.
CACHE = os.environ.get("TAVRIN_BAKE_CACHE")


class BakeError(Exception):
    """A fault in a source, worded for its author."""


@dataclass
class Job:
    """Makes one file of the data folder, and says what its section's index holds for it."""

    section: str
    # The key in the index; none for a file that only other entries mention.
    name: Optional[str]
    # Relative to the section's folder.
    file: str
    # Named in errors.
    source: Path
    # All that the result depends on. Paths count by their content.
    inputs: Sequence[Union[str, bytes, Path]]
    # Writes the given path. It may return further fields for the index entry.
    make: Callable[[Path], Optional[dict]]
    # The index entry's fields besides "file".
    entry: dict = field(default_factory=dict)

    @property
    def output(self):
        return f"{self.section}/{self.file}"


def digest(inputs):
    hasher = hashlib.blake2b(digest_size=16)
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item.encode() if isinstance(item, str) else item
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()


def shown(path):
    """A path as an error message spells it."""
    return path.relative_to(ROOT) if path.is_relative_to(ROOT) else path


def run_tool(command, stdin=None):
    """Runs a program and returns its output as bytes; a failure becomes a BakeError."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def json_job(section, name, file, source, value):
    """A job that writes `value` as JSON."""
    text = json.dumps(value, separators=(",", ":"))

    def make(target):
        target.write_text(text)

    return Job(section, name, file, source, [text], make)


def run_jobs(jobs, data):
    """Brings the data folder up to date. Returns its files, and how many of them had to be made."""
    _refuse_duplicates(jobs)
    stamps_file = data / ".stamps.json"
    old = json.loads(stamps_file.read_text()) if stamps_file.exists() else {}
    stamps, stale, errors = {}, [], []
    for job in jobs:
        fingerprint = digest([job.output, *job.inputs])
        if old.get(job.output, {}).get("hash") == fingerprint and (data / job.output).exists():
            stamps[job.output] = old[job.output]
        else:
            stale.append((job, fingerprint))

    # Until the new stamps are written, an interruption must not leave old ones on rewritten files.
    _write_atomically(stamps_file, json.dumps(stamps))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        futures = [pool.submit(_make, job, fingerprint, data / job.output) for job, fingerprint in stale]
    for (job, fingerprint), future in zip(stale, futures):
        try:
            stamps[job.output] = {"hash": fingerprint, "fields": future.result()}
        except BakeError as error:
            errors.append(f"{shown(job.source)}: {error}")
    _write_atomically(stamps_file, json.dumps(stamps))
    if errors:
        raise BakeError("\n".join(dict.fromkeys(errors)))

    outputs = set(stamps) | _write_indexes(jobs, stamps, data)
    _remove_others(outputs, data)
    return sorted(outputs), len(stale)


def _refuse_duplicates(jobs):
    sources = {}
    for job in jobs:
        if job.output in sources:
            raise BakeError(f"{shown(job.source)} and {shown(sources[job.output])} both make {job.output}")
        sources[job.output] = job.source


def _make(job, fingerprint, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    if not CACHE:
        return job.make(target) or {}
    cached, cached_fields = Path(CACHE, fingerprint), Path(CACHE, fingerprint + ".json")
    if cached.exists() and cached_fields.exists():
        shutil.copyfile(cached, target)
        return json.loads(cached_fields.read_text())
    fields = job.make(target) or {}
    _write_atomically(cached, target.read_bytes())
    _write_atomically(cached_fields, json.dumps(fields))
    return fields


def _write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(content.encode() if isinstance(content, str) else content)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def _write_indexes(jobs, stamps, data):
    """Writes the index of every section that does not bring its own, and returns those files."""
    written = set()
    for section in SECTIONS:
        output = f"{section}/index.json"
        if output in stamps:
            continue
        index = {
            job.name: {"file": job.file, **job.entry, **stamps[job.output]["fields"]}
            for job in jobs
            if job.section == section and job.name
        }
        _write_atomically(data / output, json.dumps(index, sort_keys=True))
        written.add(output)
    return written


def _remove_others(outputs, data):
    for section in SECTIONS:
        for path in sorted((data / section).rglob("*"), reverse=True):
            if path.is_dir():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path.relative_to(data).as_posix() not in outputs:
                path.unlink()
