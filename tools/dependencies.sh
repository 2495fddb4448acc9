# The Debian packages the project needs, and a function that installs those missing.
# Sourced by run.sh, test.sh and the checks in tools/.
#
# tools/check-dependencies.sh (run by the tests) fails when the build uses a file from a
# package that these lists do not pull in; tools/fresh-machine-check.sh proves the lists on a
# clean Debian 12 root.

# Building and running the program (run.sh).
zonerad_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-l10n-tools
    fonts-liberation
)

# Only for the tests, benchmarks and package checks (test.sh).
zonerad_test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream shared-mime-info qt6-translations-l10n
    dpkg-dev file lintian
)

# Only for the format and static checks (tools/format-check.sh, tools/tidy-check.sh).
zonerad_check_packages=(clang-format-14 clang-tidy-14)

# How run.sh configures the build: the program and its help file, nothing else.
zonerad_program_cmake_options=(-DBUILD_TESTING=OFF -DZONERAD_BUILD_BENCHMARKS=OFF)

# Installs those of the given packages that are missing, with sudo when not run as root.
install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
