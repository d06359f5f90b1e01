# Sourced by the scripts that install Debian packages or need root: the one place that says how.
#
#   $sudo CMD...        runs CMD as root: "sudo" when this is not root, nothing when it is
#   apt_get ARGS...     apt-get as root, waiting for another apt or dpkg (an unattended upgrade,
#                       say) to finish rather than failing at once
#   installed PACKAGE   whether the package is installed
#   need PACKAGE...     installs those of the packages that are missing, after one apt-get update
#   can_be_root WHAT    ends the script, saying that WHAT takes root, when this is not root and
#                       sudo is not installed

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

can_be_root() { # WHAT
    if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
        echo "$(basename "$0"): $1 takes root, or sudo, which is not installed" >&2
        exit 1
    fi
}

apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

need() { # PACKAGE...
    local package missing=()
    for package; do installed "$package" || missing+=("$package"); done
    [ ${#missing[@]} -gt 0 ] || return 0
    can_be_root "installing ${missing[*]}"
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
