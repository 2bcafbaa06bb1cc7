# Shared by ./play, ./check and .ci/run: installs what is missing, and builds. Source it from the project's root.

# SDL writes its dialogs in a font of xfonts-base, and shows none without it.
game_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libopenal-dev libsndfile1-dev libfmt-dev
    libzstd-dev libx11-dev nlohmann-json3-dev librsvg2-dev libcairo2-dev libpugixml-dev fonts-quicksand
    libgl1 libgles2 libegl1 libgl1-mesa-dri xfonts-base)
test_packages=(libgtest-dev libgmock-dev libegl-mesa0)
window_packages=(xvfb xauth xdotool x11-apps openbox)

has_apt() { command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; }

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here. Please run this as root, then try again: $*" >&2
        exit 1
    fi
}

install_packages() {
    has_apt || return 0
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Where there is no apt, all that we can do is say what is missing. The arguments are further libraries.
list_missing() {
    has_apt && return 0
    local name missing=()
    for name in c++ cmake ninja pkg-config; do
        command -v "$name" >/dev/null || missing+=("the program $name")
    done
    for name in sdl2 x11 openal sndfile fmt libzstd nlohmann_json librsvg-2.0 cairo pugixml "$@"; do
        pkg-config --exists "$name" 2>/dev/null || missing+=("the library $name, with its headers")
    done
    [ -n "$(fc-list Quicksand 2>/dev/null)" ] || missing+=("the font Quicksand")
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Please install these, then try again:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
}

# configure FOLDER [cmake options]
configure() {
    local folder=$1 generator=()
    shift
    [ -f "$folder/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING "$@" >/dev/null
}
