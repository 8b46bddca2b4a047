#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# As root it installs them; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev qt6-translations-l10n
    libsqlite3-dev sqlite3 libshp-dev libgtest-dev
    fonts-liberation poppler-utils
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Paquets manquants. Installez-les en root :" >&2
    echo "  apt-get update && $command" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command
