#!/usr/bin/env bash
# Builds one libFuzzer target in build-fuzz (clang, AddressSanitizer and UBSan) and runs it.
#   scripts/fuzz.sh TARGET SECONDS     e.g. scripts/fuzz.sh fuzz_save_file 120
# Targets are named fuzz_<area>_<what>; the seeds are fuzz/<area>/seeds, and what the run finds
# is kept in build-fuzz/corpus/TARGET for the next run. Needs clang-14 and libclang-rt-14-dev.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

for tool in clang-14 clang++-14; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "fuzz: $tool is missing (apt-get install clang-14 libclang-rt-14-dev)" >&2
    exit 1
  fi
done

if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DNS_SANITIZE=ON -DNS_BUILD_FUZZ=ON -DNS_BUILD_TESTS=OFF -DNS_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target "$target"

area=${target#fuzz_}
area=${area%%_*}
corpus="$build/corpus/$target"
mkdir -p "$corpus"
exe=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -n 1)
"$exe" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$root/fuzz/$area/seeds"
