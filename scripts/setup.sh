#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Safe to run any number of times.
set -euo pipefail

# opencc is a development tool: scripts/make_zh_hk.py regenerates the committed Traditional
# Chinese table with it. The build does not use it.
# mold links the test programs and the program much faster than the system's ld.
# clang-16 and its run-time libraries (libclang-rt-16-dev: the sanitizers, libFuzzer) compile the
# sanitized test build (the ci preset) in a little over half the CPU time g++ takes for it; the
# program that ships is built by g++.
# unicode-data: the build generates the on-screen keyboard's pinyin dictionary from its Unihan
# readings (scripts/make_pinyin_dict.py); python3 runs that generator.
# Fonts, so that every interface language renders: DejaVu Sans (Latin, Cyrillic, Arabic and
# Uyghur; the default sans-serif font), Noto Sans CJK (Chinese, Japanese, Korean) and the Noto UI
# fonts (Thai, with Arabic as a second choice). The Noto UI package carries no Latin font, so it
# does not change the default font of other texts.
# fonts-material-design-icons-iconfont: the icon font the build bundles for the program's pictures.
# libfontconfig-dev: the test runner reads the font configuration once before it forks the cases.
# qt6-connectivity-dev, libqt6bluetooth6: Bluetooth printers (RFCOMM over BlueZ); the build works
# without them, and Bluetooth then counts as off.
# xvfb: app_start_bench draws the start on a virtual X screen of its own, and the tests that
# drive the program's window as a person does run it on one; libxtst-dev: those tests send their
# pointer and key input through the X server's XTest extension.
# Sound and the camera (Qt Multimedia, decoding through GStreamer: its good plugins read WAV and
# MP3) and web pages (Qt WebEngine). pulseaudio: the sound tests start a server of their own with a
# null sink and record its monitor; nothing is played on the machine's own sound.
packages=(
  build-essential g++ cmake ninja-build ccache pkg-config git mold
  clang-16 libclang-rt-16-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qt6-serialport-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick-shapes qml6-module-qtwebsockets
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qtcore qml6-module-qt-labs-settings
  libqt6svg6 libgl-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev
  qt6-connectivity-dev libqt6bluetooth6
  qcoro-qt6-dev
  nlohmann-json3-dev libsimdjson-dev
  libmosquitto-dev mosquitto
  iputils-ping
  libserialport-dev
  libssl-dev openssl
  libcurl4-openssl-dev
  libzip-dev
  zlib1g-dev
  libqrencode-dev
  libzxing-dev
  libboost-dev
  fonts-dejavu-core fonts-noto-cjk fonts-noto-ui-core fonts-material-design-icons-iconfont
  opencc
  unicode-data python3
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  xvfb libxtst-dev
  qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-good
  espeak-ng lame
  qt6-webengine-dev qml6-module-qtwebengine
  qt6-pdf-dev
  pulseaudio
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
# The broker package starts a system service on install; the tests run their own.
if command -v systemctl >/dev/null 2>&1; then $SUDO systemctl disable --now mosquitto >/dev/null 2>&1 || true; fi
echo "setup: installed ${#missing[@]} packages"
