#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building and testing Quillbee
# needs and this machine lacks. Does nothing when everything is there.
set -euo pipefail

packages=(cmake ninja-build g++ clang clang-format libclang-rt-14-dev googletest libgtest-dev python3
  e2fsprogs util-linux strace tmux dpkg dpkg-dev lintian man-db git g++-mingw-w64-x86-64
  g++-mingw-w64-x86-64-posix wine wine64 espeak-ng)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
