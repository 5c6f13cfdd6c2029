#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (only what is missing);
# qt6-translations-l10n holds Qt's Hungarian texts (qtbase_hu.qm) for the standard dialogs;
# libcups2-dev lets the printer layer list the CUPS scheduler's printers and read how a driver
# turns landscape pages, without waiting on a scheduler that does not answer; libxxhash-dev gives
# the digest of the payer files a change writes.
# With --test also what only the tests need: a CUPS scheduler and the cups-pdf queue driver for
# the print-queue tests (printer-driver-cups-pdf is the package behind the name cups-pdf),
# cups-ipp-utils (ippeveprinter) for their driverless printer and dbus-daemon for the bus its
# DNS-SD client wants; zlib for the test that reads the generated posting-list workbook; openbox
# and x11-utils (xprop) for the test that reads how a window manager stacks a dialog and its
# question; rsync for the test that starts a program folder copied as a backup tool copies it;
# xdotool for the test that presses Escape at the real program's question about another
# computer's lock.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libcups2-dev libgl-dev libgtest-dev libxxhash-dev poppler-utils libxlsxwriter-dev fonts-liberation2 qt6-translations-l10n xvfb xauth)
if [ "${1:-}" = "--test" ]; then
  packages+=(cups printer-driver-cups-pdf cups-ipp-utils dbus-daemon zlib1g-dev openbox x11-utils rsync xdotool)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Hiányzó csomagok telepítése: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
