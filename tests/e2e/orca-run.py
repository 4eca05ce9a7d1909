"""Starts Debian's Orca as /usr/bin/orca does, with two changes for a test on a bus of its own:

- the --debug-file log is written a line at a time, so that a test polling it sees an utterance
  as soon as Orca has spoken it (Orca's own file waits for a full block, which may never come);
- other Orcas of the same user do not stop this one: they read other sessions' buses, and tests
  running side by side each start their own.

    orca-run.py --debug-file LOG [orca's other options]"""
import builtins
import sys

LAUNCHER = "/usr/bin/orca"

arguments = sys.argv[1:]
if "--debug-file" not in arguments or arguments.index("--debug-file") + 1 >= len(arguments):
    print("orca-run.py: --debug-file LOG is needed", file=sys.stderr)
    sys.exit(2)
log_path = arguments[arguments.index("--debug-file") + 1]

real_open = builtins.open


def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log_path and "w" in mode and not args and not kwargs:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_log_by_lines
sys.argv = [LAUNCHER] + arguments
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with real_open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
