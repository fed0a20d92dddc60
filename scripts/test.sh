#!/usr/bin/env bash
# Sets up a fresh Debian machine and runs every test: the native build with its unit and
# end-to-end tests, the Win32 cross-builds, and the sanitize build (clang, AddressSanitizer
# and UBSan) with its unit and end-to-end tests, the fuzzers' corpora and a short run of
# each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/bootstrap.sh

# Formatting is part of the build's rules: any file clang-format would change fails.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

cmake --preset native >/dev/null
cmake --build --preset native

cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64
cmake --preset mingw32 >/dev/null
cmake --build --preset mingw32

ctest --test-dir build/native --output-on-failure -j"$(nproc)"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)"
# A minute of each fuzzer on top of the corpus replays; fuzz/run.sh runs them longer.
fuzz/run.sh "${SKINKIT_FUZZ_SECONDS:-60}"
