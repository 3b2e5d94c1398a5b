# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the root of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs what is missing of scripts/packages.txt. Another system is told what it needs until it
# has been built on.
install_packages() {
    local needed installed missing
    needed=$(grep '^[a-z]' scripts/packages.txt | sort)
    if ! is_debian_12; then
        if [[ ! -f build/build.ninja ]]; then
            echo "This is not Debian 12. Install your system's equivalents of these packages:"
            fmt <<<"$needed"
        fi >&2
        return
    fi
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort)
    mapfile -t missing < <(comm -23 <(echo "$needed") <(echo "$installed"))
    if ((${#missing[@]} > 0)); then
        echo "Installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -qq --yes --no-install-recommends "${missing[@]}"
    fi
}

# Builds the given targets into build/.
build() {
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build --preset default --target "$@"
}
