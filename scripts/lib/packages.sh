# Installs the Debian packages a script needs, once: missing ones are installed with apt-get
# when we are root, otherwise the one apt-get line to run is printed and the script stops.
BUILD_PACKAGES="cmake ninja-build g++ pkg-config nlohmann-json3-dev libglm-dev"
# Mesa gives a software OpenGL context through EGL even with SDL's offscreen driver (the screenshot tests).
# libopenal-dev: sound through OpenAL Soft (its wave-file backend records the audio tests).
PLAY_PACKAGES="$BUILD_PACKAGES libsdl2-dev libsdl2-ttf-dev libgl-dev libegl-mesa0 libgl1-mesa-dri fonts-wqy-microhei libopenal-dev"
# The tests build play and take screenshots with it, so they need its packages too.
# mono-mcs: the save file's interop test runs the format's reference serializer.
# clang, libclang-rt-dev: the save reader's and the JSON reader's libFuzzer targets.
# default-jdk-headless: the host bridge's JNI tests run a real JVM.
TEST_PACKAGES="$PLAY_PACKAGES libgtest-dev libbenchmark-dev mono-mcs clang libclang-rt-dev default-jdk-headless"

ensure_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
}
