# Builds the browser version into build/web: the native glyph baker (release preset) bakes the
# glyphs the texts use from the desktop's font, then emscripten builds the engine, the game and
# the page with its data file. Debian's emscripten finds its JavaScript tools (acorn) only
# through NODE_PATH.
build_web() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:+--parallel "$CMAKE_BUILD_PARALLEL_LEVEL"}
  cmake --preset release >/dev/null
  cmake --build --preset release --target glyphs $jobs
  mkdir -p build/web
  build/release/apps/glyphs/glyphs --font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --size 48 \
    --out build/web/glyphs.bin content game apps/play
  emcmake cmake -S apps/web -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLYPH_FILE="$PWD/build/web/glyphs.bin" >/dev/null
  cmake --build build/web $jobs
}
