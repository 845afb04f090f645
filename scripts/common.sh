# What ./play and ./check share. Run from the top of the checkout.

jobs=${JOBS:-$(nproc)}

# install_packages play|check: installs what is missing of packages.txt.
install_packages() {
    local last='$' wanted installed missing
    [ "$1" = play ] && last='/^# Checks/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep -vE '^(#|$)' | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so packages.txt is yours to install." >&2
        return
    fi
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -z "$missing" ] && return

    local sudo=
    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing${sudo:+ with sudo}: $missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET TESTS [target...]: TESTS is ON where the test libraries are wanted.
build() {
    local preset=$1 tests=$2 options=()
    shift 2
    local cache=build/$preset/CMakeCache.txt
    if [ ! -e "build/$preset/build.ninja" ] || { [ "$tests" = ON ] && ! grep -q '^TESSEL_TESTS:BOOL=ON' "$cache"; }; then
        options+=("-DTESSEL_TESTS=$tests")
        [ -z "${CI:-}" ] || options+=(-DTESSEL_WERROR=ON)
        cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
    fi
    cmake --build "build/$preset" --parallel "$jobs" ${1:+--target "$@"}
}

# on_virtual_display COMMAND...: with a display of its own, and no sound. The display doesn't reset when its last
# client leaves, as a desktop never does: a reset closes the connections being made at that moment, so a window or
# dialog opened just as a short-lived client (a script reading the windows) leaves would fail to show.
on_virtual_display() {
    SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args='-screen 0 1280x1080x24 -noreset' "$@"
}
