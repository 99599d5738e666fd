# Replays a harness's seed corpus through its libFuzzer program: every file of CORPUS once, whole
# and unchanged. Given files rather than a folder, libFuzzer runs each as it is, without -max_len at
# its full length, and neither mutates nor adds inputs; what a failing seed may leave (crash-*,
# leak-*, timeout-*) goes to FINDINGS.
#   cmake -DPROGRAM=fuzzer_NAME -DCORPUS=DIR -DFINDINGS=DIR -P ReplaySeeds.cmake
file(GLOB seeds LIST_DIRECTORIES false "${CORPUS}/*")
list(LENGTH seeds count)
if(count EQUAL 0)
  message(FATAL_ERROR "no seed found in ${CORPUS}")
endif()
get_filename_component(name "${CORPUS}" NAME)
file(MAKE_DIRECTORY "${FINDINGS}")
# Leaks are found at the end, by the leak checker of ASAN_OPTIONS: libFuzzer's own check after
# each input would run again every seed that leaves memory held and scan the heap after it. The
# memory limit is that of scripts/fuzz; the time limit holds for each seed, a hundred times the
# slowest seed's few seconds.
execute_process(COMMAND "${PROGRAM}" -detect_leaks=0 -timeout=300 -rss_limit_mb=2048
                        "-artifact_prefix=${FINDINGS}/${name}-" ${seeds} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name}: failed (${result}): a seed that crashes is the last shown running; "
                      "leaks are shown after the last seed")
endif()
message("${count} passed, 0 failed")
