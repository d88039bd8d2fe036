# What ./play and ./check share. Both source it from the project's root.

# Prints the packages that packages.txt lists under the given sections.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        take && NF && $1 !~ /^#/ { print $1 }' packages.txt
}

# Installs those packages of the given sections that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local instead="Installing the missing packages needs root or sudo; as root, run: apt-get install --no-install-recommends"
    if (($(id -u) != 0)); then
        command -v sudo >/dev/null || { echo "$instead ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    # Asked first, so that a user who may not use sudo is told what to run instead.
    if ((${#as_root[@]})) && ! sudo -v; then
        echo "$instead ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a preset, showing CMake's output only when it fails.
configure() {
    local output
    output=$(cmake --preset "$@" 2>&1) || { echo "$output" >&2; return 1; }
}
