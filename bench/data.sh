#!/usr/bin/env bash
# The data components' benchmark, in ratios. Not run by the tests.
#   bench/data.sh [BUILD_DIR] [SMALL_ROWS] [LARGE_ROWS] [WORD]
# Writes two synthetic catalogues (10,000 and 1,000,000 rows by default) with makecatalogue and
# runs data_bench on each, then prints:
#   - following the master of an association table: the mean cost of a move at each size and
#     their ratio, with the rows found (the synthetic tables repeat their keys more as they
#     grow), then the same for keys that no row holds, which is the cost of finding a key
#     (target <= 2);
#   - one search of the document form at the large size against the sqlite3 shell's whole
#     process for the typed-word statement on a native table of the same documents (target
#     <= 1.5);
#   - the peak memory after the first large search against the size of the tables read
#     (target <= 1.5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
small=${2:-10000}
large=${3:-1000000}
word=${4:-EAU}

. bench/common.sh
build_targets data_bench engine_bench makecatalogue
# The figure named $2 in the output $1 of data_bench.
figure() { awk -v key="$2" '$1 == key { print $2 }' <<<"$1"; }

for rows in "$small" "$large"; do
    "$build/tools/makecatalogue/makecatalogue" --synthetic "$rows" "$work/$rows" >/dev/null
done
small_run=$("$build/bench/data_bench" "$work/$small" "$word")
large_run=$("$build/bench/data_bench" "$work/$large" "$word")

awk -v s="$(figure "$small_run" follow_mean)" -v l="$(figure "$large_run" follow_mean)" \
    -v sr="$(figure "$small_run" follow_rows_mean)" -v lr="$(figure "$large_run" follow_rows_mean)" \
    -v sk="$(figure "$small_run" lookup_mean)" -v lk="$(figure "$large_run" lookup_mean)" \
    -v sm="$small" -v lm="$large" 'BEGIN {
    printf "following the master: %.1f us per move at %d rows (%.1f rows found), %.1f us at %d (%.1f rows found), ratio %.2f\n",
        s * 1e6, sm, sr, l * 1e6, lm, lr, l / s
    printf "finding a key that no row holds: %.1f us at %d rows, %.1f us at %d, ratio %.2f (target <= 2)\n",
        sk * 1e6, sm, lk * 1e6, lm, lk / sk }'
for run in small large; do
    output=${run}_run
    rows=${!run}
    printf "search at %d rows: first %.4f s, repeated %.4f s, %d documents\n" "$rows" \
        "$(figure "${!output}" search_first)" "$(figure "${!output}" search_repeated)" \
        "$(figure "${!output}" documents_found)"
done
awk -v p="$(figure "$large_run" peak_bytes)" -v t="$(figure "$large_run" tables_bytes)" 'BEGIN {
    printf "peak memory after the first search: %.1f MB, tables read %.1f MB, ratio %.2f (target <= 1.5)\n",
        p / 1048576, t / 1048576, p / t }'

if ! command -v sqlite3 >/dev/null; then
    echo "search against the shell: needs the sqlite3 shell (Debian package sqlite3)"
    exit 0
fi
# engine_bench writes the native table of the large catalogue's documents.
"$build/bench/engine_bench" "$work/$large" "$word" "$work/native.db" >/dev/null || true
best=999999999999
for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    sqlite3 -header -separator $'\t' "$work/native.db" \
        "select * from documents where sujet like '%$word%'" >/dev/null
    end=$(date +%s%N)
    if (( end - start < best )); then best=$((end - start)); fi
done
awk -v g="$(figure "$large_run" search_repeated)" -v s="$best" 'BEGIN {
    printf "search against the shell: data components %.4f s, sqlite3 shell %.4f s, ratio %.2f (target <= 1.5)\n",
        g, s / 1e9, g * 1e9 / s }'
