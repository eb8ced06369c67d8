#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages, with
# Debian's Emscripten: scripts/web-deps.sh [OUT]   (build/web-deps by default)
# Nothing is downloaded but Debian's own packages. The machine's apt sources hold no
# deb-src entry, so the source packages are fetched through a sources list of our own
# (the same archive as the binary packages), leaving the system's apt state untouched.
# The versions used are written to OUT/versions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/web-deps}")"
prefix="$out/prefix"
# recastnavigation is not among them: this archive serves its source package's .dsc but
# not its tarballs, so the browser build steers agents without a navigation mesh.
packages=(bullet libsdl2 imgui sqlite3)
[ -f "$out/done" ] && [ "$(cat "$out/done")" = "${packages[*]}" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
for p in emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev libstb-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
# Debian's emscripten runs under the machine's node, which must find Debian's modules.
export NODE_PATH=/usr/share/nodejs

# apt with a deb-src list of our own, its lists kept under OUT.
apt="$out/apt"
mkdir -p "$apt/lists/partial" "$out/src" "$prefix"
{
    for suite in "bookworm bookworm-updates" ; do
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\n' "$suite"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    done
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: bookworm-security\n'
    printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
} >"$apt/sources.sources"
aptopts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/parts" -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache")
mkdir -p "$apt/parts" "$apt/cache/archives/partial"
cp "$apt/sources.sources" "$apt/parts/debian-src.sources"
apt-get "${aptopts[@]}" update -qq
: >"$out/versions.txt"
for p in "${packages[@]}"; do
    version=$(apt-cache "${aptopts[@]}" showsrc "$p" | awk '/^Version:/ {print $2; exit}')
    echo "$p $version" >>"$out/versions.txt"
    if [ ! -d "$out/src/$p" ]; then
        (cd "$out/src" && apt-get "${aptopts[@]}" source -qq "$p=$version" >/dev/null)
        mv "$(find "$out/src" -maxdepth 1 -mindepth 1 -type d -name "${p}-*" | head -n 1)" "$out/src/$p"
    fi
done

ecmake=(emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF)

# Bullet: only the collision, dynamics and math libraries the game uses.
"${ecmake[@]}" -S "$out/src/bullet" -B "$out/build/bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF >/dev/null
cmake --build "$out/build/bullet" --target install >/dev/null

# SDL2 has an Emscripten target of its own: video, events, timers and joystick over the
# browser's APIs (audio goes through OpenAL, not SDL).
"${ecmake[@]}" -S "$out/src/libsdl2" -B "$out/build/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
cmake --build "$out/build/sdl2" --target install >/dev/null

# Dear ImGui ships no build of its own: the core and the OpenGL ES 3 backend (WebGL 2)
# into one static library, laid out as Debian installs it (include/imgui, backends/).
imgui="$out/src/imgui"
mkdir -p "$out/build/imgui" "$prefix/include/imgui/backends" "$prefix/lib"
for f in imgui imgui_draw imgui_tables imgui_widgets backends/imgui_impl_opengl3; do
    em++ -O2 -std=c++17 -DIMGUI_IMPL_OPENGL_ES3 -c "$imgui/$f.cpp" -I"$imgui" -o "$out/build/imgui/$(basename "$f").o"
done
rm -f "$prefix/lib/libimgui.a"
emar rcs "$prefix/lib/libimgui.a" "$out/build/imgui"/*.o
cp "$imgui"/imgui.h "$imgui"/imconfig.h "$imgui"/imgui_internal.h "$imgui"/imstb_*.h "$prefix/include/imgui/"
cp "$imgui"/backends/imgui_impl_opengl3.h "$prefix/include/imgui/backends/"

# SQLite from its amalgamation, made by the source package's own build files.
sq="$out/src/sqlite3"
if [ ! -f "$sq/sqlite3.c" ]; then
    (cd "$sq" && ./configure >/dev/null && make sqlite3.c >/dev/null)
fi
# No threads in the page, and no WAL: its shared-memory index needs a real mmap; the
# rollback journal keeps the same crash safety in the browser's file system.
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$sq/sqlite3.c" -o "$out/build/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$out/build/sqlite3.o"
cp "$sq/sqlite3.h" "$prefix/include/"

# Header-only libraries from the Debian packages the desktop build uses: nlohmann-json,
# and stb with stb_image compiled in (Debian's libstb holds it natively).
rm -rf "$prefix/include/nlohmann" "$prefix/include/stb"
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$prefix/include/stb/"
printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n' >"$out/build/stb_image.c"
emcc -O2 -I"$prefix/include/stb" -c "$out/build/stb_image.c" -o "$out/build/stb_image.o"
rm -f "$prefix/lib/libstb.a"
emar rcs "$prefix/lib/libstb.a" "$out/build/stb_image.o"

echo "${packages[*]}" >"$out/done"
echo "web dependencies in $prefix:"
sed 's/^/  /' "$out/versions.txt"
