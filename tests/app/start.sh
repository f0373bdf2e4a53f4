#!/usr/bin/env bash
# start.sh PROGRAM CASE: a start that cannot go on says why in one line, and exits with 1.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local expected=$1 output status
    shift
    output=$(timeout 60 "$program" --data-dir "$scratch/data" "$@" 2>&1)
    status=$?
    [[ $status == 1 && $output == *"$expected"* && $output != *$'\n'* ]] && return
    echo "With '$*', expected status 1 and one line with '$expected', but got status $status and: $output"
    exit 1
}

case $2 in
argument) refuses --nonsense --nonsense ;;
size) for size in 540 540x x960 0x0 -5x960 540x960x2 540x99999999999; do refuses WxH --size=$size; done ;;
assets) refuses "assets folder" --assets "$scratch/nowhere" ;;
font)
    cp -r "$program" "$(dirname "$program")"/{assets,fonts} "$scratch"
    rm "$scratch/fonts/wqy-microhei.ttc"
    program=$scratch/keldor refuses wqy-microhei.ttc
    ;;
display) refuses "no display" ;;
graphics) SDL_VIDEODRIVER=dummy refuses "OpenGL ES 3" ;;
help) "$program" --help | grep -e --fullscreen && "$program" --version | grep '^Keldor [0-9]' ;;
*) exit 2 ;;
esac
