#!/usr/bin/env bash
# The layer check on a small tree holding, for each rule, includes that cross it beside includes
# it allows: the check must fail and name exactly the crossing ones (expected.txt).
set -uo pipefail
here=$(dirname "$0")
fixture="$here/../fixtures/layers"
output=$("$here/../../scripts/check-layers.sh" "$fixture/tree")
status=$?
if [[ $status -ne 1 ]]; then
    echo "check-layers exited with $status, not 1"
    exit 1
fi
diff -u "$fixture/expected.txt" <(printf '%s\n' "$output")
