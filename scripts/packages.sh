# Sourced by build.sh and test.sh: installs the Debian packages that are missing.
OSTRA_BUILD_PACKAGES="cmake make g++ qtbase5-dev qtbase5-dev-tools qttools5-dev libqt5opengl5-dev libgl-dev"
OSTRA_TEST_PACKAGES="xvfb xauth libgl1-mesa-dri fonts-dejavu-core qttools5-dev-tools"

ostra_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
