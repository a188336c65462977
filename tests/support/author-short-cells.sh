#!/usr/bin/env bash
# Authors, into DEST/VIDEO_TS, a small PAL disc whose one title is twelve cells of 1 s and 2 s
# (18 s), each a program stream encoded apart that flashes and beeps (1 kHz, AC-3) at its own whole
# seconds, which are the title's whole seconds too, as the "beeps" discs do (fixtures/sets/beeps.sh).
# A cell's sound is whole AC-3 frames, the first 5 ms before its first picture. KIND says how the
# cells' sounds meet:
#   overlaps  (the default) each sound as long as its picture, so that its last frame runs 19 ms
#             (1 s) or 11 ms (2 s) past its last picture into the next cell's sound: a reader that
#             drops the frame that runs over leaves a hole of 8 or 16 ms
#   gaps      each sound 30 ms shorter than its picture: its last frame ends 8 ms (1 s) or 16 ms
#             (2 s) before the next cell's sound starts
#   long      each sound 100 ms longer than its picture (silent past it), as a disc authored from
#             segments whose sound runs on past their pictures: each cell's last unit then ends
#             with its sound, past its last picture, and the next cell starts its clock again
# With CHANNELS 6 the sound is 5.1 (2: stereo, the default); CODEC ac3 (the default: 192 kb/s
# stereo, 448 kb/s 5.1), dts or mp2 (MPEG audio layer II, stereo). Made by a test for itself, in
# a few seconds.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

usage="usage: $0 DEST [overlaps|gaps|long] [2|6] [ac3|dts|mp2]"
if [ $# -lt 1 ] || [ $# -gt 4 ]; then echo "$usage" >&2; exit 2; fi
fixtures=$(cd "$(dirname "${BASH_SOURCE[0]}")/../fixtures" && pwd)
dest=$(realpath -m "$1")
# shellcheck source=../fixtures/dvd-authoring.sh
source "$fixtures/dvd-authoring.sh"
# shellcheck source=../fixtures/sets/beeps.sh
source "$fixtures/sets/beeps.sh"

# shellcheck disable=SC2034  # read by beeps_title
case ${2:-overlaps} in
  overlaps) ;;
  gaps) beeps_sound_past=-0.03 ;;
  long) beeps_sound_past=0.1 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
# shellcheck disable=SC2034  # read by beeps_title
beeps_sound_codec=${4:-ac3}
case $beeps_sound_codec in
  ac3) audio="" ;;
  dts) audio=' format="dts"' ;;
  mp2) audio=' format="mp2"' ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
# shellcheck disable=SC2034
beeps_channels=${3:-2}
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
beeps_xml pal "$audio" "  <pgc>$vobs</pgc>" > "$work/dvd.xml"
author_disc_xml pal "$dest" "$work"
rm -rf "$work"
