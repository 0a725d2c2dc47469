#!/usr/bin/env bash
# The layers link only downward: engine <- ui <- app, and cli uses the engine
# alone. Fails when a file includes upward (or the engine includes Qt).
#   check_layers.sh SOURCE_ROOT
set -u
root=${1:?source root}

# Prints every upward include under ROOT; exit 1 when there is one.
upward_includes() {
  local tree=$1 found=0 hits
  check() {  # folder, pattern, reason
    [ -d "$tree/$1" ] || return 0
    hits=$(grep -rnE --include='*.h' --include='*.cpp' "$2" "$tree/$1" 2>/dev/null)
    if [ -n "$hits" ]; then
      printf '%s:\n%s\n' "$3" "$hits"
      found=1
    fi
  }
  check engine '^\s*#\s*include\s*[<"](Q[A-Za-z]*|qt[a-z]*/|Qt[A-Za-z]*/)' "the engine includes Qt"
  check engine '^\s*#\s*include\s*"(ui|app|cli)/' "the engine includes a layer above it"
  check cli '^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/)' "tavilor-calc includes Qt"
  check cli '^\s*#\s*include\s*"(ui|app)/' "tavilor-calc includes the desktop program"
  check ui '^\s*#\s*include\s*"(app|cli)/' "ui/ includes app/"
  return $found
}

# The check must see a planted upward include, or it proves nothing.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
mkdir -p "$fixture/ui/forms" "$fixture/engine/notation"
printf '#include "app/module_factory.h"\n' >"$fixture/ui/forms/form.cpp"
printf '#include <QString>\n' >"$fixture/engine/notation/text.h"
if out=$(upward_includes "$fixture"); then
  echo "FAIL: the layer check missed planted upward includes"
  exit 1
fi
for what in "ui/ includes app/" "the engine includes Qt"; do
  grep -q "$what" <<<"$out" || { echo "FAIL: the layer check missed: $what"; exit 1; }
done

if ! upward_includes "$root"; then
  echo "FAIL: upward includes found"
  exit 1
fi
echo "layers: engine <- ui <- app, cli on the engine only"
