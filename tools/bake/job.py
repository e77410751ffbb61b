"""What a step hands to the baker, and how it reports a broken source."""

import functools
import hashlib
import inspect
import os
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

HERE = Path(__file__).resolve().parent


class BakeError(Exception):
    """A fault in a source file. The place is a line, "line:column", or the name of an element."""

    def __init__(self, path, message, place=None):
        super().__init__(str(path), message, place)

    def __str__(self):
        path, message, place = self.args
        return f"{path}{f':{place}' if place else ''}: error: {message}"


@dataclass
class Job:
    """Calls bake(out, *args), which writes below the empty folder out as if that were the baked assets' root."""

    name: str
    inputs: Sequence[Path]
    bake: Callable
    args: tuple = ()

    def digest(self, assets):
        """Changes with the inputs, the arguments and the code, but not with where the project lies."""
        parts = [self.name, repr(self.args)]
        parts += [f"{path} {_hash_of(path)}" for path in self.inputs]
        parts += sorted(_hash_of(path) for path in _code_of(inspect.getmodule(self.bake)))
        return hashlib.sha256("\n".join(parts).replace(str(assets), "").encode()).hexdigest()


def run_tool(source, command, stdin=None, cwd=None):
    """Runs a program on behalf of a source file, and returns its standard output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd, capture_output=True)
    except OSError as error:
        raise BakeError(source, f"cannot run {command[0]}: {error.strerror}") from None
    if done.returncode:
        raise BakeError(source, f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


@functools.cache
def _hash_of(path):
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()
    except OSError as error:
        raise BakeError(path, error.strerror) from None


@functools.cache
def _code_of(step):
    """The files of a step's module and of those of the baker's modules that it uses, directly or not."""
    files, pending = set(), [step]
    while pending:
        module = pending.pop()
        file = getattr(module, "__file__", None)
        if file and file not in files and Path(os.path.realpath(file)).is_relative_to(HERE):
            files.add(file)
            pending += [inspect.getmodule(value) for value in vars(module).values()]
    return files
