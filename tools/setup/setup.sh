# What ./play, ./test and .ci/run share. They source it from the top of the repository.

# Installs whichever packages of the named lists are missing.
install_packages() {
    local list package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see tools/setup/*.packages for what the build needs." >&2
        return
    fi
    for list in "$@"; do
        for package in $(sed 's/#.*//' "tools/setup/$list.packages"); do
            [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo to install them with: as root, run apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
}
