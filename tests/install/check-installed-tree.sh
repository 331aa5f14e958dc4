#!/usr/bin/env bash
# Checks of the installed tree, run by ctest (tests/install/CMakeLists.txt):
#   tree PREFIX BUILD_DIR VERSION    installs into PREFIX and checks every file is there
#   desktop-entry PREFIX             desktop-file-validate on the desktop entry
#   metainfo PREFIX SOURCE_DIR VERSION
#                                    appstreamcli validate, and the metadata matches the tree
# Exit status 77 means skipped: the validator is not installed.
set -euo pipefail

id=com.korvane.OrvexCPS
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The width and height stored in a PNG file's header, as "WxH".
png_size() {
    local bytes
    read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3]))x$(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}

check_tree() {
    local prefix=$1 build=$2 version=$3
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null

    for program in orvex-cps orvex-cli; do
        if [ ! -x "$prefix/bin/$program" ]; then
            fail "bin/$program is missing or not executable"
            continue
        fi
        local said
        said=$("$prefix/bin/$program" --version) || fail "$program --version failed"
        [ "$said" = "$program $version" ] || fail "$program --version says \"$said\", not \"$program $version\""
    done

    local file
    for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg \
        share/doc/orvex-cps/README.md share/doc/orvex-cps/radio-image.md \
        share/doc/orvex-cps/docs/channel-csv.md \
        share/doc/orvex-cps/docs/screenshots/import-preview-en.png \
        share/doc/orvex-cps/copyright; do
        [ -s "$prefix/$file" ] || fail "$file is missing or empty"
    done
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null ||
        fail "the scalable icon is not an SVG drawing"

    local size png
    for size in 16 24 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        if [ ! -f "$png" ]; then
            fail "the ${size}x${size} icon is missing"
        elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
            fail "the ${size}x${size} icon is $(png_size "$png")"
        fi
    done

    for file in share/man/man1/orvex-cps.1.gz share/man/man1/orvex-cli.1.gz \
        share/doc/orvex-cps/changelog.gz; do
        gzip -t "$prefix/$file" 2>/dev/null || fail "$file is missing or not gzip"
    done
    zcat "$prefix/share/doc/orvex-cps/changelog.gz" 2>/dev/null | head -1 | grep -q "^orvex-cps ($version)" ||
        fail "the changelog does not start with version $version"

    # The README's pictures travel with it.
    local picture
    while read -r picture; do
        [ -f "$prefix/share/doc/orvex-cps/$picture" ] || fail "the README shows $picture, which is not installed"
    done < <(grep -o 'docs/screenshots/[A-Za-z0-9_-]*\.png' "$prefix/share/doc/orvex-cps/README.md" | sort -u)

    # The desktop entry starts an installed program and names the installed icon.
    local desktop=$prefix/share/applications/$id.desktop
    if [ -f "$desktop" ]; then
        local exec icon
        exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
        icon=$(sed -n 's/^Icon=//p' "$desktop")
        [ -x "$prefix/bin/$exec" ] || fail "the desktop entry starts \"$exec\", which is not installed"
        [ "$icon" = "$id" ] || fail "the desktop entry names the icon \"$icon\""
        grep -q '^Name\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese name"
        grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese comment"
    fi
}

check_desktop_entry() {
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed"; exit 77; }
    local output
    output=$(desktop-file-validate "$1/share/applications/$id.desktop" 2>&1) || fail "$output"
    # Hints are advice; warnings and errors are not clean.
    if grep -qE ': (warning|error):' <<<"$output"; then fail "$output"; fi
}

check_metainfo() {
    local prefix=$1 source=$2 version=$3
    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not name release $version"
    local picture
    while read -r picture; do
        [ -f "$source/docs/screenshots/$picture" ] || fail "the metadata lists $picture, which is not in docs/screenshots"
    done < <(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')

    if ! command -v appstreamcli >/dev/null; then
        [ "$failures" -eq 0 ] || exit 1
        echo "appstreamcli is not installed"
        exit 77
    fi
    local output
    output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$output"
    if grep -qE '^[EW]: ' <<<"$output"; then fail "$output"; fi
}

case "${1:-}" in
tree) check_tree "$2" "$3" "$4" ;;
desktop-entry) check_desktop_entry "$2" ;;
metainfo) check_metainfo "$2" "$3" "$4" ;;
*)
    echo "usage: $0 tree|desktop-entry|metainfo ..." >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]
