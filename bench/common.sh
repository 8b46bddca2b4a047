# What the benchmark scripts share, sourced after they set $build: the tree they build in (a
# Release one when new) and a scratch folder $work, removed at exit.
build_targets() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$build" --target "$@" >/dev/null
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
