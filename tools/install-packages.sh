#!/usr/bin/env bash
# Installs whatever is missing from the given groups of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: assuming that the equivalents of packages.txt are installed." >&2
    exit 0
fi

missing=()
for group in "$@"; do
    for package in $(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" packages.txt); do
        if [[ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" != installed* ]]; then
            missing+=("$package")
        fi
    done
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
