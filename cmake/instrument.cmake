# Instrumented builds of every target, each an option, so that they compose
# with each other and with the flags a preset gives: AddressSanitizer and
# UndefinedBehaviorSanitizer (KIT_SANITIZE), and the coverage the libFuzzer
# targets need (KIT_BUILD_FUZZERS, with clang; it implies the sanitizers).
option(KIT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KIT_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)

if(KIT_SANITIZE OR KIT_BUILD_FUZZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KIT_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
