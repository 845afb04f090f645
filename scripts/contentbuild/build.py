"""What every step shares: the cache of made files, the workers, the errors, and writing the results."""

import hashlib
import json
import os
import re
import subprocess
import threading
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

STRING_OR_COMMENT = re.compile(r'("(?:[^"\\]|\\.)*")|//[^\n]*|/\*.*?\*/', re.S)


class ContentError(Exception):
    """A fault in one source file."""

    def __init__(self, path, message):
        super().__init__(f"{path}: error: {message}")


def run_tool(command, source, stdin=None):
    """Runs a program and returns its output. A failure is blamed on the file `source`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except OSError as error:
        raise ContentError(source, f"cannot run {command[0]}: {error.strerror}") from error
    if result.returncode != 0:
        raise ContentError(source, (result.stderr or result.stdout).decode(errors="replace").strip())
    return result.stdout


def read_json(path):
    """Reads JSON that may hold comments. A member named twice is an error."""

    def unique(pairs):
        members = {}
        for key, value in pairs:
            if key in members:
                raise ValueError(f'"{key}" is defined twice')
            members[key] = value
        return members

    try:
        text = STRING_OR_COMMENT.sub(lambda match: match[1] or "\n" * match[0].count("\n"), path.read_text("utf-8"))
        return json.loads(text, object_pairs_hook=unique)
    except ValueError as error:
        raise ContentError(path, error) from error


def files_below(folder):
    return sorted(os.path.join(root, name) for root, _, names in os.walk(folder) for name in names)


class Build:
    """One run of the content build. A faulty file is reported and left out; the rest is still built."""

    def __init__(self, source, output, levels_tool=None):
        self.source = source
        self.output = output
        self.levels_tool = levels_tool
        self.cache = output / "content-cache"
        self.cache.mkdir(parents=True, exist_ok=True)
        self.errors = []
        self._results = {}
        self._used = set()

    def sources(self, pattern):
        return sorted(self.source.glob(pattern))

    def emit(self, name, data):
        """Makes `data` (bytes, or the path of a file) the built file `name`."""
        if name in self._results:
            raise ContentError(name, "is built twice")
        self._results[name] = data.read_bytes() if isinstance(data, Path) else data

    def emit_json(self, name, value):
        self.emit(name, json.dumps(value, ensure_ascii=False).encode())

    def cached(self, inputs, suffix, make):
        """The path of the file that `make(path)` writes; it only runs for `inputs` (bytes) not seen before."""
        path = self.cache / (hashlib.sha256(inputs).hexdigest()[:32] + suffix)
        self._used.add(path)
        if not path.exists():
            unfinished = path.with_name(f"{os.getpid()}-{threading.get_ident()}-{path.name}")
            make(unfinished)
            unfinished.replace(path)
        return path

    def attempt(self, function, *arguments):
        """The function's result, or None once its ContentError is noted."""
        try:
            return function(*arguments)
        except ContentError as error:
            self.errors.append(error)
            return None

    def map(self, function, values):
        """Attempts the function on all values in parallel."""
        with ThreadPoolExecutor(os.cpu_count()) as workers:
            return list(workers.map(lambda value: self.attempt(function, value), values))

    def run(self, steps, later_steps):
        """Runs the steps unless nothing has changed, and returns the error messages."""
        stamp = self.cache / "stamp"
        inputs = self._fingerprint(self.source, Path(__file__).parent.parent, self.levels_tool)
        if stamp.exists() and stamp.read_text() == inputs + self._outputs_fingerprint():
            return []
        stamp.unlink(missing_ok=True)
        self.map(lambda step: step(self), steps)
        self._write_folder()
        self.map(lambda step: step(self), later_steps)
        self._write_folder()
        self._write_archive()
        if not self.errors:
            for path in set(self.cache.iterdir()) - self._used:
                path.unlink()
            stamp.write_text(inputs + self._outputs_fingerprint())
        return sorted({str(error) for error in self.errors})

    def _outputs_fingerprint(self):
        return self._fingerprint(self.output / "content", self.output / "content.zip")

    @staticmethod
    def _fingerprint(*roots):
        digest = hashlib.sha256()
        for root in filter(None, roots):
            for path in [root] if root.is_file() else files_below(root):
                if "__pycache__" not in str(path):
                    status = os.stat(path)
                    digest.update(f"{path} {status.st_mtime_ns} {status.st_size}\n".encode())
        return digest.hexdigest()

    def _write_folder(self):
        folder = self.output / "content"
        for path in sorted(folder.rglob("*"), reverse=True):
            if path.is_dir():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path.relative_to(folder).as_posix() not in self._results:
                path.unlink()
        for name, data in self._results.items():
            path = folder / name
            if not path.exists() or path.read_bytes() != data:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(data)

    def _write_archive(self):
        unfinished = self.cache / "content.zip"
        with zipfile.ZipFile(unfinished, "w") as archive:
            for name, data in sorted(self._results.items()):
                # Pictures and sounds are compressed already, and fonts are read at random places.
                method = zipfile.ZIP_DEFLATED if name.endswith((".json", ".txt")) else zipfile.ZIP_STORED
                archive.writestr(zipfile.ZipInfo(name), data, method)
        unfinished.replace(self.output / "content.zip")
