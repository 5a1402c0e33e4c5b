# The `translation` target derives Json_vn/ from the English tables and the phrase book.

add_executable(translate ${PROJECT_SOURCE_DIR}/tools/translate/main.cpp)
target_link_libraries(translate PRIVATE nlohmann_json::nlohmann_json)

set(english ${MORVANE_ASSET_SOURCES}/Json)
set(vietnamese ${MORVANE_ASSET_OUTPUT}/Json_vn)
set(phrases ${MORVANE_ASSET_SOURCES}/Json_vn/Phrases.json)

# The tables that the game reads from the language's folder.
set(patterns BoxData*.json DropCard*.json MarketData*.json PathData*.json Plane/*.json Quest/*.json)
list(TRANSFORM patterns PREPEND ${english}/)
file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${english} ${patterns})
list(TRANSFORM tables PREPEND ${english}/ OUTPUT_VARIABLE sources)
list(TRANSFORM tables PREPEND ${vietnamese}/ OUTPUT_VARIABLE outputs)

add_custom_command(
  OUTPUT ${outputs}
  COMMAND translate ${phrases} ${english} ${vietnamese} ${tables}
  DEPENDS translate ${phrases} ${sources}
  COMMENT "Translating the tables")
add_custom_target(translation DEPENDS ${outputs})
