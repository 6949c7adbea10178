# Builds the readers' fuzz targets with clang (a separate small build in build/fuzz) and runs one
# from its seed files for a bounded time. Prints one line unless something goes wrong.
#   run_fuzzer TARGET SEED_FOLDER SECONDS     e.g. run_fuzzer save_reader_fuzz fuzz/seeds 30
run_fuzzer() {
  local target="$1" seeds="$2" seconds="$3" out=build/fuzz
  local name="${target%_fuzz}"
  name="${name//_/ }"
  if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, $name not fuzzed"
    return 0
  fi
  mkdir -p "$out/$target-corpus"
  if ! { cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
         cmake --build "$out" --target "$target"; } >"$out/build.log" 2>&1; then
    echo "fuzz: the $name's fuzz target did not build:"
    tail -n 20 "$out/build.log"
    return 1
  fi
  if "$out/$target" -max_total_time="$seconds" -artifact_prefix="$out/$target-" \
       "$out/$target-corpus" "$seeds" >"$out/$target.log" 2>&1; then
    local runs
    runs=$(grep -o 'Done [0-9]* runs' "$out/$target.log" | tail -n 1 | cut -d' ' -f2)
    echo "fuzz: $name ran ${runs:-?} inputs in ${seconds} s without a fault"
  else
    echo "fuzz: the $name failed (log: $out/$target.log, input saved as $out/$target-*):"
    tail -n 30 "$out/$target.log"
    return 1
  fi
}
