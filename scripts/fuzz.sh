# ./check fuzz [SECONDS]: runs the fuzzers side by side. An input that finds a fault is left in build/fuzz/findings;
# once the fault is mended, keep it in tests/fuzz/cases.

seconds=${1:-600}
fuzzers=(level source legacy template host)
build fuzz ON "${fuzzers[@]/#/fuzz_}"

corpus=build/fuzz/corpus
mkdir -p build/fuzz/findings "${fuzzers[@]/#/$corpus/}"
cp build/fuzz/content/levels/* $corpus/level
cp tests/tools/*.json $corpus/legacy
cp tests/tools/*.txt $corpus/source
for source in content/levels/*.txt; do
    extras=${source%.txt}.json
    { cat "$source"; [ ! -e "$extras" ] || { echo "==="; cat "$extras"; }; } >"$corpus/source/$(basename "$source")"
done
find build/fuzz/content/templates/kit build/fuzz/content/templates/board/items -name '*.json' -exec cp -t $corpus/template {} + 2>/dev/null || true

declare -A running
for name in "${fuzzers[@]}"; do
    "build/fuzz/bin/fuzz_$name" -max_total_time="$seconds" -timeout=60 -max_len=16384 \
        -artifact_prefix="build/fuzz/findings/$name-" "$corpus/$name" "tests/fuzz/cases/$name" >"build/fuzz/$name.log" 2>&1 &
    running[$name]=$!
done

failed=0
for name in "${fuzzers[@]}"; do
    if wait "${running[$name]}"; then
        echo "fuzz $name: $(tail -n 1 "build/fuzz/$name.log")"
    else
        echo "fuzz $name: FAILED"
        tail -n 60 "build/fuzz/$name.log"
        failed=1
    fi
done
exit $failed
