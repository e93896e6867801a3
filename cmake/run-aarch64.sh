#!/bin/sh
# Runs an aarch64 program of the cross build under qemu-user: `run-aarch64.sh PROGRAM ARGS...`.
# LeakSanitizer cannot stop the world under user-mode emulation and fails every sanitized program
# at exit, so leak checks are left to the native build; the rest of AddressSanitizer runs.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
exec qemu-aarch64 "$@"
