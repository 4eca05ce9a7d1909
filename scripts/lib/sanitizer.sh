# Sourced by the scripts that build or run with AddressSanitizer and UndefinedBehaviorSanitizer:
# the sanitizer build's folder and configure arguments, and the options its programs run with.
sanitizer_build=build-asan
sanitizer_configure=(-DCMAKE_BUILD_TYPE=Debug -DKLOTZFALL_SANITIZE=ON -DKLOTZFALL_BUILD_BENCH=OFF -DKLOTZFALL_WERROR=ON)

# Stops at the first report; leaks are not checked, as the toolkit keeps some memory until exit.
# Options the caller has set already are kept.
export_sanitizer_options() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
}
