# Sourced by the session scripts: on a failure, the last lines of the logs that the script kept,
# each under its name, printed on standard error before the scratch folder goes, so that a rare
# failure can be read from the test's output alone.

# log_tails NAME COMMAND...: the last 20 lines that COMMAND prints, under "--- NAME ---".
log_tails() {
    local what=$1
    shift
    echo "--- the last lines of $what ---" >&2
    "$@" 2>/dev/null | tail -n 20 | cut -c 1-300 >&2
}
