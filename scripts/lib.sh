# SPDX-License-Identifier: MIT
# Shared by the set-up scripts: installs the Debian packages that are missing, and
# nothing when all are there.

kelvara_build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libical-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# ensure_packages [--no-install-recommends] PACKAGE...
ensure_packages() {
    local missing=() package options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options+=("$1")
        shift
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
}

# configure_and_build PRESET [cmake options...]: configures (every time: it is cheap, and a
# changed option takes effect) and builds one of CMakePresets.json's builds. The compiler's
# messages are shown as they come.
configure_and_build() {
    local preset=$1
    shift
    cmake --preset "$preset" "$@" >/dev/null
    cmake --build --preset "$preset" --parallel
}
