#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine to a finished test run: packages, build, every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVANE_BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
# The test media need only the engines, not the build: authored beside the compiler, they are ready
# when the tests start (ctest's make_fixtures then finds them made; should this fail, it authors
# them again and says why).
mkdir -p "$build"
bash "$root/tests/fixtures/make-fixtures.sh" "$build/fixtures" > "$build/make-fixtures.log" 2>&1 &
fixtures=$!
# The light "Check" build unless TALVANE_BUILD_TYPE asks for another. clang compiles it: the test
# programs, half of the build, in well under half of gcc's time with their precompiled headers
# (docs/testing.md). A build folder keeps the compiler it was first made with; CC and CXX choose
# another for a new one.
export CC=${CC:-clang-14} CXX=${CXX:-clang++-14}
bash "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE="${TALVANE_BUILD_TYPE:-Check}" -DTALVANE_BUILD_TESTS=ON
wait "$fixtures" || echo "test.sh: authoring the test media beside the build failed (make_fixtures tries again)"
cd "$build"
# ctest starts the tests it knows to be long first; on a fresh build it knows none, and a long
# conversion left to the end keeps the run waiting on it alone. The times of a full run seed it.
costs="$build/Testing/Temporary/CTestCostData.txt"
if [ ! -s "$costs" ] && [ -f "$root/tests/ctest-costs.txt" ]; then
  mkdir -p "$(dirname "$costs")"
  cp "$root/tests/ctest-costs.txt" "$costs"
fi
# Most tests wait on an engine, a timer or a child process: twice as many tests as cores keeps the
# cores busy.
ctest --output-on-failure -j "$((${TALVANE_JOBS:-$(nproc)} * 2))" "$@"
