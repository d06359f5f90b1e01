#!/usr/bin/env bash
# The Debian 13 leg of CI: builds a fresh Debian 13 (trixie) minbase system from Debian's
# packages in a scratch folder, adds what the README asks a fresh system to have first (git and
# sudo), clones this repository's checked-in state into it and runs the README's test command
# there, without the cross-processor, package, sanitized and Windows checks. The folder, and
# everything mounted in it, goes at the end, also when a step fails. Needs root (or sudo) and
# mmdebstrap.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install.sh
can_be_root "building a Debian 13 system"
# /var/tmp, not /tmp: the system and its builds take about 4 GB, more than a /tmp in memory may
# hold. Said before anything is installed or made, not when the disk fills half-way.
need_kb=$((4 * 1024 * 1024))
free_kb=$(df -Pk /var/tmp | awk 'NR == 2 { print $4 }')
if [ "$free_kb" -lt "$need_kb" ]; then
    echo "check_debian13: the Debian 13 system and its builds need about 4 GB free under" \
        "/var/tmp; $((free_kb / 1024)) MB are free there" >&2
    exit 1
fi

need mmdebstrap

mirror=${NUMWIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${NUMWIN_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
work=$(mktemp -d /var/tmp/numwin-debian13.XXXXXX)
root=$work/root
mounts=(proc sys dev) # under $root, which is itself a mount (below)

cleanup() {
    local status=$?
    for m in "${mounts[@]}"; do
        if mountpoint -q "$root/$m"; then
            $sudo umount -R "$root/$m" || $sudo umount -R -l "$root/$m" || true
        fi
    done
    if mountpoint -q "$root"; then
        $sudo umount "$root" || $sudo umount -l "$root" || true
    fi
    # Removed only when nothing is mounted in it any more; --one-file-system besides, so that a
    # mount left behind is never emptied.
    if findmnt -rno TARGET | grep -qE "^$root(/|$)"; then
        echo "check_debian13: still mounted under $root; left in place" >&2
    else
        $sudo rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT

start=$(date +%s)
$sudo mmdebstrap --quiet --variant=minbase --include=git,sudo,ca-certificates trixie "$root" \
    "deb $mirror trixie main" "deb $mirror trixie-updates main" \
    "deb $security trixie-security main"
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
$sudo git clone --quiet "$PWD" "$root/numwin"

# The system's root is a mount of its own, as a machine's or a container's is: util-linux 2.41's
# unshare --mount (which the Orca checks use for a PID namespace of their own) makes "/" private
# first, and fails with "cannot change root filesystem propagation" where "/" is no mount.
$sudo mount --bind "$root" "$root"
$sudo mount --make-private "$root"
$sudo mount -t proc proc "$root/proc"
$sudo mount -t sysfs sys "$root/sys"
$sudo mount --rbind /dev "$root/dev"
$sudo mount --make-rslave "$root/dev"

# CI passes through, so that the test command there is as strict as here.
$sudo chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI="$CI"} \
    NUMWIN_SKIP_CROSS=1 NUMWIN_SKIP_PACKAGE=1 NUMWIN_SKIP_SANITIZED=1 NUMWIN_SKIP_WINDOWS=1 \
    NUMWIN_SPEEDS_LEGS="twice-the-cores fast-machine" \
    bash -c 'cd /numwin && bash scripts/test.sh'
echo "Debian 13 leg passed in $(($(date +%s) - start)) s."
