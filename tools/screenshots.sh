#!/usr/bin/env bash
# Saves a PNG of the front page and of every module of Tavilor into a folder,
# running the program under a virtual X server.
#   tools/screenshots.sh PATH/TO/tavilor OUTPUT_FOLDER
set -euo pipefail

program=${1:?usage: tools/screenshots.sh PATH/TO/tavilor OUTPUT_FOLDER}
out=${2:?usage: tools/screenshots.sh PATH/TO/tavilor OUTPUT_FOLDER}
[ -x "$program" ] || { echo "screenshots: $program is not a program" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (package xvfb)" >&2; exit 1; }
mkdir -p "$out"
program=$(realpath "$program")
out=$(realpath "$out")

# One X server for all the shots; each shot is a fresh start of the program.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program=$1 out=$2
  "$program" --list-modules | while IFS= read -r name; do
    if [ "$name" = FronView ]; then file=front_page.png; else
      file=$(printf "%s" "$name" | tr "[:upper:]" "[:lower:]" | tr " /\\\\" "___").png
    fi
    "$program" --screenshot "$out/$file" --module "$name" 2>/dev/null
    echo "$out/$file"
  done
' screenshots "$program" "$out"
