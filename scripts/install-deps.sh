#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the window tests
# need and is not yet on the machine. Does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  libcgal-dev libgmp-dev libmpfr-dev
  libboost-program-options-dev libboost-graph-dev libboost-thread-dev
  freeglut3-dev libgl1-mesa-dri libx11-dev
  libgtest-dev googletest
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "install-deps: missing packages (${missing[*]}); run as root to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
