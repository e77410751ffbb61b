"""Templates, tables and texts, which the game reads as they are written: checked for syntax, and copied."""

import json
import shutil

import svg
from job import BakeError, Job


def jobs(assets):
    for path in sorted([*assets.rglob("*.xml"), *assets.rglob("*.json")]):
        name = path.relative_to(assets).as_posix()
        yield Job(name, [path], bake, (path, name))


def bake(out, path, name):
    if path.suffix == ".xml":
        svg.parse(path)
    else:
        check_json(path)
    (out / name).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(path, out / name)


def check_json(path):
    try:
        json.loads(path.read_bytes())
    except json.JSONDecodeError as error:
        raise BakeError(path, error.msg, f"{error.lineno}:{error.colno}") from None
    except UnicodeDecodeError as error:
        raise BakeError(path, "not UTF-8", f"byte {error.start}") from None
