#!/usr/bin/env bash
# The catalogue engine's benchmark, in ratios. Not run by the tests.
#   bench/engine.sh [BUILD_DIR] [ROWS] [WORD]
# Writes a synthetic catalogue of ROWS documents (1,000,000 by default) with makecatalogue, then
# prints: a/b (engine's repeated search / native SQLite), a/c (engine / plain substring count),
# d (first search, reading the file), the peak memory of dbfsql returning every row against the
# table's size, and dbfsql as a whole process against the sqlite3 shell on native tables of the
# same rows: the typed word, every row, a count, the book search and a prefix pattern.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rows=${2:-1000000}
word=${3:-EAU}

. bench/common.sh
build_targets engine_bench dbfsql makecatalogue
"$build/tools/makecatalogue/makecatalogue" --synthetic "$rows" "$work/catalogue"
table="$work/catalogue/document.dbf"
size=$(stat -c %s "$table")
echo "document.dbf: $rows rows, $size bytes; word: $word"

"$build/bench/engine_bench" "$work/catalogue" "$word" "$work/native.db"

dbfsql="$build/tools/dbfsql/dbfsql"
if [ ! -x /usr/bin/time ]; then
    echo "peak memory: needs /usr/bin/time (Debian package time)"
else
peak=$( { /usr/bin/time -f %M "$dbfsql" "$work/catalogue" "select * from 'document.dbf'" \
    >/dev/null; } 2>&1 | tail -1)
awk -v kb="$peak" -v size="$size" 'BEGIN {
    printf "dbfsql, every row: peak memory %.1f MB = %.2f x the file (target <= 2.5)\n",
        kb / 1024, kb * 1024 / size }'
fi

# Whole processes, best of five runs each.
fastest() {
    local best=999999999999
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        if (( end - start < best )); then best=$((end - start)); fi
    done
    echo "$best"
}
# dbfsql against the sqlite3 shell on the native tables: the same statement, the table named
# 'NAME.dbf' on one side and NATIVE on the other.
compare() {
    local label=$1 statement=$2 native=$3
    local engine shell
    engine=$(fastest "$dbfsql" "$work/catalogue" "$statement")
    if ! command -v sqlite3 >/dev/null; then
        awk -v l="$label" -v e="$engine" 'BEGIN { printf "%-22s dbfsql %.3f s (no sqlite3 shell)\n", l, e / 1e9 }'
        return
    fi
    shell=$(fastest sqlite3 -header -separator $'\t' "$work/native.db" "$native")
    awk -v l="$label" -v e="$engine" -v s="$shell" 'BEGIN {
        printf "%-22s dbfsql %.3f s, sqlite3 shell %.3f s, ratio %.2f (target <= 1)\n",
            l, e / 1e9, s / 1e9, e / s }'
}
# The book search as the book form builds it, over the title and the four keywords.
books() {
    local table=$1 word=$2
    local statement="select * from $table where titre like '%$word%'"
    for keyword in 1 2 3 4; do
        statement+=" OR  motcle$keyword like '%$word%'"
    done
    echo "$statement"
}
echo "whole processes, best of five runs each:"
compare "typed word" "select * from 'document.dbf' where sujet like '%$word%'" \
    "select * from documents where sujet like '%$word%'"
compare "every row" "select * from 'document.dbf'" "select * from documents"
compare "count" "select count(*) from 'document.dbf' where sujet like '%$word%'" \
    "select count(*) from documents where sujet like '%$word%'"
compare "book search DRAGON" "$(books "'livres.dbf'" DRAGON)" "$(books livres DRAGON)"
compare "prefix SCI%" "select * from 'descript.dbf' where CODEMICRO like 'SCI%'" \
    "select * from descript where CODEMICRO like 'SCI%'"
