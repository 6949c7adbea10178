# Builds the save reader's fuzz target with clang (a separate small build in build/fuzz) and runs
# it from the seed files for a bounded time. Prints one line unless something goes wrong.
run_save_fuzzer() {
  local seconds="$1" out=build/fuzz
  if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, save reader not fuzzed"
    return 0
  fi
  mkdir -p "$out/corpus"
  if ! { cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
         cmake --build "$out"; } >"$out/build.log" 2>&1; then
    echo "fuzz: the save reader's fuzz target did not build:"
    tail -n 20 "$out/build.log"
    return 1
  fi
  if "$out/save_reader_fuzz" -max_total_time="$seconds" -artifact_prefix="$out/" \
       "$out/corpus" fuzz/seeds >"$out/fuzz.log" 2>&1; then
    local runs
    runs=$(grep -o 'Done [0-9]* runs' "$out/fuzz.log" | tail -n 1 | cut -d' ' -f2)
    echo "fuzz: save reader ran ${runs:-?} inputs in ${seconds} s without a fault"
  else
    echo "fuzz: the save reader failed (log: $out/fuzz.log, input saved in $out/):"
    tail -n 30 "$out/fuzz.log"
    return 1
  fi
}
