#!/usr/bin/env bash
# Benchmarks Quillbee against its own empty start-up and against cat, and
# prints a table of the figures beside their targets:
#   - start-up and leave with a full 10000-word list: at most 1.5x an empty list
#   - the list view of 10000 words: within 2x of cat of the same file
#   - adding 10000 words from a pipe (no target; each word is its own locked,
#     synced write, so this is mostly the disk's sync time)
#   - peak memory with the full list: under 2x (empty start-up + file size)
#   - peak memory with a 200 GiB sparse list and with a 200 MiB typed answer:
#     under 64 MiB each
#   - `today`, `stats` and the start of `review` over 10000 words and a
#     100,000-line word.history: within 3x of cat of the two files (word.cache,
#     made by the first run, holds the replayed history); and without
#     word.cache, each run replaying all and writing it (no target)
#   - peak memory of `stats`: the same with a 100,000-line history as with a
#     10,000-line one (the history is streamed; only the words take memory)
#   - importing 10000 new words from a CSV file: at most 3x importing 100 (one
#     locked, checked, synced batch either way)
#   - `remove` of 5000 words from a 10000-word list: at most 3x removing one
#     (the list is gone through once, not once a word)
#   - `lookup abandon` in the dictionary: at most 1.5x `--version`, peak memory
#     at most 8 MiB (the file is searched in place)
#   - `import --book cet6` (about 5,400 words from the dictionary): at most 3x
#     importing 100 words from a CSV file
#   - peak memory of import with a 2 GiB file, a file of one 50 MB line and
#     64 MiB of random bytes: under 64 MiB each
#   - a file crafted to be slow costs at most 3x a plain file of the same size:
#     import of rows full of '<b "', "&" and "[sound:" that never close, and
#     stats over 10000 words whose hashes under a fixed, unkeyed FNV-1a would
#     all fall in one slot, and the start of review with a word.notes of
#     16384 words that the C++ library's own std::hash maps to one value,
#     and an import into a full list of such words
# Run on demand: bash tools/benchmark.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]})); then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF >/dev/null
cmake --build build/bench >/dev/null
bin=$root/build/bench/quillbee

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/full" "$work/empty" "$work/add" "$work/sparse" "$work/answer" "$work/review" \
  "$work/short" "$work/import" "$work/plain" "$work/crafted" "$work/notes-plain" \
  "$work/notes-crafted"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
records = "".join(f"\nword{i} 词语{i}" for i in range(1, 10001))
open(f"{work}/full/word.list", "w", encoding="utf-8").write("0.0.1" + records)
open(f"{work}/empty/word.list", "w").write("0.0.1\n")
open(f"{work}/leave.in", "w").write("5\n")
open(f"{work}/list.in", "w").write("3\n0\n5\n")
adds = "".join(f"新词{i} new{i}\n" for i in range(1, 10001))
open(f"{work}/add.in", "w", encoding="utf-8").write("4\n" + adds + "0\n5\n")
open(f"{work}/answer/word.list", "w", encoding="utf-8").write("0.0.1\napple 苹果")
with open(f"{work}/answer.in", "wb") as typed:
    typed.write(b"2\n")
    for _ in range(200):
        typed.write(b"x" * (1 << 20))
    typed.write(b"\n0\n5\n")

# A year of answers: 100,000 lines over the 10000 words, both directions.
import datetime, random
random.seed(1)
open(f"{work}/review/word.list", "w", encoding="utf-8").write("0.0.1" + records)
open(f"{work}/short/word.list", "w", encoding="utf-8").write("0.0.1" + records)
time = datetime.datetime(2025, 1, 1, tzinfo=datetime.timezone.utc)
lines = []
for _ in range(100000):
    time += datetime.timedelta(seconds=random.randint(0, 300))
    i = random.randint(1, 10000)
    direction = "ce" if random.random() < 0.7 else "ec"
    lines.append(f"{time:%Y-%m-%dT%H:%M:%SZ}\tword{i}\t词语{i}\t{direction}\t{random.choice('1233334')}\n")
