# Checks that the library's dynamic symbol table defines exactly the exports of the map file.
execute_process(COMMAND nm -D --defined-only --format=just-symbols ${LIBRARY}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" defined "${symbols}")
list(FILTER defined EXCLUDE REGEX "^(_init|_fini|_edata|_end|__bss_start)$")
list(SORT defined)

file(READ ${EXPORTS} map)
string(REGEX MATCH "global:([^}]*)local:" globals "${map}")
string(REGEX MATCHALL "[A-Z_][A-Z0-9_]*" expected "${CMAKE_MATCH_1}")
list(SORT expected)

if(NOT defined STREQUAL expected)
    message(FATAL_ERROR "exports differ:\n  defined:  ${defined}\n  expected: ${expected}")
endif()
message(STATUS "${LIBRARY} exports exactly: ${expected}")
