# An installed game finds its assets in ../share/pyxo-makeup, so the folders here are fixed.
install(TARGETS pyxo DESTINATION bin)
install(DIRECTORY "${built_assets}/sprites" DESTINATION share/pyxo-makeup)
install(FILES "${built_assets}/font.ttf" "${source_assets}/settings.json" "${source_assets}/GameSettings.json"
        DESTINATION share/pyxo-makeup)
install(DIRECTORY "${source_assets}/levels" "${source_assets}/shaders" "${source_assets}/sound"
        DESTINATION share/pyxo-makeup PATTERN "*.sh" EXCLUDE PATTERN "*.abc" EXCLUDE)
install(FILES "${source_assets}/pyxo-makeup.desktop" DESTINATION share/applications)

add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/pyxo-makeup.png"
  COMMAND bake picture "${PROJECT_BINARY_DIR}/pyxo-makeup.png" Shell/AppIcon
  DEPENDS "${built_assets}/sprites/index.tsv"
  COMMENT "Drawing the icon")
add_custom_target(icon ALL DEPENDS "${PROJECT_BINARY_DIR}/pyxo-makeup.png")
add_dependencies(icon art)
install(FILES "${PROJECT_BINARY_DIR}/pyxo-makeup.png" DESTINATION share/icons/hicolor/256x256/apps)
