# Bakes assets/ into the names that the code uses, and into the folder that the game loads from.
set(source_assets ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
set(generated ${PROJECT_BINARY_DIR}/generated/assets)

file(GLOB pictures CONFIGURE_DEPENDS ${source_assets}/art/*/*.svg)
file(GLOB sounds CONFIGURE_DEPENDS ${source_assets}/sound/*/*.ogg)
file(GLOB fonts CONFIGURE_DEPENDS ${source_assets}/fonts/*)
list(FILTER pictures EXCLUDE REGEX "/_[^/]*$")
list(APPEND fonts ${source_assets}/art/palette.txt)

add_custom_command(
  OUTPUT ${generated}/names.h ${generated}/catalogue.cpp
  COMMAND quibbins-bake catalogue ${generated}
  DEPENDS quibbins-bake ${pictures} ${sounds} ${fonts}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Listing the assets")
add_library(catalogue ${generated}/catalogue.cpp ${generated}/names.h)

set(atlases ${built_assets}/art/fonts.atlas)
add_custom_command(
  OUTPUT ${atlases}
  COMMAND quibbins-bake fonts ${atlases}
  DEPENDS quibbins-bake ${fonts}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the fonts")

list(TRANSFORM pictures REPLACE "^.*/([^/]+)/[^/]+$" "\\1" OUTPUT_VARIABLE folders)
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
  set(atlas ${built_assets}/art/${folder}.atlas)
  file(GLOB own_pictures ${source_assets}/art/${folder}/*.svg)
  add_custom_command(
    OUTPUT ${atlas}
    COMMAND quibbins-bake atlas assets/art/${folder} ${atlas}
    DEPENDS quibbins-bake ${own_pictures} ${source_assets}/art/palette.txt
    DEPFILE ${atlas}.d
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking ${folder}")
  list(APPEND atlases ${atlas})
endforeach()

set(icon ${built_assets}/art/icon.png)
add_custom_command(
  OUTPUT ${icon}
  COMMAND quibbins-bake picture assets/art/_icon.svg ${icon}
  DEPENDS quibbins-bake ${source_assets}/art/_icon.svg ${built_assets}/art/animals.atlas
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the icon")
add_custom_target(atlases DEPENDS ${atlases} ${icon})

file(MAKE_DIRECTORY ${built_assets})
# The links are relative, so that the built game still runs after the project's folder has been moved.
file(REAL_PATH ${built_assets} links_from)
foreach(folder sound levels)
  file(REAL_PATH ${source_assets}/${folder} target)
  file(RELATIVE_PATH target ${links_from} ${target})
  file(CREATE_LINK ${target} ${built_assets}/${folder} SYMBOLIC)
endforeach()

set(installed_assets ${CMAKE_INSTALL_DATADIR}/quibbins)
install(FILES ${atlases} ${icon} DESTINATION ${installed_assets}/art)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME quibbins.png)
configure_file(cmake/desktop_entry.cmake.in desktop_entry.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/desktop_entry.cmake)
install(FILES ${PROJECT_BINARY_DIR}/quibbins.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${source_assets}/sound ${source_assets}/levels DESTINATION ${installed_assets}
        PATTERN source EXCLUDE)
install(FILES ${source_assets}/fonts/LICENSE.txt DESTINATION ${installed_assets} RENAME FONT-LICENSE.txt)
