#!/usr/bin/env bash
# Saves a PNG of the front page, of every module of Tavilor and of the
# equation editor into a folder,
# running the program under a virtual X server.
#   tools/screenshots.sh PATH/TO/tavilor OUTPUT_FOLDER [WIDTHxHEIGHT...]
# Without sizes the window has its default size and the shots go into
# OUTPUT_FOLDER; each size given (800x600, 1600x1000) gets a subfolder of
# that name with the window at that size.
set -euo pipefail

usage="usage: tools/screenshots.sh PATH/TO/tavilor OUTPUT_FOLDER [WIDTHxHEIGHT...]"
program=${1:?$usage}
out=${2:?$usage}
shift 2
for size in "$@"; do
  [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "screenshots: '$size' is no WIDTHxHEIGHT" >&2; exit 2; }
done
[ -x "$program" ] || { echo "screenshots: $program is not a program" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
program=$(realpath "$program")
out=$(realpath "$out")

# One X server, large enough for the largest window, for all the shots; each
# shot is a fresh start of the program.
xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
  set -euo pipefail
  program=$1 out=$2
  shift 2
  # One pass: FOLDER, then the --size option (none for the default size).
  shoot() {
    local folder=$1
    shift
    mkdir -p "$folder"
    "$program" --list-modules | while IFS= read -r name; do
      if [ "$name" = FronView ]; then file=front_page.png; else
        file=$(printf "%s" "$name" | tr "[:upper:]" "[:lower:]" | tr " /\\\\" "___").png
      fi
      "$program" --screenshot "$folder/$file" --module "$name" "$@" 2>/dev/null
      echo "$folder/$file"
    done
    "$program" --equation-editor --screenshot "$folder/equation_editor.png" "$@" 2>/dev/null
    echo "$folder/equation_editor.png"
  }
  if [ $# -eq 0 ]; then shoot "$out"; fi
  for size in "$@"; do shoot "$out/$size" --size "$size"; done
' screenshots "$program" "$out" "$@"
