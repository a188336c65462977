#!/usr/bin/env bash
# Benchmark media: an NTSC DVD with one 60 s title (chapters every 15 s) whose two sound tracks are
# AC-3, which HandBrakeCLI copies from a disc, as <out>/dvd/ntsc-long/VIDEO_TS: the Matroska
# backup of such a title, straight by its records, reads the disc itself.
set -euo pipefail

if [ $# -ne 1 ]; then echo "usage: $0 <outdir>" >&2; exit 2; fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$(realpath -m "$1")
# shellcheck source=../../tests/fixtures/dvd-authoring.sh
source "$here/../../tests/fixtures/dvd-authoring.sh"

if [ -d "$out/dvd/ntsc-long/VIDEO_TS" ]; then exit 0; fi
mkdir -p "$out/dvd"
tmp=$(mktemp -d "$out/dvd/.ntsc-long.tmp.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
author_dvd ntsc "$tmp/ntsc-long" "" "" "$tmp/work" 60:0,15,30,45
rm -rf "$tmp/work" "$out/dvd/ntsc-long"
mv "$tmp/ntsc-long" "$out/dvd/ntsc-long"
echo "make-ntsc-title: $out/dvd/ntsc-long"
