# The game finds its assets in share/morvane beside its own bin/ folder.
install(TARGETS morvane RUNTIME DESTINATION bin)
install(DIRECTORY ${MORVANE_ASSET_OUTPUT}/ DESTINATION share/morvane)
install(FILES ${MORVANE_ASSET_SOURCES}/morvane.desktop DESTINATION share/applications)
# The icon's atlas holds nothing else, so its page is the icon.
install(FILES ${MORVANE_ASSET_OUTPUT}/atlases/app.0.png DESTINATION share/pixmaps RENAME morvane.png)
