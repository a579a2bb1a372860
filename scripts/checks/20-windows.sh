#!/usr/bin/env bash
# The Windows DLL: cross-built, its export table checked, then loaded under Wine by
# the Windows build of the host simulator, which must print what the native one prints.
# A plain cross configure (the toolchain file and nothing else) builds as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh windows

exports="$(x86_64-w64-mingw32-objdump -p build-windows/QAV.dll | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\]/ && !/Table/ {print $NF}' | sort)"
expected="$(printf '%s\n' BetterConsoleReceiver SFSEPlugin_Load SFSEPlugin_Version | sort)"
if [ "$exports" != "$expected" ]; then
  echo "QAV.dll exports:"; echo "$exports"; echo "expected:"; echo "$expected"
  exit 1
fi
echo "QAV.dll exports exactly: $(echo $exports)"

# A plain cross configure, the toolchain file alone with CMake's defaults, must build too:
# nothing of the build machine's (its window libraries, Google Benchmark) may slip in.
plain=build-windows/plain
rm -rf "$plain"
cmake -S . -B "$plain" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build "$plain" -j "${QAV_JOBS:-$(nproc)}" >/dev/null
echo "plain cross configure: $(cd "$plain" && echo *.dll *.exe)"

source scripts/lib/wine.sh

# Both hosts run the bundled script in their own copy of the example game folder.
run_example() {  # $1 simulator and its runner, $2 folder
  rm -rf "$2"; cp -r examples/game "$2"
  (cd "$2" && $1 - < "$OLDPWD/examples/demo.qav") | tr -d '\r'
}
[ -x build/qav-sim ] || scripts/build.sh native
native="$(run_example "$PWD/build/qav-sim" build/wine-native-game)"
windows="$(run_example "$wine $PWD/build-windows/qav-sim.exe" build-windows/wine-game)"
if [ "$native" != "$windows" ]; then
  diff <(echo "$native") <(echo "$windows") | head -40
  echo "the Windows build under Wine printed something else than the native build"
  exit 1
fi
. scripts/lib/version.sh
read_version build-windows
echo "$windows" | grep -qF "$version_line"
echo "Wine: QAV.dll loaded by qav-sim.exe; $(echo "$windows" | wc -l) lines of output identical to the native run"
