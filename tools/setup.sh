# Sourced by ./run and ./test: installs the Debian packages of packages.txt that are missing.
orvex_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^[[:space:]]*#' "$ORVEX_ROOT/packages.txt" | awk 'NF {print $1}')
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "These packages are missing and there is no sudo: ${missing[*]}" >&2; return 1; }
        sudo="sudo"
    fi
    # apt and dpkg talk at length even when asked to be quiet: keep their words for a failure.
    local log
    log=$(mktemp)
    if ! { $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "The packages could not be installed; apt's whole output is in $log." >&2
        return 1
    fi
    rm -f "$log"
}

orvex_build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}
