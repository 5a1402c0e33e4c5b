#!/bin/sh
# Installs those Debian packages of a list that are missing.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This isn't Debian: please see to the equivalents of the packages in $1 yourself." >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=$(sed 's/#.*//' "$1" | grep . | grep -vxF "$installed" | xargs)
[ -n "$missing" ] || exit 0

echo "Installing: $missing"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
# shellcheck disable=SC2086 # one word a package
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