open(f"{work}/review/word.history", "w", encoding="utf-8").write("".join(lines))
open(f"{work}/short/word.history", "w", encoding="utf-8").write("".join(lines[:10000]))
open(f"{work}/stop.in", "w").write("0\n")

import os
for count in (100, 10000):
    open(f"{work}/import/{count}.csv", "w", encoding="utf-8").write(
        "".join(f"new{i},新词{i}\n" for i in range(count)))
with open(f"{work}/import/line.txt", "wb") as line:
    line.write(b"apple " + "苹果".encode() * (50 * 1000 * 1000 // 6) + b"\n")
with open(f"{work}/import/random.bin", "wb") as noise:
    for _ in range(64):
        noise.write(os.urandom(1 << 20))

# Rows of HTML whose meanings then open many a tag (its quote never closed),
# reference and sound that never close, beside rows of plain meanings of the
# same size.
def rows(name, meaning):
    return "".join(f"{name}{i},释义{meaning}\n" for i in range(8)).encode()
hostile = rows("hostile", "<i>释义</i>" + '<b "' * 30000 + "&" * 60000 + "[sound:" * 10000)
open(f"{work}/import/crafted.csv", "wb").write(hostile)
plain = rows("plainly", "释义" * 70000)
open(f"{work}/import/plain.csv", "wb").write(plain[:len(hostile) - 1] + b"\n")

# 10000 seven-letter words whose FNV-1a hashes share their low 16 bits, so a
# table keyed by that hash would put them all in one slot; beside 10000 random
# words of the same length. Both with one meaning and 100,000 answers.
letters = b"abcdefghijklmnopqrstuvwxyz"
prime, inverse = 0x1b3, pow(0x1b3, -1, 1 << 16)
step = lambda state, byte: ((state ^ byte) * prime) & 0xffff
start = 14695981039346656037 & 0xffff
target = start
for byte in b"collide":
    target = step(target, byte)
reaching = [None] * 7 + [{target}]
for at in range(6, -1, -1):
    reaching[at] = {((state * inverse) & 0xffff) ^ byte for state in reaching[at + 1]
                    for byte in letters}
colliding = []
def extend(word, state):
    if len(colliding) == 10000:
        return
    if len(word) == 7:
        colliding.append(word.decode())
        return
    for byte in letters:
        following = step(state, byte)
        if following in reaching[len(word) + 1]:
            extend(word + bytes([byte]), following)
extend(b"", start)
chosen = set()
while len(chosen) < 10000:
    chosen.add("".join(random.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(7)))
for name, words in (("crafted", colliding), ("plain", sorted(chosen))):
    open(f"{work}/{name}/word.list", "w", encoding="utf-8").write(
        "0.0.1" + "".join(f"\n{word} 词" for word in words))
    moment = datetime.datetime(2025, 1, 1, tzinfo=datetime.timezone.utc)
    answers = []
    for _ in range(100000):
        moment += datetime.timedelta(seconds=random.randint(0, 300))
        answers.append(f"{moment:%Y-%m-%dT%H:%M:%SZ}\t{random.choice(words)}\t词\tce\t3\n")
    open(f"{work}/{name}/word.history", "w", encoding="utf-8").write("".join(answers))

# 16384 notes whose English all hash alike under libstdc++'s std::hash (64-bit
# MurmurHash2, whatever its seed): its 8-byte step f is invertible and a
# difference in the top bit alone passes the multiplication unchanged, so two
# blocks k1 k2 and f^-1(f(k1)^2^63) f^-1(f(k2)^2^63) leave the same state;
# 14 such choices one after another. Beside notes of random words as long.
mul, mask = 0xc6a4a7935bd1e995, (1 << 64) - 1
unmul = pow(mul, -1, 1 << 64)
mix = lambda k: ((((k * mul) & mask) ^ (((k * mul) & mask) >> 47)) * mul) & mask
unmix = lambda y: (((y * unmul) & mask) ^ (((y * unmul) & mask) >> 47)) * unmul & mask
usable = bytes(c for c in range(0x21, 0x100) if not 0x41 <= c <= 0x5a and c != 0x23)
def block_pair():
    while True:
        k = int.from_bytes(bytes(random.choice(usable) for _ in range(8)), "little")
        twin = unmix(mix(k) ^ (1 << 63)).to_bytes(8, "little")
        if all(c in usable for c in twin):
            return k.to_bytes(8, "little"), twin
keys = [b""]
for _ in range(14):
    (a1, b1), (a2, b2) = block_pair(), block_pair()
    keys = [key + a1 + a2 for key in keys] + [key + b1 + b2 for key in keys]
randoms = [bytes(random.choice(usable) for _ in range(len(keys[0]))) for _ in keys]
for name, words in (("notes-crafted", keys), ("notes-plain", randoms)):
    open(f"{work}/{name}/word.list", "w", encoding="utf-8").write("0.0.1\napple 苹果")
    open(f"{work}/{name}/word.notes", "wb").write(b"".join(w + b"\t[note]\n" for w in words))
    # A full list of such words, for an import of one word into it.
    open(f"{work}/{name}/full.list", "wb").write(
        b"0.0.1" + b"".join(b"\n" + w + " 词".encode() for w in words[:10000]))
open(f"{work}/pear.csv", "w", encoding="utf-8").write("pear,梨\n")
PY
truncate -s 200G "$work/sparse/word.list"
# Holes read as zeros: 2 GiB of one endless row.
truncate -s 2G "$work/import/huge.csv"

# Each command execs the program, so the shell that hyperfine starts costs every
# command the same and is subtracted.
run() { hyperfine --warmup 5 --min-runs 30 --style none --export-json "$work/$1.json" "${@:2}" >/dev/null; }
run startup "cd $work/full && exec $bin < $work/leave.in" "cd $work/empty && exec $bin < $work/leave.in"
run list "cd $work/full && exec $bin < $work/list.in" "exec cat $work/full/word.list"
export QUILLBEE_NOW=2026-01-01T00:00:00Z
run review "cd $work/review && exec $bin stats" "cd $work/review && exec $bin review < $work/stop.in" \
  "cd $work/review && exec cat word.list word.history" "cd $work/review && exec $bin today"
hyperfine --warmup 3 --min-runs 20 --style none --export-json "$work/cold.json" \
  --prepare "rm -f $work/review/word.cache" "cd $work/review && exec $bin today" \
  "cd $work/review && exec $bin stats" "cd $work/review && exec $bin review < $work/stop.in" \
  >/dev/null
for count in 100 10000; do
  hyperfine --warmup 3 --min-runs 20 --style none --export-json "$work/import$count.json" \
    --prepare "cp $work/empty/word.list $work/import/word.list" \
    "cd $work/import && exec $bin import $count.csv" >/dev/null
done
for file in plain crafted; do
  hyperfine --warmup 1 --min-runs 10 -i --style none --export-json "$work/import-$file.json" \
    --prepare "cp $work/empty/word.list $work/import/word.list" \
    "cd $work/import && exec $bin import $file.csv" >/dev/null
done
run hostile "cd $work/plain && exec $bin stats" "cd $work/crafted && exec $bin stats"
run notes "cd $work/notes-plain && exec $bin review < $work/stop.in" \
  "cd $work/notes-crafted && exec $bin review < $work/stop.in"
# The list is full, so the import refuses its one row and exits with 1.
for file in plain crafted; do
  hyperfine --warmup 1 --min-runs 10 -i --style none --export-json "$work/full-$file.json" \
    --prepare "cp $work/notes-$file/full.list $work/notes-$file/word.list" \
    "cd $work/notes-$file && exec $bin import $work/pear.csv" >/dev/null
done
mkdir "$work/remove"
for count in 1 5000; do
  hyperfine --warmup 3 --min-runs 10 --style none --export-json "$work/remove$count.json" \
    --prepare "cp $work/full/word.list $work/remove/word.list" \
    "cd $work/remove && exec $bin remove $(seq -f 'word%g' 1 2 $((count * 2)) | tr '\n' ' ')" \
    >/dev/null
done
run lookup "cd $work/empty && exec $bin lookup abandon" "cd $work/empty && exec $bin --version"
hyperfine --warmup 3 --min-runs 20 --style none --export-json "$work/book.json" \
  --prepare "cp $work/empty/word.list $work/import/word.list" \
  "cd $work/import && exec $bin import --book cet6" >/dev/null
hyperfine --warmup 1 --runs 3 --style none --export-json "$work/add.json" \
  --prepare "cp $work/empty/word.list $work/add/word.list" "cd $work/add && exec $bin < $work/add.in" \
  >/dev/null

peak_kb() { (cd "$work/$1" && /usr/bin/time -v "$bin" <"$work/${2:-leave.in}" 2>&1 >/dev/null) |
  awk -F': ' '/Maximum resident set size/ {print $2}'; }
full_kb=$(peak_kb full)
empty_kb=$(peak_kb empty)
sparse_kb=$(peak_kb sparse)
answer_kb=$(peak_kb answer answer.in)
file_kb=$(($(stat -c %s "$work/full/word.list") / 1024))
stats_kb() { (cd "$work/$1" && /usr/bin/time -v "$bin" stats 2>&1 >/dev/null) |
  awk -F': ' '/Maximum resident set size/ {print $2}'; }
long_kb=$(stats_kb review)
short_kb=$(stats_kb short)
# These files are refused in part, so the import's exit status is 1.
import_kb() { (cd "$work/import" && cp "$work/empty/word.list" . &&
  { /usr/bin/time -v "$bin" import "$1" 2>&1 >/dev/null || true; }) |
  awk -F': ' '/Maximum resident set size/ {print $2}'; }
huge_kb=$(import_kb huge.csv)
line_kb=$(import_kb line.txt)
random_kb=$(import_kb random.bin)
lookup_kb=$( (cd "$work/empty" && /usr/bin/time -v "$bin" lookup abandon 2>&1 >/dev/null) |
  awk -F': ' '/Maximum resident set size/ {print $2}')

python3 - "$work" "$full_kb" "$empty_kb" "$file_kb" "$sparse_kb" "$answer_kb" "$long_kb" \
  "$short_kb" "$huge_kb" "$line_kb" "$random_kb" "$lookup_kb" <<'PY'
import json, sys
(work, full_kb, empty_kb, file_kb, sparse_kb, answer_kb, long_kb, short_kb, huge_kb, line_kb,
 random_kb, lookup_kb) = (sys.argv[1], *map(int, sys.argv[2:]))
def means(name):
    return [r["mean"] * 1000 for r in json.load(open(f"{work}/{name}.json"))["results"]]
full, empty = means("startup")
listing, cat = means("list")
(adding,) = means("add")
(import100,) = means("import100")
(import10000,) = means("import10000")
stats, review, cat2, today = means("review")
cold_today, cold_stats, cold_review = means("cold")
(import_plain,) = means("import-plain")
(import_crafted,) = means("import-crafted")
stats_plain, stats_crafted = means("hostile")
notes_plain, notes_crafted = means("notes")
(full_plain,) = means("full-plain")
(full_crafted,) = means("full-crafted")
lookup, version = means("lookup")
(remove1,) = means("remove1")
(remove5000,) = means("remove5000")
(book,) = means("book")
rows = [
    ("start-up and leave, 10000 words vs empty list", f"{full:.2f} ms vs {empty:.2f} ms",
     f"{full / empty:.2f}x", "<= 1.5x", full <= 1.5 * empty),
    ("list view of 10000 words vs cat", f"{listing:.2f} ms vs {cat:.2f} ms",
     f"{listing / cat:.2f}x", "<= 2x", listing <= 2 * cat),
    ("adding 10000 words from a pipe, each synced", f"{adding:.0f} ms",
     f"{adding / 10:.0f} us/word", "-", True),
    ("peak memory, 10000 words vs empty + file", f"{full_kb} KiB vs {empty_kb} + {file_kb} KiB",
     f"{full_kb / (empty_kb + file_kb):.2f}x", "< 2x", full_kb < 2 * (empty_kb + file_kb)),
    ("peak memory, 200 GiB sparse word.list", f"{sparse_kb} KiB", "-", "< 64 MiB",
     sparse_kb < 64 * 1024),
    ("peak memory, 200 MiB typed answer", f"{answer_kb} KiB", "-", "< 64 MiB",
     answer_kb < 64 * 1024),
    ("today, 10000 words and 100,000 answers vs cat", f"{today:.2f} ms vs {cat2:.2f} ms",
     f"{today / cat2:.2f}x", "<= 3x", today <= 3 * cat2),
    ("stats, 10000 words and 100,000 answers vs cat", f"{stats:.2f} ms vs {cat2:.2f} ms",
     f"{stats / cat2:.2f}x", "<= 3x", stats <= 3 * cat2),
    ("review start, 10000 words and 100,000 answers vs cat", f"{review:.2f} ms vs {cat2:.2f} ms",
     f"{review / cat2:.2f}x", "<= 3x", review <= 3 * cat2),
    ("without word.cache: today, stats, review start vs cat",
     f"{cold_today:.2f} / {cold_stats:.2f} / {cold_review:.2f} ms vs {cat2:.2f} ms",
     f"{cold_today / cat2:.2f}x / {cold_stats / cat2:.2f}x / {cold_review / cat2:.2f}x", "-", True),
    ("peak memory of stats, 100,000 vs 10,000 answers", f"{long_kb} KiB vs {short_kb} KiB",
     f"{long_kb / short_kb:.2f}x", "<= 1.1x", long_kb <= 1.1 * short_kb),
    ("import of 10000 new words vs 100, one synced batch", f"{import10000:.2f} ms vs {import100:.2f} ms",
     f"{import10000 / import100:.2f}x", "<= 3x", import10000 <= 3 * import100),
    ("peak memory of import: 2 GiB file, one 50 MB line, 64 MiB random bytes",
     f"{huge_kb} / {line_kb} / {random_kb} KiB", "-", "< 64 MiB",
     max(huge_kb, line_kb, random_kb) < 64 * 1024),
    ("import of a crafted file vs a plain one of its size",
     f"{import_crafted:.2f} ms vs {import_plain:.2f} ms", f"{import_crafted / import_plain:.2f}x",
     "<= 3x", import_crafted <= 3 * import_plain),
    ("stats over crafted words vs plain ones, 100,000 answers",
     f"{stats_crafted:.2f} ms vs {stats_plain:.2f} ms", f"{stats_crafted / stats_plain:.2f}x",
     "<= 3x", stats_crafted <= 3 * stats_plain),
    ("review start, word.notes of colliding words vs random ones",
     f"{notes_crafted:.2f} ms vs {notes_plain:.2f} ms", f"{notes_crafted / notes_plain:.2f}x",
     "<= 3x", notes_crafted <= 3 * notes_plain),
    ("import into a list of 10000 colliding words vs random ones",
     f"{full_crafted:.2f} ms vs {full_plain:.2f} ms", f"{full_crafted / full_plain:.2f}x",
     "<= 3x", full_crafted <= 3 * full_plain),
    ("remove of 5000 words vs of 1, from 10000", f"{remove5000:.2f} ms vs {remove1:.2f} ms",
     f"{remove5000 / remove1:.2f}x", "<= 3x", remove5000 <= 3 * remove1),
    ("lookup abandon vs --version", f"{lookup:.2f} ms vs {version:.2f} ms",
     f"{lookup / version:.2f}x", "<= 1.5x", lookup <= 1.5 * version),
    ("peak memory of lookup abandon", f"{lookup_kb} KiB", "-", "<= 8 MiB", lookup_kb <= 8 * 1024),
    ("import --book cet6 vs import of 100 words", f"{book:.2f} ms vs {import100:.2f} ms",
     f"{book / import100:.2f}x", "<= 3x", book <= 3 * import100),
]
print("| measure | figures | ratio | target | met |")
print("|---|---|---|---|---|")
for name, figures, ratio, target, met in rows:
    print(f"| {name} | {figures} | {ratio} | {target} | {'yes' if met else 'NO'} |")
PY
