# The install step: `cmake --install build --prefix DIR` (DESTDIR honoured; `make install PREFIX=DIR`)
# puts under DIR
#   bin/talvesk                                        the program
#   share/talvesk/dat, share/talvesk/dat2              the built data set
#   share/applications/<id>.desktop                    the desktop's menu entry
#   share/icons/hicolor/<n>x<n>/apps/<id>.png          the icon at the usual sizes
#   share/metainfo/<id>.metainfo.xml                   AppStream metadata
# `cmake --build build --target uninstall` (`make uninstall`) removes what the last install put.
include(GNUInstallDirs)
# One component holds it all: the install test installs it by name, so its manifest does not replace the
# one `make uninstall` reads (build/install_manifest.txt).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME talvesk)

set(TALVESK_APP_ID io.talvesk.Talvesk)
set(TALVESK_ICON_SIZES 16 32 48 64 128 256)
set(TALVESK_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/talvesk)

# The installed program finds its data set from its own folder: this path, relative to the program's.
file(RELATIVE_PATH TALVESK_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/talvesk)
target_compile_definitions(talvesk PRIVATE TALVESK_INSTALLED_DATA="${TALVESK_DATA_FROM_BIN}")

# The icons, drawn by the data generator at each size.
set(TALVESK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files "")
set(icon_args "")
foreach(size IN LISTS TALVESK_ICON_SIZES)
  list(APPEND icon_files ${TALVESK_ICON_DIR}/${size}x${size}.png)
  list(APPEND icon_args --icon ${size} ${TALVESK_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND datagen ${icon_args}
  DEPENDS datagen
  COMMENT "Drawing the program's icons in ${TALVESK_ICON_DIR}")
add_custom_target(appicons ALL DEPENDS ${icon_files})

configure_file(${CMAKE_SOURCE_DIR}/packaging/talvesk.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${TALVESK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS talvesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TALVESK_GAME_DIR}/dat ${TALVESK_GAME_DIR}/dat2 DESTINATION ${TALVESK_INSTALL_DATA_DIR})
foreach(size IN LISTS TALVESK_ICON_SIZES)
  install(FILES ${TALVESK_ICON_DIR}/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TALVESK_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TALVESK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry starts the program by its full path (a new bin/ folder is often not on the session's
# search path until the next login), so it is written at install time, when the prefix is known; each
# install writes it in a folder of its own.
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(applications_dir "${CMAKE_INSTALL_DATADIR}/applications")
else()
  set(applications_dir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications")
endif()
install(CODE "
  set(TALVESK_APP_ID ${TALVESK_APP_ID})
  set(TALVESK_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  include(${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake)
  string(RANDOM LENGTH 16 staging)
  set(staging \"${CMAKE_BINARY_DIR}/packaging/desktop-\${staging}\")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/talvesk.desktop.in \"\${staging}/${TALVESK_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"${applications_dir}\" TYPE FILE FILES \"\${staging}/${TALVESK_APP_ID}.desktop\")
  file(REMOVE_RECURSE \"\${staging}\")
")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
    -DDATA_DIR=${TALVESK_INSTALL_DATA_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing what the last install put")

if(TARGET talvesk_tests)
  # The install test installs the program, its data and its icons from this build.
  add_dependencies(talvesk_tests talvesk appicons)
  target_compile_definitions(talvesk_tests PRIVATE TALVESK_CMAKE="${CMAKE_COMMAND}"
    TALVESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
