#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: install what the build needs, then configure and build one
# tree. Sourced, not run.
set -euo pipefail

KALDUR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KALDUR_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
                 libbenchmark-dev fonts-liberation poppler-utils locales)

kaldur_install_missing() {
  local missing=()
  local p
  for p in "${KALDUR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# kaldur_build DIR BUILD_TYPE [cmake options...]
kaldur_build() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$KALDUR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
