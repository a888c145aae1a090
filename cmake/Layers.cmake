# The layers of src/, lowest first. A file may include the headers of its own layer and of the
# layers below it; the build fails on an include that runs up (kv_check_layers). Tests, benches
# and tools may include anything.
include_guard(GLOBAL)

set(KV_LAYERS
  platform   # the stand-in for the operating system's services; no course logic
  shell      # program folder, file names, scaling, vocabularies, processes; shared widgets
  settings   # course settings readers, themes
  objects    # page objects
  questions  # question and activity objects
  richtext   # rich-text editing of text objects and questions
  document   # the course document, its storage, builders, checks, the registry of every kind
  dialogs    # editor dialogs, controls, libraries
  qeditors   # question and activity editor panels
  publish    # publishing
  editor     # the screen editor: canvas, tree, thumbnails
  settingsview # the Settings view and its category pages
  import     # document import
  deckscribe # the slide extractor
  importview # the Import view: a course built from documents
  app        # start-up, the frame, the step views, the command table
)

# Checks every file of src/ on each build where one changed; every library waits for the check,
# so an upward include fails even a build of one target.
function(kv_check_layers)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.inc")
  set(stamp "${CMAKE_BINARY_DIR}/kv_layers.stamp")
  list(JOIN KV_LAYERS "," layers)
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DKV_SRC=${CMAKE_SOURCE_DIR}/src" "-DKV_LAYERS=${layers}"
            "-DKV_STAMP=${stamp}" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLayers.cmake"
    DEPENDS ${sources} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Layers.cmake"
            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLayers.cmake"
    COMMENT "Checking the layer order of the includes"
    VERBATIM)
  add_custom_target(kv_layers ALL DEPENDS "${stamp}")
  get_property(libs GLOBAL PROPERTY KV_ALL_LIBS)
  foreach(lib IN LISTS libs)
    add_dependencies(${lib} kv_layers)
  endforeach()
endfunction()
