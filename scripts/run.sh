#!/usr/bin/env bash
# Builds the programs and starts one on the bundled sample catalogue:
#   scripts/run.sh            PLENTAVO, the document search
#   scripts/run.sh gustami    GUSTAMI, the book search
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

program=${1:-plentavo}
case "$program" in
    plentavo) folder=docsearch ;;
    gustami) folder=booksearch ;;
    *) echo "Programme inconnu : $program (plentavo ou gustami)" >&2; exit 2 ;;
esac

cmake -S . -B build/release -G Ninja
cmake --build build/release -j "$(nproc)" --target "$program" catalogue dbfsql makecatalogue
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Aucun affichage : lancez ce script dans une session graphique (DISPLAY ou" \
        "WAYLAND_DISPLAY), ou sous xvfb-run." >&2
    exit 1
fi
catalogue=$PWD/build/release/data/sample/catalogue
cd "$catalogue"
ZYQ_DIR=$catalogue/ exec "$OLDPWD/build/release/$folder/$program"
