# The game's files go to share/games/morvane beside its own bin/ folder, where Engine::DefaultAssetFolder
# finds them. Not share/morvane: under the prefix ~/.local that is the default data folder, which holds the
# save.
install(TARGETS morvane RUNTIME DESTINATION bin)
install(DIRECTORY ${MORVANE_ASSET_OUTPUT}/ DESTINATION share/games/morvane)
install(FILES ${MORVANE_ASSET_SOURCES}/morvane.desktop DESTINATION share/applications)

# Desktops look up the desktop entry's `Icon=morvane` in the hicolor icon theme, which every theme falls back
# on; 48 pixels is the size that the theme asks every application for.
set(icon_stage ${PROJECT_BINARY_DIR}/icon.work)
set(icons)
foreach(size 48 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/morvane.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${icon_stage}/icon.svg
    DEPENDS ${icon_stage}/icon.svg
    COMMENT "Drawing the ${size}-pixel icon"
    VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# The icon's picture reaches into the shared art, as the atlases' pictures do.
file(GLOB_RECURSE shared_art CONFIGURE_DEPENDS ${MORVANE_ASSET_SOURCES}/art/_shared/*)
add_custom_command(
  OUTPUT ${icon_stage}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${MORVANE_ASSET_SOURCES}/art/_shared ${icon_stage}/_shared
  COMMAND ${CMAKE_COMMAND} -E copy ${MORVANE_ASSET_SOURCES}/art/app/icon.svg ${icon_stage}/icon.svg
  DEPENDS ${MORVANE_ASSET_SOURCES}/art/app/icon.svg ${shared_art}
  VERBATIM)
add_custom_target(icon ALL DEPENDS ${icons})
add_dependencies(morvane icon)
