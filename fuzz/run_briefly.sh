#!/usr/bin/env bash
# Runs a fuzz target for a few seconds over a scratch copy of its seed corpus, so that the
# checked-in seeds stay as they are; an input that fails is kept in the artifacts folder.
#
#   run_briefly.sh FUZZER SEEDS ARTIFACTS SECONDS [LIBFUZZER_OPTION...]
set -euo pipefail

fuzzer=$1 seeds=$2 artifacts=$3 seconds=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -R "$seeds"/. "$work"/
mkdir -p "$artifacts"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$(basename "$fuzzer")-" "$@" "$work"
