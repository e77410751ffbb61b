#!/usr/bin/env python3
"""Starts the game with each stored key set to hostile values, and with the device clock far off.

The keys are those that a game in progress stores (a campaign runner's folder, or the tutorial's). For each key and
value the game starts, the monkey plays a while, and the run must end in an orderly quit within its time: no crash
and no hang. Whatever the game logs about the bad value is its business.

With --damaged it starts damaged save folders instead: single bits flipped across the save file and inside its
player record, the file cut short, the file and its last good copy damaged together, and files and folders that
cannot be written. Each start must play, and must tell the player the truth: nothing on screen only when nothing
that is read has changed, "restored" only when nothing was lost, and what was kept when only part was. The figures
are the damaged starts, how many started, how many told the truth, and how many lost progress, by kind of damage.

    tools/soak/hostile.py [--data DIR] [--seconds 30] [--keys REGEX] [--shapes] [--jobs N]
    tools/soak/hostile.py --damaged [--data DIR] [--seed N] [--jobs N]
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile

# The build to play: the tests name theirs, the sanitizers' among them.
BUILD = pathlib.Path(os.environ.get("GALEMASK_BUILD") or pathlib.Path(__file__).resolve().parents[2] / "build")
VALUES = ["-1", "-2147483648", "2147483647", "99999999999999999999", "1e308", "x", "{", "[]", '{"a":[{}]}',
          "null", "\u00ff\u0000\ufffd", "-0.5"]
DATES = ["1971-01-01T00:00:00", "2001-02-28T23:59:59", "2049-12-31T23:59:59", "2999-06-15T12:00:00"]
PATIENCE = 120  # real seconds for one run


def run(data, commands, *options):
    try:
        done = subprocess.run([str(BUILD / "playtest"), "--data", str(data), *options], input="\n".join(commands),
                              capture_output=True, text=True, timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        return "hangs"
    if done.returncode != 0:
        return f"exits with {done.returncode}: {done.stderr.strip().splitlines()[-1:]}"
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    failed = [answer["error"] for answer in answers if not answer["ok"]]
    return f"refuses: {failed}" if failed else None


def stored_keys(data):
    done = subprocess.run([str(BUILD / "playtest"), "--data", str(data)], input="get /prefs\n", capture_output=True,
                          text=True, timeout=PATIENCE, check=True)
    return sorted(json.loads(done.stdout.splitlines()[0])["value"])


def shapes(keys):
    """A late game stores one key for every level and hero; the first and last of each shape stand for the rest."""
    alike = {}
    for key in keys:
        alike.setdefault(re.sub(r"\d+", "#", key), []).append(key)
    return sorted({key for group in alike.values() for key in (group[0], group[-1])})


# A start with nothing to go on is a new player's, whose first fight comes before any menu.
FIRST_FIGHT = ["until fighting 60", "bot on", "until PopupWin 300", "bot off", "wait 3", "tap btnHome"]
# What a start may say of a damaged save, by the words that tell them apart.
NOTICES = {"restored from the last good copy": "restored", "were kept from the last copy": "in part",
           "your levels, stars and heroes were kept": "in part", "starts again from the beginning": "afresh",
           "nothing you do now is kept": "not kept"}
# What counts as progress: the record's balances, and every stored key but the record and the clocks.
BALANCES = ["krell", "diamond", "commonkey", "epickey", "freeRevival"] + [f"stone_{kind}" for kind in range(7)]
UNSTEADY = re.compile(r"^(SAVE_GAME_DATA.*|currentUser.*|time_.*|first_session)$")
# What a start that kept part of the save says it kept: the levels, stars, heroes and settings.
KEPT = re.compile(r"^(campaign\..*|storymode\..*|hero_\d+|\w+\.(level|unlock|rankuped)|\w+\.\.rankuped|"
                  r"(Sound|Music|Vibrate)On)$")
COINS = 1234567
BOOT_SECONDS, MAIN_SCENE = 8, 2
RECORD_PART = 800


class Player:
    """One run of the tool, command by command, so that what comes next can depend on what the game shows."""

    def __init__(self, data):
        self.run = subprocess.Popen([str(BUILD / "playtest"), "--data", str(data)], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        try:
            self.run.stdin.write(command + "\n")
            self.run.stdin.flush()
        except BrokenPipeError:
            pass
        line = self.run.stdout.readline()
        return json.loads(line) if line else {"ok": False, "error": "the game has ended"}

    def quit(self):
        try:
            self.run.stdin.close()
        except BrokenPipeError:
            pass
        try:
            return self.run.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            self.run.kill()
            return "hangs"


def damaged_start(data):
    """What a start on the folder shows: whether it played to an orderly quit, what it said, and what it holds."""
    game = Player(data)
    game("start")
    game(f"wait {BOOT_SECONDS}")
    if game("get /scene").get("value") != MAIN_SCENE:
        for command in FIRST_FIGHT:
            game(command)
    # An offer that opens with the menu may cover the notice, which is read all the same.
    game("until MessageDialog 20")
    told = game("get /texts/msg").get("value")
    record, prefs = game("get /record").get("value") or {}, game("get /prefs").get("value") or {}
    game("monkey 10")
    ended = game.quit()
    notices = [notice for words, notice in NOTICES.items() for text in told or [] if words in text]
    progress = {key: record.get(key) for key in BALANCES}
    progress.update({key: value for key, value in prefs.items() if not UNSTEADY.match(key)})
    return {"started": ended == 0, "told": notices, "progress": progress}


def rows_of(file_bytes):
    """The keys and values that SQLite reads from the bytes, or None when they do not read whole."""
    with tempfile.TemporaryDirectory() as scratch:
        path = pathlib.Path(scratch) / "file.db"
        path.write_bytes(file_bytes)
        try:
            with sqlite3.connect(path) as stored:
                if stored.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                    return None
                return dict(stored.execute("SELECT key, value FROM preferences"))
        except sqlite3.DatabaseError:
            return None


def truthful(outcome, sound, harmless, kind):
    """Whether what the start said matches what it did, against a start on the sound folder."""
    told, progress = outcome["told"], outcome["progress"]
    kept = {key: value for key, value in progress.items() if KEPT.match(key)}
    if kind == "not kept":
        return "not kept" in told and (progress == sound or "storymode.level.1.dif.0.map0" not in progress)
    if not told:
        return harmless and progress == sound
    if told == ["restored"]:
        return progress == sound
    if told == ["in part"]:
        return kept == {key: value for key, value in sound.items() if KEPT.match(key)} and \
            progress["krell"] != sound["krell"]
    if told == ["afresh"]:
        return "storymode.level.1.dif.0.map0" not in progress
    return False


def flip(content, bit):
    return content[:bit // 8] + bytes([content[bit // 8] ^ 1 << bit % 8]) + content[bit // 8 + 1:]


def damages(origin, seed):
    """Each kind of damage, as (kind, name, how to damage a copy of the origin in a folder)."""
    file = (origin / "preferences.db").read_bytes()
    bits, draw = len(file) * 8, random.Random(seed)
    # The record's first part, which its page holds; the rest lies on pages of its own.
    record = file.index(b'{"playedDay_"')
    record_end = record + RECORD_PART
    garbled = random.Random(seed).randbytes(len(file))
    broken = broken_record(origin)

    def write(file, copy=None):
        def damage(data):
            (data / "preferences.db").write_bytes(file)
            if copy is not None:
                (data / "preferences.last-good.db").write_bytes(copy)
            return data
        return damage

    found = [("across the file", f"bit {bit}", write(flip(file, bit))) for bit in draw.sample(range(bits), 40)]
    found += [("inside the record", f"bit {bit}", write(flip(file, bit)))
              for bit in draw.sample(range(record * 8, record_end * 8), 40)]
    found += [("cut", f"at {length}", write(file[:length])) for length in (100, 4096, 8191, len(file) // 2,
                                                                              len(file) - 1)]
    for file_way, damaged_file in {"unreadable": garbled, "cut": file[:len(file) // 2], "record broken": broken}.items():
        for copy_way, damaged_copy in {"unreadable": garbled, "record broken": broken}.items():
            found.append(("both copies", f"file {file_way}, copy {copy_way}",
                          write(damaged_file, damaged_copy)))
    found += [("not kept", name, lambda data, locked=locked, into=into: lock(data, locked, into))
              for name, locked, into in [("read-only file", ["preferences.db"], "."),
                                         ("read-only folder", ["."], "."),
                                         ("read-only file and folder", ["preferences.db", "."], "."),
                                         ("folder that cannot be made", ["."], "new")]]
    return found


def lock(data, names, into):
    for name in names:
        path = data / name
        if os.geteuid() == 0:
            subprocess.run(["chattr", "+i", path], check=True)
        else:
            path.chmod(0o500 if path.is_dir() else 0o400)
    return data / into


def unlock(folder):
    if os.geteuid() == 0:
        subprocess.run(["chattr", "-R", "-i", folder], capture_output=True)
    else:
        subprocess.run(["chmod", "-R", "u+w", folder], capture_output=True)


def broken_record(origin):
    """The save file as the game stores it with a player record that does not read: cut off halfway."""
    with tempfile.TemporaryDirectory() as scratch:
        data = pathlib.Path(scratch) / "data"
        shutil.copytree(origin, data)
        record = json.loads(subprocess.run([str(BUILD / "playtest"), "--data", str(data)], input="get /prefs\n",
                                           capture_output=True, text=True, check=True).stdout)["value"]
        text = record["SAVE_GAME_DATA"]
        run(data, [f"set SAVE_GAME_DATA {text[:len(text) // 2]}"])
        return (data / "preferences.db").read_bytes()


def damaged_origin(origin, scratch):
    """The origin with a hallmark balance, stored by an orderly quit, and its last good copy holding the same."""
    data = scratch / "damaged-origin"
    shutil.copytree(origin, data)
    for name in data.glob("preferences.*"):
        name.unlink()
    shutil.copy(origin / "preferences.db", data)
    prefs = json.loads(subprocess.run([str(BUILD / "playtest"), "--data", str(data)], input="get /prefs\n",
                                      capture_output=True, text=True, check=True).stdout)["value"]
    record = re.sub(r'"krell":-?\d+', f'"krell":{COINS}', prefs["SAVE_GAME_DATA"])
    run(data, [f"set SAVE_GAME_DATA {record}"])
    shutil.copy(data / "preferences.db", data / "preferences.last-good.db")
    return data


def damaged_starts(origin, scratch, seed, jobs):
    origin = damaged_origin(origin, scratch)
    sound = damaged_start(shutil.copytree(origin, scratch / "sound"))["progress"]
    sound_rows = rows_of((origin / "preferences.db").read_bytes())
    trials = damages(origin, seed)

    def attempt(number):
        kind, name, damage = trials[number]
        folder = scratch / f"damaged-{number}"
        shutil.copytree(origin, folder)
        data = damage(folder)
        harmless = kind in ("across the file", "inside the record", "cut") and \
            rows_of((folder / "preferences.db").read_bytes()) == sound_rows
        outcome = damaged_start(data)
        unlock(folder)
        if kind == "not kept" and data == folder:
            # Nothing was written over, and the next start plays from it all.
            outcome["progress"] = damaged_start(folder)["progress"] if outcome["started"] else outcome["progress"]
        told_truth = truthful(outcome, sound, harmless, kind)
        lost = outcome["progress"] != sound
        shutil.rmtree(folder, ignore_errors=True)
        return {"kind": kind, "damage": name, "started": outcome["started"], "told": outcome["told"],
                "truthful": told_truth, "lost": lost, "harmless": harmless}

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        outcomes = list(pool.map(attempt, range(len(trials))))
    figures = {}
    for outcome in outcomes:
        if not (outcome["started"] and outcome["truthful"]):
            print(json.dumps(outcome), file=sys.stderr, flush=True)
        kind = figures.setdefault(outcome["kind"], {"starts": 0, "started": 0, "told": 0, "told truthfully": 0,
                                                    "progress lost": 0, "harmless": 0})
        kind["starts"] += 1
        kind["started"] += outcome["started"]
        kind["told"] += bool(outcome["told"])
        kind["harmless"] += outcome["harmless"]
        kind["told truthfully"] += outcome["truthful"]
        kind["progress lost"] += outcome["lost"]
    faults = sum(not (outcome["started"] and outcome["truthful"]) for outcome in outcomes)
    return figures, faults


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--data", type=pathlib.Path, help="a folder to copy for every run; else a tutorial's")
    options.add_argument("--seconds", type=int, default=30)
    options.add_argument("--keys", default=".")
    options.add_argument("--jobs", type=int, default=1, help="runs side by side")
    options.add_argument("--shapes", action="store_true",
                         help="of keys that differ only in their numbers, the first and the last")
    options.add_argument("--damaged", action="store_true", help="damaged and unwritable save folders instead")
    options.add_argument("--seed", type=int, default=1, help="which bits are flipped")
    arguments = options.parse_args()

    scratch = pathlib.Path(tempfile.mkdtemp(prefix="hostile-"))
    origin = arguments.data
    if origin is None:
        origin = scratch / "origin"
        origin.mkdir()
        run(origin, ["start", *FIRST_FIGHT] if arguments.damaged else
            ["start", "until fighting 60", "bot on", "until PopupWin 300", "bot off", "wait 3"])
    if arguments.damaged:
        figures, faults = damaged_starts(origin, scratch, arguments.seed, arguments.jobs)
        unlock(scratch)
        shutil.rmtree(scratch, ignore_errors=True)
        print(json.dumps({"kinds": figures, "faults": faults}))
        return 1 if faults else 0
    play = ["start", f"monkey {arguments.seconds}", "state"]

    keys = [key for key in stored_keys(origin) if re.search(arguments.keys, key)]
    if arguments.shapes:
        keys = shapes(keys)
    trials = [(key, value) for key in keys for value in VALUES]
    trials += [("--date", date) for date in DATES]

    def attempt(number):
        key, value = trials[number]
        data = scratch / f"run-{number}"
        shutil.copytree(origin, data)
        if key == "--date":
            fault = run(data, play, "--date", value)
        else:
            fault = run(data, [f"set {key} {value}", *play])
        shutil.rmtree(data, ignore_errors=True)
        return {"key": key, "value": value, "fault": fault} if fault else None

    faults = []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for fault in pool.map(attempt, range(len(trials))):
            if fault:
                faults.append(fault)
                print(json.dumps(fault), file=sys.stderr, flush=True)
    shutil.rmtree(scratch, ignore_errors=True)
    print(json.dumps({"trials": len(trials), "faults": len(faults)}))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
