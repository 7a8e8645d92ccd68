#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, and the one extra locale the
# tests use; quiet when all are present. (The cloud tests' server itself comes from npm, installed
# by scripts/cloud-up.sh into a cache folder.)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-mixer-dev
  libcairo2-dev libpango1.0-dev
  libstb-dev zlib1g-dev libpng-dev nlohmann-json3-dev
  libssl-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-noto-color-emoji fontconfig
  fonts-comic-neue fonts-arphic-ukai fonts-klee fonts-dejavu-core
  xvfb xauth
  sox
  locales
  clang-14 libclang-rt-14-dev
  postgresql
)
# The cloud tests run the backend on Node: Debian's only when no npm is on the path already.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
# Number texts must not follow the process locale: a test writes them under one with a decimal comma.
locale_name="de_DE.UTF-8"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # A fresh image has empty package lists; refresh once before installing.
  if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    $sudo apt-get update -q >/dev/null
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

# `locale -a` spells the codeset "utf8". Listed in locale.gen, the locale survives later
# locale-gen runs (a package upgrade regenerates only what is listed there).
if ! locale -a 2>/dev/null | grep -qix "${locale_name/UTF-8/utf8}"; then
  echo "install-deps: generating the $locale_name locale"
  $sudo sed -i "s/^# *\($locale_name UTF-8\)\$/\1/" /etc/locale.gen
  if ! grep -qx "$locale_name UTF-8" /etc/locale.gen; then
    echo "$locale_name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi
