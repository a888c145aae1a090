# The published run-time ships minified. data/source keeps the readable scripts and style sheets
# (what people edit and ESLint checks); kestrova_data writes esbuild's minified copies over the
# ones it laid out. Top-level names stay: the run-time's files and the course's own scripts share
# them as globals. The targets are the browsers of the sources' ECMAScript level.
find_program(KV_ESBUILD esbuild)
if(NOT KV_ESBUILD)
  message(FATAL_ERROR "esbuild missing: run scripts/install-deps.sh (the published run-time is minified by it)")
endif()
file(GLOB_RECURSE kv_runtime_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/data/source/*.js" "${CMAKE_SOURCE_DIR}/data/source/*.css")
list(SORT kv_runtime_sources)
set(kv_runtime_minify
  COMMAND "${KV_ESBUILD}" --log-level=warning --minify --target=es2022,chrome94,firefox93,safari15,edge94
          "--outbase=${CMAKE_SOURCE_DIR}/data" "--outdir=${CMAKE_BINARY_DIR}/src/app" ${kv_runtime_sources})
