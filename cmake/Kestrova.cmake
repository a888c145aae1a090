# Build helpers shared by every folder of the tree.
include_guard(GLOBAL)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Adds every folder under DIR (depth first, parents before children) that has a CMakeLists.txt,
# so a new subsystem folder needs no edit outside itself.
function(kv_add_subdirectories dir)
  file(GLOB_RECURSE lists RELATIVE "${CMAKE_SOURCE_DIR}/${dir}" CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(sub "${l}" DIRECTORY)
    add_subdirectory("${CMAKE_SOURCE_DIR}/${dir}/${sub}" "${CMAKE_BINARY_DIR}/${dir}/${sub}")
  endforeach()
endfunction()

# kv_library(name HEADLESS|GUI SOURCES ... [LIBS ...] [PKG ...] [LOADED ...])
# HEADLESS libraries get no wxWidgets include path and may not link a GUI library.
# LOADED: pkg-config modules whose headers the library uses but whose libraries it opens at run
# time (dlopen, platform/base/LazyLibrary.h) instead of linking them; see kv_pkg_loaded.
function(kv_library name)
  cmake_parse_arguments(A "HEADLESS;GUI" "" "SOURCES;LIBS;PKG;LOADED" ${ARGN})
  if(NOT A_HEADLESS AND NOT A_GUI)
    message(FATAL_ERROR "kv_library(${name}): say HEADLESS or GUI")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  set_property(GLOBAL APPEND PROPERTY KV_ALL_LIBS ${name})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  foreach(p IN LISTS A_PKG)
    kv_pkg(${p})
    target_link_libraries(${name} PUBLIC kvpkg::${p})
  endforeach()
  foreach(p IN LISTS A_LOADED)
    kv_pkg_loaded(${p})
    target_link_libraries(${name} PUBLIC kvpkg_loaded::${p})
    get_property(sonames GLOBAL PROPERTY KV_SONAMES_${p})
    target_compile_definitions(${name} PRIVATE ${sonames})
  endforeach()
  if(A_GUI)
    kv_wx()
    target_link_libraries(${name} PUBLIC kvpkg::wx)
    set_property(GLOBAL APPEND PROPERTY KV_GUI_LIBS ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY KV_HEADLESS_LIBS ${name})
  endif()
endfunction()

# Imported target kvpkg::<module> for a pkg-config module.
function(kv_pkg module)
  if(NOT TARGET kvpkg::${module})
    pkg_check_modules(KVPKG_${module} REQUIRED IMPORTED_TARGET GLOBAL ${module})
    add_library(kvpkg::${module} ALIAS PkgConfig::KVPKG_${module})
  endif()
endfunction()

# Interface target kvpkg_loaded::<module>: the include folders and compile flags of a pkg-config
# module without its libraries. The global property KV_SONAMES_<module> holds, for each of its
# libraries, the name the dynamic loader opens it by as a definition KV_SONAME_<NAME>
# (libgstreamer-1.0.so gives KV_SONAME_GSTREAMER_1_0="libgstreamer-1.0.so.0").
function(kv_pkg_loaded module)
  if(TARGET kvpkg_loaded::${module})
    return()
  endif()
  kv_pkg(${module})
  if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "objdump is needed to read the sonames of ${module}")
  endif()
  set(target kv_loaded_${module})
  string(MAKE_C_IDENTIFIER "${target}" target)
  add_library(${target} INTERFACE)
  get_target_property(dirs PkgConfig::KVPKG_${module} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(flags PkgConfig::KVPKG_${module} INTERFACE_COMPILE_OPTIONS)
  if(dirs)
    target_include_directories(${target} SYSTEM INTERFACE ${dirs})
  endif()
  if(flags)
    target_compile_options(${target} INTERFACE ${flags})
  endif()
  get_target_property(libs PkgConfig::KVPKG_${module} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${lib}" OUTPUT_VARIABLE dump ERROR_QUIET)
    if(NOT dump MATCHES "SONAME +([^ \n]+)")
      message(FATAL_ERROR "no soname in ${lib} (of ${module})")
    endif()
    set(soname "${CMAKE_MATCH_1}")
    get_filename_component(file "${lib}" NAME)
    string(REGEX REPLACE "^lib(.*)\\.so.*$" "\\1" stem "${file}")
    string(MAKE_C_IDENTIFIER "${stem}" stem)
    string(TOUPPER "${stem}" stem)
    set_property(GLOBAL APPEND PROPERTY KV_SONAMES_${module} "KV_SONAME_${stem}=\"${soname}\"")
  endforeach()
  add_library(kvpkg_loaded::${module} ALIAS ${target})
endfunction()

function(kv_wx)
  if(NOT TARGET kvpkg::wx)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv html aui richtext xml)
    add_library(kv_wx INTERFACE)
    target_include_directories(kv_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(kv_wx INTERFACE ${wxWidgets_DEFINITIONS})
    target_compile_options(kv_wx INTERFACE ${wxWidgets_CXX_FLAGS})
    target_link_libraries(kv_wx INTERFACE ${wxWidgets_LIBRARIES})
    add_library(kvpkg::wx ALIAS kv_wx)
  endif()
endfunction()

# Fails the configure step when a headless library reaches a GUI library, directly or not.
function(kv_check_headless_split)
  get_property(headless GLOBAL PROPERTY KV_HEADLESS_LIBS)
  get_property(gui GLOBAL PROPERTY KV_GUI_LIBS)
  foreach(lib IN LISTS headless)
    set(todo ${lib})
    set(seen "")
    while(todo)
      list(POP_FRONT todo cur)
      if(cur IN_LIST seen OR NOT TARGET ${cur})
        continue()
      endif()
      list(APPEND seen ${cur})
      if(cur IN_LIST gui OR cur STREQUAL "kv_wx" OR cur STREQUAL "kvpkg::wx")
        message(FATAL_ERROR "headless library ${lib} links the GUI library ${cur}")
      endif()
      get_target_property(deps ${cur} INTERFACE_LINK_LIBRARIES)
      if(deps)
        list(APPEND todo ${deps})
      endif()
    endwhile()
  endforeach()
endfunction()

# kv_test(name SOURCES ... LIBS ... [GUI]) : a GoogleTest executable; each test becomes a CTest test.
# A GUI test executable is one CTest test labelled "gui", run against a private Xvfb display
# (scripts/with-xvfb.sh).
function(kv_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(KV_FUZZ OR NOT KV_TESTS)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${A_LIBS} kv_testsupport GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    KV_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests" KV_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  include(GoogleTest)
  if(A_GUI)
    # One CTest test per GUI executable, run against a display of its own: its cases run one after
    # another on that display, and executables run side by side never share a screen or clipboard.
    add_test(NAME ${name}
      COMMAND "${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh" $<TARGET_FILE:${name}>
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 900)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "${name}." WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
endfunction()

# kv_fuzz(name SOURCES ... LIBS ... [SEEDS dir]) : a libFuzzer target. Built in the fuzz build
# (KV_FUZZ=ON); in the test build it becomes a CTest test that runs it for KV_FUZZ_SECONDS.
function(kv_fuzz name)
  cmake_parse_arguments(A "" "SEEDS" "SOURCES;LIBS" ${ARGN})
  if(KV_FUZZ)
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
  elseif(KV_TESTS AND KV_FUZZ_BUILD_DIR)
    set(seeds "")
    if(A_SEEDS)
      set(seeds "${A_SEEDS}")
    endif()
    add_test(NAME fuzz.${name}
      COMMAND "${CMAKE_SOURCE_DIR}/scripts/run-fuzz.sh" "${KV_FUZZ_BUILD_DIR}" "${name}"
              "${KV_FUZZ_SECONDS}" "${seeds}")
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 600)
  endif()
endfunction()

# kv_bench(name SOURCES ... LIBS ...) : a benchmark, built with -DKV_BENCH=ON, never run by CTest.
function(kv_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_compile_definitions(${name} PRIVATE KV_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endfunction()
