# The programs look for `assets/` beside themselves: baked sprites, the font, and links to what ships as it is.
set(source_assets "${PROJECT_SOURCE_DIR}/assets")
set(built_assets "${PROJECT_BINARY_DIR}/assets")
set(shipped_as_it_is GameSettings.json levels settings.json shaders sound)

if(PYXO_ASSETS_FROM)
  file(CREATE_LINK "${PYXO_ASSETS_FROM}" "${built_assets}" SYMBOLIC)
  return()
endif()

file(MAKE_DIRECTORY "${built_assets}")
file(COPY_FILE "${PYXO_FONT}" "${built_assets}/font.ttf" ONLY_IF_DIFFERENT)
foreach(entry IN LISTS shipped_as_it_is)
  file(CREATE_LINK "${source_assets}/${entry}" "${built_assets}/${entry}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS "${source_assets}/art/*.svg" "${source_assets}/sprites/*.json")
# The list itself is a dependency, so that removing a file also bakes again.
file(CONFIGURE OUTPUT art_sources.txt CONTENT "${art_sources}")
add_custom_command(
  OUTPUT "${built_assets}/sprites/index.tsv"
  COMMAND bake sprites "${built_assets}/sprites"
  DEPENDS bake ${art_sources} "${PROJECT_BINARY_DIR}/art_sources.txt"
  COMMENT "Baking the art")
add_custom_target(art ALL DEPENDS "${built_assets}/sprites/index.tsv")
add_dependencies(pyxo art)
add_dependencies(playtest art)
