# Cross build for 64-bit ARM Linux (the phone's processor) with Debian's cross compiler and the
# arm64 packages of our libraries installed through multiarch (`scripts/install-deps.sh arm64`).
# The programs it builds run here under qemu-user through cmake/run-aarch64.sh: CMake puts it
# before every program of this build that a test or the test discovery runs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 packages")

# The arm64 loader and libraries live in the host's multiarch folders, so no -L prefix is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-aarch64.sh)

# Tools come from the host; headers, libraries and CMake packages from the arm64 folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
