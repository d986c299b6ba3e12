#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and is not yet there.
# Does nothing when everything is installed. Needs root (or sudo) only when something is missing.
#   scripts/install-deps.sh [--dev]     --dev: also what only speeds up a developer's builds (ccache)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev lld
  fonts-liberation2
  qt6-translations-l10n
  xvfb openbox xdotool
  poppler-utils
  libxml2-utils w3c-sgml-lib librsvg2-bin texlive-pictures
  emf2svg printemf inkscape
)
if [ "${1:-}" = "--dev" ]; then packages+=(ccache); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
