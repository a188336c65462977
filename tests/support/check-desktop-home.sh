#!/usr/bin/env bash
# The private display and its window manager (with-desktop.sh) leave the home of whoever runs them
# as it was: ctest lists a test program's tests through them with the runner's own environment,
# before the tests' own home is set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v Xvfb > /dev/null || ! command -v openbox > /dev/null; then
  echo "check-desktop-home: no Xvfb or openbox here"
  exit 77
fi
home=$(mktemp -d "${TMPDIR:-/tmp}/talvane-runner-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
  bash "$here/with-desktop.sh" true
left=$(find "$home" -mindepth 1)
if [ -n "$left" ]; then
  echo "check-desktop-home: the display or its window manager wrote in the runner's home:"
  echo "$left"
  exit 1
fi
