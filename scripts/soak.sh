# ./check soak [short | LEVEL...]: the bot's table of the levels, and then the long runs of tests/soak.

level_table() {
    # Sorted at the end, since the levels finish in any order.
    printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -n 1 build/release/bin/tessel-playtest --seeds "$seeds" | sort -s -k 2,2n
}

# side_by_side PRESET TESTS SHARDS: runs that many copies of those tests, each on its share of the work.
side_by_side() {
    local preset=$1 tests=$2 shards=$3 shard running=() status=0
    for ((shard = 0; shard < shards; ++shard)); do
        GTEST_SHARD_INDEX=$shard GTEST_TOTAL_SHARDS=$shards "build/$preset/bin/soak_tests" --gtest_filter="$tests" --gtest_brief=1 \
            >"build/$preset/soak-$shard.log" 2>&1 &
        running+=($!)
    done
    for shard in "${!running[@]}"; do
        if wait "${running[$shard]}"; then
            grep -E '^soak|PASSED.* [1-9]' "build/$preset/soak-$shard.log" || true
        else
            tail -n 60 "build/$preset/soak-$shard.log"
            echo "To repeat one test: build/$preset/bin/soak_tests --gtest_filter=NAME"
            status=1
        fi
    done
    return $status
}

mapfile -t levels < <(basename -s .txt content/levels/*.txt | sed 's/^0*//')
seeds=40
case ${1:-} in
"") ;;
short)
    mapfile -t levels < <(printf '%s\n' "${levels[@]}" | sed -n '1~11p')
    export SOAK_LEVELS=12 SOAK_KILLS=24 SOAK_INPUTS=16000
    ;;
*)
    levels=("$@")
    build release ON tessel-playtest
    level_table
    exit
    ;;
esac

build release ON tessel-playtest soak_tests
build sanitize ON soak_tests
failed=0
level_table || failed=1
side_by_side release 'Campaign.*:BadSave.*' 1 || failed=1
side_by_side release 'Kills.*' "$jobs" || failed=1
side_by_side sanitize 'Monkey.*' "$jobs" || failed=1
exit $failed
