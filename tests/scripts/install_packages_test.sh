#!/usr/bin/env bash
# How ./play and ./check install what is missing, for root, for a user with sudo, and for one without it. The system's
# commands are stand-ins on PATH that write down how they were called.
# Usage: install_packages_test.sh <the project's scripts/common.sh>
set -uo pipefail
common=$(readlink -f "$1")
passed=0 failed=0

# Runs install_packages in a folder whose PATH holds only the stand-ins and the tools the script needs.
# $1: the user's id; $2: "none", "refusing" or "willing" sudo; $3: the packages dpkg knows as installed.
# Sets $status, $out, $err and $calls.
run() {
    local uid=$1 sudo=$2 installed=$3 work tool
    work=$(mktemp -d)
    mkdir "$work/bin"
    for tool in awk bash cat env; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
    printf '[play]\nlibfoo-dev\ngettext\n\n[check]\n# a note\nlibbar-dev\n\n[author]\nsox\n' >"$work/packages.txt"
    printf '#!/bin/bash\necho %s\n' "$uid" >"$work/bin/id"
    printf '#!/bin/bash\n[[ " %s " == *" ${@: -1} "* ]] && echo "install ok installed" || echo "unknown ok not-installed"\n' \
        "$installed" >"$work/bin/dpkg-query"
    printf '#!/bin/bash\necho "apt-get $*" >>"%s/calls"\n' "$work" >"$work/bin/apt-get"
    case $sudo in
        refusing) printf '#!/bin/bash\necho "sudo $*" >>"%s/calls"\nexit 1\n' "$work" >"$work/bin/sudo" ;;
        willing) printf '#!/bin/bash\necho "sudo $*" >>"%s/calls"\n[[ $1 == -v ]] || exec "$@"\n' "$work" >"$work/bin/sudo" ;;
    esac
    chmod +x "$work"/bin/*
    (cd "$work" && PATH="$work/bin" bash -c 'set -euo pipefail; source "$1"; install_packages play check' _ "$common") \
        >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out=$(<"$work/out") err=$(<"$work/err") calls=$(cat "$work/calls" 2>/dev/null)
    rm -rf "$work"
}

expect() {
    local name=$1 what=$2 found=$3 wanted=$4
    if [[ $found == "$wanted" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAILED %s: %s\n  wanted: %s\n  found:  %s\n' "$name" "$what" "$wanted" "$found"
    fi
}

instead="Installing the missing packages needs root or sudo; as root, run: apt-get install --no-install-recommends"
quiet="env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends"

run 1000 none "gettext"
expect "a user without sudo" status "$status" 1
expect "a user without sudo" "what it says" "$out|$err" "|$instead libfoo-dev libbar-dev"
expect "a user without sudo" "what it runs" "$calls" ""

run 1000 refusing ""
expect "a user whom sudo refuses" status "$status" 1
expect "a user whom sudo refuses" "what it says" "$err" "$instead libfoo-dev gettext libbar-dev"
expect "a user whom sudo refuses" "what it runs" "$calls" "sudo -v"

run 1000 willing "libbar-dev"
expect "a user with sudo" status "$status" 0
expect "a user with sudo" "what it says" "$out|$err" "Installing the missing packages: libfoo-dev gettext|"
expect "a user with sudo" "what it runs" "$calls" $'sudo -v\nsudo apt-get update -qq\napt-get update -qq\nsudo '"$quiet"$' libfoo-dev gettext\napt-get install -y -qq --no-install-recommends libfoo-dev gettext'

run 0 none "libfoo-dev"
expect "root" status "$status" 0
expect "root" "what it runs" "$calls" $'apt-get update -qq\napt-get install -y -qq --no-install-recommends gettext libbar-dev'

run 1000 none "libfoo-dev gettext libbar-dev"
expect "nothing missing" status "$status" 0
expect "nothing missing" "what it says and runs" "$out|$err|$calls" "||"

echo "$passed passed, $failed failed"
((failed == 0))
