#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a scripted session of the program's windows (the soak driver, with the real sound
output) under strace and fails on any network socket and on any file written outside the
settings folder.

Allowed, and why:
  - sockets: AF_UNIX only, and only to the display server or the sound server (X11 sockets,
    PulseAudio/PipeWire); a headless run (offscreen, SDL disk driver) needs none at all.
  - writes inside the settings folder <XDG_CONFIG_HOME>/Pellaro (the settings file, and the
    new copy that replaces it atomically), and creating that folder and its parents.
  - /dev/null: the sound device of this run (SDL's disk driver writes the samples there).
  - XDG_RUNTIME_DIR: Qt may create its runtime folder there (a per-user, in-memory folder).
Usage: check_privacy.py <driver executable> <events>
"""
import os
import re
import subprocess
import sys
import tempfile

WRITE_FLAGS = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE")
ALLOWED_SOCKET_PATHS = ("/tmp/.X11-unix/", "pulse", "pipewire")


def main():
    driver, events = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="pellaro-privacy-") as top:
        config = os.path.join(top, "config")
        runtime = os.path.join(top, "runtime")
        os.mkdir(runtime, 0o700)
        log = os.path.join(top, "strace.log")
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(top, "home"),
            "QT_QPA_PLATFORM": "offscreen",
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": "/dev/null",
            "SDL_DISKAUDIODELAY": "0",
            "XDG_RUNTIME_DIR": runtime,
            "PELLARO_SOAK_REAL_SOUND": "1",
            "PELLARO_SOAK_EVENTS": events,
            "PELLARO_SOAK_CONFIG": config,
        }
        run = subprocess.run(["strace", "-f", "-qq", "-e", "trace=%network,%file", "-o", log, driver],
                             env=env, cwd=top, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout[-4000:], run.stderr[-4000:])
            print("the session itself failed")
            return 1
        settings = os.path.join(config, "Pellaro")
        allowed_dirs = (settings + "/", runtime + "/")
        allowed_exact = {"/dev/null", settings, runtime}
        parents = set()
        path = settings
        while path not in ("/", ""):
            parents.add(path)
            path = os.path.dirname(path)

        def allowed(path, creating_dir=False):
            return (path in allowed_exact or path.startswith(allowed_dirs)
                    or (creating_dir and path in parents))

        problems = []
        writes = sockets = 0
        with open(log, encoding="utf-8", errors="replace") as f:
            for line in f:
                call = re.match(r"\d+\s+(\w+)\((.*)", line)
                if not call:
                    continue
                name, rest = call.groups()
                failed = re.search(r"= -1 ", line) is not None
                paths = re.findall(r'"((?:[^"\\]|\\.)*)"', rest)
                if name == "socket":
                    sockets += 1
                    if "AF_UNIX" not in rest and "AF_LOCAL" not in rest:
                        problems.append(line.strip())
                elif name == "connect":
                    target = paths[0] if paths else ""
                    if "AF_UNIX" not in rest or not any(p in target for p in ALLOWED_SOCKET_PATHS):
                        problems.append(line.strip())
                elif failed:
                    continue
                elif name in ("open", "openat", "creat") and (name == "creat" or WRITE_FLAGS.search(rest)):
                    writes += 1
                    if paths and not allowed(paths[0]):
                        problems.append(line.strip())
                elif name in ("rename", "renameat", "renameat2", "link", "linkat", "symlink", "symlinkat",
                              "unlink", "unlinkat", "rmdir", "truncate", "chmod", "fchmodat", "chown",
                              "fchownat", "utimensat", "mknod", "mknodat"):
                    writes += 1
                    # An anonymous file (O_TMPFILE, opened in an allowed folder and checked there)
                    # is linked into place through its /proc/self/fd name.
                    if any(not allowed(p) and not p.startswith("/proc/self/fd/") for p in paths):
                        problems.append(line.strip())
                elif name in ("mkdir", "mkdirat"):
                    writes += 1
                    if paths and not allowed(paths[0], creating_dir=True):
                        problems.append(line.strip())
        print(f"{events} events: {writes} writes and {sockets} sockets seen, {len(problems)} not allowed")
        for p in problems[:40]:
            print("NOT ALLOWED:", p)
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
