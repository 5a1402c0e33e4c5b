#!/bin/sh
# Installs those Debian packages of a list that are missing: as root, or through sudo. Without either it
# names them and says how to install them.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This isn't Debian: please see to the equivalents of the packages in $1 yourself." >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=$(sed 's/#.*//' "$1" | grep . | grep -vxF "$installed" | xargs)
[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif command -v sudo >/dev/null; then
    as_root=sudo
else
    cat >&2 <<END
These packages are missing: $missing
There is no sudo here, so please install them as root, for instance with

    su -c 'apt-get update && apt-get install --no-install-recommends $missing'

and then run this again.
END
    exit 1
fi

echo "Installing: $missing"
$as_root apt-get update
# shellcheck disable=SC2086 # one word a package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
