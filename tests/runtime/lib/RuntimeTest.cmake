# kv_runtime_test(name SCRIPT file.js [TIMEOUT seconds]) : one CTest test that runs a node script
# of tests/runtime against Debian's Chromium. The script exits 77 to skip when a tool is missing
# (never with CI=true, where that fails).
include_guard(GLOBAL)

function(kv_runtime_test name)
  cmake_parse_arguments(A "" "SCRIPT;TIMEOUT" "" ${ARGN})
  if(NOT KV_TESTS)
    return()
  endif()
  find_program(KV_NODE node)
  if(NOT KV_NODE)
    set(KV_NODE node)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  add_test(NAME ${name}
    COMMAND "${KV_NODE}" "${A_SCRIPT}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES
    LABELS browser TIMEOUT ${A_TIMEOUT} SKIP_RETURN_CODE 77
    ENVIRONMENT "KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};KV_WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/work;KV_RUNTIME_SOURCE=${CMAKE_BINARY_DIR}/src/app/source")
endfunction()
