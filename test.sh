#!/usr/bin/env bash
# Checks the layers, installs what is missing, builds the debug configuration (AddressSanitizer
# and UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/check-layers.sh
scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug "$@"
