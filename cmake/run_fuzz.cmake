# Runs a fuzz target for SECONDS over its seed corpus (with DICTIONARY when
# given). New inputs go to a fresh folder under WORK, so the committed corpus
# is never changed.
if(NOT EXISTS "${FUZZER}")
    # CTest reads this line as "skipped" (the test's SKIP_REGULAR_EXPRESSION).
    message("No fuzz target at ${FUZZER}: skipped")
    return()
endif()
# Font caches the platform keeps until the process ends are no leaks of ours.
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/fuzz_lsan.supp")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/new" "${WORK}/artifacts")
set(dictionary_option)
if(DICTIONARY)
    set(dictionary_option -dict=${DICTIONARY})
endif()
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=4096
            -max_len=65536 ${dictionary_option} -artifact_prefix=${WORK}/artifacts/
            -print_final_stats=1 "${WORK}/new" "${CORPUS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); see ${WORK}/artifacts")
endif()
