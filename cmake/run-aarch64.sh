#!/bin/sh
# Runs an aarch64 program of the cross build under qemu-user: `run-aarch64.sh PROGRAM ARGS...`.
# LeakSanitizer cannot stop the world under user-mode emulation and fails every sanitized program
# at exit, so leak checks are left to the native build; the rest of AddressSanitizer runs.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
# A window's GL goes to Mesa's software driver. Its default, llvmpipe, compiles shaders into memory
# that AddressSanitizer cannot shadow under emulation (a SEGV in its memcpy check); softpipe
# draws the same without compiling.
GALLIUM_DRIVER="${GALLIUM_DRIVER:-softpipe}"
export GALLIUM_DRIVER
exec qemu-aarch64 "$@"
