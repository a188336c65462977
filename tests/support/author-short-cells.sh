#!/usr/bin/env bash
# Authors, into DEST/VIDEO_TS, a small PAL disc whose one title is twelve cells of 1 s and 2 s
# (18 s), each a program stream encoded apart that flashes and beeps (1 kHz, AC-3) at its own whole
# seconds, which are the title's whole seconds too, as the "beeps" discs do (fixtures/sets/beeps.sh).
# A cell's sound runs 19 ms (1 s) or 11 ms (2 s) past its last picture and the next one's starts
# 5 ms before its first: at each join the cells' sounds overlap, and a reader that drops the frame
# that runs over leaves a hole of 8 or 16 ms. Made by a test for itself, in about a second.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

if [ $# -ne 1 ]; then echo "usage: $0 DEST" >&2; exit 2; fi
fixtures=$(cd "$(dirname "${BASH_SOURCE[0]}")/../fixtures" && pwd)
dest=$(realpath -m "$1")
# shellcheck source=../fixtures/dvd-authoring.sh
source "$fixtures/dvd-authoring.sh"
# shellcheck source=../fixtures/sets/beeps.sh
source "$fixtures/sets/beeps.sh"

work=$dest/work
# shellcheck disable=SC2034
beeps_word=Cell
lengths=(1 2 1 2 1 2 2 1 2 1 2 1)
cells=() vobs=""
for i in "${!lengths[@]}"; do
  cells+=("$((i + 1)):${lengths[i]}")
  vobs+="<vob file=\"$work/t$((i + 1)).mpg\"/>"
done
author_titles_with beeps_title pal "$work" "short-cells disc" "${cells[@]}"
beeps_xml pal "" "  <pgc>$vobs</pgc>" > "$work/dvd.xml"
author_disc_xml pal "$dest" "$work"
rm -rf "$work"
