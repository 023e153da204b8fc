# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Sourcing it sets `root` to the project's folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed: packages.txt lists what the build needs." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}" >&2
    elif command -v sudo >/dev/null; then
        echo "Installing with sudo, which may ask for your password: ${missing[*]}" >&2
        as_root=(sudo)
        if ! sudo true; then
            echo "sudo refused, so nothing is installed. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
    else
        echo "Packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
    "${as_root[@]}" apt-get update -qq
    # apt names every package it unpacks, so its lines are shown only when it fails.
    local output
    if ! output=$("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1); then
        echo "$output" >&2
        echo "Installing the packages failed: apt's lines above say why." >&2
        return 1
    fi
}

# One job for each core, unless memory is short: a compiler can take most of a gigabyte.
count_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET TARGET. Once the target's program is there, a rebuild shows only what the compiler says, so that
# nothing stands before the program's own words.
build() (
    cd "$root" || exit
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    local command=(cmake --build --preset "$1" --target "$2" --parallel "$(count_jobs)")
    if [[ -x build/$1/$2 ]]; then
        "${command[@]}" -- --quiet | sed -u '/^ninja: no work to do\.$/d'
    else
        "${command[@]}"
    fi
)

# run_tests PRESET [CTEST_OPTION...]
run_tests() (
    cd "$root" || exit
    ctest --preset "$1" --parallel "$(count_jobs)" --no-tests=error "${@:2}"
)
