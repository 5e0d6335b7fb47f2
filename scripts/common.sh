# Shared by the scripts beside this file. Sourcing it moves to the project's root.

set -euo pipefail
CALLER_DIR=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$PWD

# is_installed PACKAGE[:ARCHITECTURE]: without a processor named, the machine's own or one for all.
is_installed() {
    local name=${1%%:*} architecture=${1#*:}
    [[ $1 == *:* ]] || architecture="$(dpkg --print-architecture)|all"
    dpkg-query -W -f '${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null | grep -Eqx "($architecture) installed"
}

# install_packages [LIST]: installs whatever the list (scripts/packages.txt) names and this machine lacks.
install_packages() {
    local list=${1:-scripts/packages.txt} package architecture missing=() sudo=()
    for package in $(grep -v '^#' "$list"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Missing packages: ${missing[*]}. Install them as root, or install sudo." >&2
            exit 1
        }
        sudo=(sudo)
    fi
    # A package named with its processor, libssl-dev:arm64, is the library for building on ARM.
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*:\(.*\)/\1/p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}
