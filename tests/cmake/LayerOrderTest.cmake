# cmake -DKV_PROJECT=<project> -DKV_WORK=<folder> -P LayerOrderTest.cmake
# Builds small projects with the project's layer check: an include that runs up the layer order,
# even through a relative path, and a top folder of no layer fail the build with the file and
# the include; includes of the same or lower layers build.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${KV_WORK}")

set(failures "")

# put(CASE PATH CONTENT): a file of a fixture's src/ folder.
function(put name path content)
  file(WRITE "${KV_WORK}/${name}/src/${path}" "${content}\n")
endfunction()

# build(CASE pass|fail [MESSAGE]): builds a fixture with the project's check and compares.
function(build name expect)
  set(message "${ARGV2}")
  set(dir "${KV_WORK}/${name}")
  file(WRITE "${dir}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(layers_${name} CXX)\n"
    "include(\"${KV_PROJECT}/cmake/Kestrova.cmake\")\ninclude(\"${KV_PROJECT}/cmake/Layers.cmake\")\n"
    "file(GLOB_RECURSE sources \"\${CMAKE_SOURCE_DIR}/src/*.cpp\")\n"
    "kv_library(fixture HEADLESS SOURCES \${sources})\nkv_check_layers()\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${dir}" -B "${dir}/build" -G Ninja
                  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(configured EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${dir}/build"
                    RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  else()
    set(built "configure failed")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
  if(expect STREQUAL "pass" AND NOT built EQUAL 0)
    set(failures "${failures}${name}: the build failed:\n${out}\n" PARENT_SCOPE)
  elseif(expect STREQUAL "fail" AND built EQUAL 0)
    set(failures "${failures}${name}: the build passed\n" PARENT_SCOPE)
  elseif(expect STREQUAL "fail" AND NOT flat MATCHES "${message}")
    set(failures "${failures}${name}: no \"${message}\" in:\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

set(app_header "#pragma once\ninline int Frame() { return 1; }")

put(upward app/Frame.h "${app_header}")
put(upward objects/Box.cpp "#include \"app/Frame.h\"\nint Box() { return Frame(); }")
build(upward fail "src/objects/Box.cpp: #include \"app/Frame.h\" \\(layer app is above objects\\)")

put(upward_relative app/Frame.h "${app_header}")
put(upward_relative objects/text/Box.cpp "#include \"../../app/Frame.h\"\nint Box() { return Frame(); }")
build(upward_relative fail "src/objects/text/Box.cpp: #include \"app/Frame.h\"")

put(folder_of_no_layer extras/Extra.cpp "int Extra() { return 0; }")
build(folder_of_no_layer fail "src/extras: a folder of no layer")

put(downward_and_beside platform/base/Base.h "#pragma once\ninline int Base() { return 2; }")
put(downward_and_beside objects/Box.h "#pragma once\n#include \"platform/base/Base.h\"")
put(downward_and_beside objects/Box.cpp "#include \"Box.h\"\n#include \"objects/Box.h\"\nint Box() { return Base(); }")
put(downward_and_beside app/Frame.cpp "#include \"objects/Box.h\"\nint Frame() { return Base(); }")
build(downward_and_beside pass)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "layer order: every fixture built or failed as it should")
