#!/usr/bin/env bash
# Throughput, instructions and memory of rrn-validator on 7,000,000 random
# numbers, one a line (98 MB, about 70% valid). Times are medians of RUNS
# alternating runs. Needs a Release build (cmake --workflow --preset default),
# valgrind and GNU time.
# Usage: bench/throughput.sh [BUILD_DIR] (default: build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
program=$build/rrn-validator
runs=${RUNS:-7}
lines=7000000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_numbers" "$lines" > "$work/numbers.txt"
head -n 1000000 "$work/numbers.txt" > "$work/million.txt"
: > "$work/empty.txt"

# The commands measured, as functions, so that timing one adds no shell.
file_program() { "$program" < numbers.txt > /dev/null; }
file_wc() { wc -l < numbers.txt > /dev/null; }
pipe_program() { cat numbers.txt | "$program" > /dev/null; }
pipe_wc() { cat numbers.txt | wc -l > /dev/null; }

# Milliseconds one call of the function $1 takes.
milliseconds() {
    local start=$EPOCHREALTIME
    "$1"
    echo "($EPOCHREALTIME - $start) * 1000" | bc -l
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Medians of the functions $1 and $2, called in turn $runs times each.
compare() {
    local a=() b=() i ma mb
    for ((i = 0; i < runs; i++)); do
        a+=("$(milliseconds "$1")")
        b+=("$(milliseconds "$2")")
    done
    ma=$(printf '%s\n' "${a[@]}" | median)
    mb=$(printf '%s\n' "${b[@]}" | median)
    printf '%-52s %8.1f ms\n%-52s %8.1f ms\n%-52s %8.2fx (goal %s)\n' "$3" "$ma" "$4" "$mb" \
        "  ratio" "$(echo "$ma / $mb" | bc -l)" "$5"
}

cd "$work"
cat numbers.txt > /dev/null  # into the page cache
echo "input: $lines lines, $(stat -c %s numbers.txt) bytes; medians of $runs alternating runs"
compare file_program file_wc "rrn-validator < numbers.txt > /dev/null" "wc -l < numbers.txt" "<= 2.5x"
compare pipe_program pipe_wc "cat numbers.txt | rrn-validator > /dev/null" "cat numbers.txt | wc -l" "<= 1.3x"

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$program" < "$1" > /dev/null 2> /dev/null
    awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}
million=$(instructions million.txt)
empty=$(instructions empty.txt)
printf '%-52s %8.1f (goal <= 40; %s on 1,000,000 lines less %s on none)\n' \
    "instructions per line (callgrind)" "$(echo "($million - $empty) / 1000000" | bc -l)" "$million" "$empty"

peak() { /usr/bin/time -f %M bash -c "$1" 2>&1 > /dev/null | tail -n 1; }
printf '%-52s %8s KB (goal <= 4 MB)\n' "peak RSS, the 98 MB file" \
    "$(peak "'$program' < numbers.txt")"
printf '%-52s %8s KB (goal <= 4 MB)\n' "peak RSS, one 256 MiB line of digits, piped" \
    "$(peak "head -c 268435456 /dev/zero | tr '\\\\0' 7 | '$program'")"
printf '%-52s %8s KB (goal <= 4 MB)\n' "peak RSS, one 256 MiB line of blanks, piped" \
    "$(peak "head -c 268435456 /dev/zero | tr '\\\\0' ' ' | '$program'")"
