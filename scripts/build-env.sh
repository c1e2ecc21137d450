# Sourced by the build scripts: compile through ccache when it is there, with paths taken relative
# to this clone, so a second run (or another clone on the same machine) reuses the objects.
QUILLANE_CMAKE_LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    QUILLANE_CMAKE_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
