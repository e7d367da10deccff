#!/bin/sh
# The window figures of one or more builds, run by turns so that each pair meets the same machine:
#
#     tools/bench/window-runs.sh 3 build/bin/orvex-bench /tmp/before/bin/orvex-bench
#
# runs each program's window measurements three times, the programs one after the other in each round, and prints
# each run's rows under the program's path. A program finds its bundles beside its folder (BIN/../bundles), so a
# build kept aside for comparison is its bin/ folder with a link to the bundles it was built with.
set -eu
runs=${1:?usage: window-runs.sh RUNS BENCH...}
shift
[ $# -gt 0 ] || { echo "usage: window-runs.sh RUNS BENCH..." >&2; exit 2; }
round=1
while [ "$round" -le "$runs" ]; do
    for bench in "$@"; do
        echo "# round $round: $bench"
        "$bench" --only window-launch window-login window-lobby window-table || echo "# $bench failed"
    done
    round=$((round + 1))
done
