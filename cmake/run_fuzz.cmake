# Runs the fuzz target for SECONDS over the seed corpus. New inputs go to a
# fresh folder under WORK, so the committed corpus is never changed.
if(NOT EXISTS "${FUZZER}")
    # CTest reads this line as "skipped" (the test's SKIP_REGULAR_EXPRESSION).
    message("No fuzz target at ${FUZZER}: skipped")
    return()
endif()
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/new" "${WORK}/artifacts")
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=4096
            -max_len=65536 -dict=${DICTIONARY} -artifact_prefix=${WORK}/artifacts/
            -print_final_stats=1 "${WORK}/new" "${CORPUS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The RTF reader fuzz target failed (${result}); see ${WORK}/artifacts")
endif()
