#!/usr/bin/python3
"""Bakes the text sources in assets/ into the files that the game loads.

Each module in steps/ offers jobs(assets). A job runs again only when its inputs or its code have changed.
"""

import argparse
import fcntl
import importlib
import json
import os
import pkgutil
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from job import BakeError

HERE = Path(__file__).resolve().parent
STAMPS = ".stamps"
LOCK = ".lock"


def find_jobs(assets):
    """Every step's jobs, by a name that is unique among all steps."""
    jobs = {}
    for found in pkgutil.iter_modules([str(HERE / "steps")]):
        step = importlib.import_module(f"steps.{found.name}")
        jobs |= {f"{found.name}:{job.name}": job for job in step.jobs(assets)}
    return jobs


def files_below(folder):
    return sorted(os.path.relpath(os.path.join(at, name), folder) for at, _, names in os.walk(folder) for name in names)


def run(job, digest, out, cache):
    """Bakes into a scratch folder first, so that a job that fails leaves nothing half written."""
    cached = cache and cache / digest
    if cached and cached.is_dir():
        return install(cached, out)
    with tempfile.TemporaryDirectory(prefix="bake-") as scratch:
        job.bake(Path(scratch), *job.args)
        if cached:
            remember(scratch, cached)
        return install(Path(scratch), out)


def install(made, out):
    files = files_below(made)
    for file in files:
        (out / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(made / file, out / file)
    return files


def remember(made, cached):
    cached.parent.mkdir(parents=True, exist_ok=True)
    staged = tempfile.mkdtemp(dir=cached.parent)
    shutil.copytree(made, staged, dirs_exist_ok=True)
    try:
        os.rename(staged, cached)
    except OSError:  # Another checkout baked the same thing meanwhile.
        shutil.rmtree(staged)


def read_stamps(out):
    try:
        return json.loads((out / STAMPS).read_text())
    except (OSError, ValueError):
        return {}


def remove_stale(out, stamps):
    wanted = {STAMPS, LOCK}.union(*(stamp["outputs"] for stamp in stamps.values()))
    for path in set(files_below(out)) - wanted:
        (out / path).unlink()


def bake(assets, out, workers, cache):
    """Brings out up to date. Returns the number of jobs run, and the errors."""
    jobs = find_jobs(assets)
    digests = {name: job.digest(assets) for name, job in jobs.items()}
    present = set(files_below(out))
    stamps = {
        name: stamp
        for name, stamp in read_stamps(out).items()
        if stamp["digest"] == digests.get(name) and present.issuperset(stamp["outputs"])
    }
    due = [name for name in jobs if name not in stamps]
    errors = []
    # Should this run be interrupted, no stamp may vouch for a file that it has replaced.
    (out / STAMPS).write_text(json.dumps(stamps))
    with ProcessPoolExecutor(workers) as pool:
        for name, result in [(name, pool.submit(run, jobs[name], digests[name], out, cache)) for name in due]:
            try:
                stamps[name] = {"digest": digests[name], "outputs": result.result()}
            except BakeError as error:
                errors.append(str(error))
    (out / STAMPS).write_text(json.dumps(stamps))
    remove_stale(out, stamps)
    return len(due), errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=HERE.parents[1] / "assets")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "build" / "assets")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", type=Path, default=os.environ.get("GALEMASK_BAKE_CACHE"),
                        help="a folder in which several checkouts share what they bake")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    if any(options.out.iterdir()) and not (options.out / LOCK).exists():
        sys.exit(f"{options.out}: error: holds files that were not baked, and baking would remove them")
    with open(options.out / LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            count, errors = bake(options.assets.resolve(), options.out, options.jobs, options.cache)
        except BakeError as error:
            sys.exit(str(error))
    if errors:
        sys.exit("\n".join(errors))
    if count:
        print(f"Baked {count} assets")


if __name__ == "__main__":
    main()
