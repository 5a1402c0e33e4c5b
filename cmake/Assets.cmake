# The `assets` target turns the text sources in assets/ into what the game loads, in assets/ beside it.

set(MORVANE_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(MORVANE_ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)

# Tables, rigs, particles, paths and patterns are read as they are written.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${MORVANE_ASSET_SOURCES} ${MORVANE_ASSET_SOURCES}/*.json)
set(copies)
foreach(text IN LISTS texts)
  cmake_path(GET text PARENT_PATH folder)
  file(MAKE_DIRECTORY ${MORVANE_ASSET_OUTPUT}/${folder})
  add_custom_command(
    OUTPUT ${MORVANE_ASSET_OUTPUT}/${text}
    COMMAND cp ${MORVANE_ASSET_SOURCES}/${text} ${MORVANE_ASSET_OUTPUT}/${text}
    DEPENDS ${MORVANE_ASSET_SOURCES}/${text}
    COMMENT "Copying ${text}")
  list(APPEND copies ${MORVANE_ASSET_OUTPUT}/${text})
endforeach()
add_custom_target(assets ALL DEPENDS ${copies})

include(Translation)
include(Art)
include(Sound)
add_dependencies(assets translation art sound)
