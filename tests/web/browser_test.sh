#!/usr/bin/env bash
# The browser playthrough on a built page folder (scripts/web --build makes build/web).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
page=${1:?usage: browser_test.sh PAGE_FOLDER}
for need in "$page/game.js" "$page/game.wasm" "$page/game.data" "$here/node_modules/puppeteer-core" "${CHROMIUM:-/usr/bin/chromium}"; do
  if [ ! -e "$need" ]; then
    echo "skipped: $need is missing (scripts/test builds the page and installs the browser and the test's packages)"
    exit 77
  fi
done
exec node "$here/run.js" "$page"
