# The install step: `cmake --install build --prefix DIR` (DESTDIR honoured; `make install PREFIX=DIR`)
# puts under DIR
#   bin/talvesk                                        the program (games/talvesk with the prefix /usr)
#   share/talvesk/dat, share/talvesk/dat2              the built data set
#   share/applications/<id>.desktop                    the desktop's menu entry
#   share/icons/hicolor/<n>x<n>/apps/<id>.png          the icon at the usual sizes
#   share/metainfo/<id>.metainfo.xml                   AppStream metadata
#   share/man/man6/talvesk.6.gz                        the manual page
# and writes build/uninstall_manifest.txt: the DESTDIR it was made with, then every file it put.
# `cmake --build build --target uninstall` (`make uninstall`) removes what the last install put.
# The source and build folders may be anywhere: a path is pasted into install-time code only as a bracket
# argument, which takes spaces, quotes, $ and backslashes as they are.
include(GNUInstallDirs)
# One component holds it all: the install test installs it by name, so its manifests do not replace the
# ones `make uninstall` reads (build/uninstall_manifest.txt).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME talvesk)

set(TALVESK_APP_ID io.talvesk.Talvesk)
set(TALVESK_ICON_SIZES 16 32 48 64 128 256)
set(TALVESK_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/talvesk")

# `value` as a bracket argument for code run at install time: [[...]], with as many = as it takes that
# the value cannot close it early.
function(talvesk_literal out value)
  set(level "")
  while(TRUE)
    string(FIND "${value}]" "]${level}]" at)
    if(at EQUAL -1)
      break()
    endif()
    string(APPEND level "=")
  endwhile()
  set(${out} "[${level}[${value}]${level}]" PARENT_SCOPE)
endfunction()

# The installed program finds its data set from its own folder: this path, relative to the program's.
file(RELATIVE_PATH TALVESK_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/talvesk")
target_compile_definitions(talvesk PRIVATE TALVESK_INSTALLED_DATA="${TALVESK_DATA_FROM_BIN}")

# The icons, drawn by the data generator at each size.
set(TALVESK_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(icon_files "")
set(icon_args "")
foreach(size IN LISTS TALVESK_ICON_SIZES)
  list(APPEND icon_files "${TALVESK_ICON_DIR}/${size}x${size}.png")
  list(APPEND icon_args --icon ${size} "${TALVESK_ICON_DIR}/${size}x${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND datagen ${icon_args}
  DEPENDS datagen
  COMMENT "Drawing the program's icons in ${TALVESK_ICON_DIR}"
  VERBATIM)
add_custom_target(appicons ALL DEPENDS ${icon_files})

configure_file("${CMAKE_SOURCE_DIR}/packaging/talvesk.metainfo.xml.in"
  "${CMAKE_BINARY_DIR}/packaging/${TALVESK_APP_ID}.metainfo.xml" @ONLY)

# The manual page, compressed as man finds it and as Debian wants it; without a name or time in the
# compressed file, the same page makes the same bytes.
configure_file("${CMAKE_SOURCE_DIR}/packaging/talvesk.6.in" "${CMAKE_BINARY_DIR}/packaging/talvesk.6" @ONLY)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/packaging/talvesk.6.gz"
  COMMAND gzip -9nkf "${CMAKE_BINARY_DIR}/packaging/talvesk.6"
  DEPENDS "${CMAKE_BINARY_DIR}/packaging/talvesk.6"
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(manpage ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/talvesk.6.gz")
install(FILES "${CMAKE_BINARY_DIR}/packaging/talvesk.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The program goes to bin/ below the prefix, but with the prefix /usr (the Debian package's) to games/,
# where Debian keeps the programs of games: the folder is chosen at install time, when the prefix is known.
# Both lie one folder below the prefix, so the program's path to its data set is the same from either.
# Installed as install(TARGETS) would: copied, then stripped with --strip.
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/packaging/program-file.txt" CONTENT "$<TARGET_FILE:talvesk>")
talvesk_literal(bindir "${CMAKE_INSTALL_BINDIR}")
talvesk_literal(program_record "${CMAKE_BINARY_DIR}/packaging/program-file.txt")
talvesk_literal(strip "${CMAKE_STRIP}")
install(CODE "
  set(talvesk_bindir ${bindir})
  if(CMAKE_INSTALL_PREFIX MATCHES \"^/+usr/*$\" AND talvesk_bindir STREQUAL \"bin\")
    set(talvesk_bindir games)
  endif()
  if(NOT IS_ABSOLUTE \"\${talvesk_bindir}\")
    set(talvesk_bindir \"\${CMAKE_INSTALL_PREFIX}/\${talvesk_bindir}\")
  endif()
  file(READ ${program_record} talvesk_program)
  file(INSTALL DESTINATION \"\${talvesk_bindir}\" TYPE EXECUTABLE FILES \"\${talvesk_program}\")
  if(CMAKE_INSTALL_DO_STRIP AND NOT ${strip} STREQUAL \"\")
    execute_process(COMMAND ${strip} \"\$ENV{DESTDIR}\${talvesk_bindir}/talvesk\" COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(DIRECTORY "${TALVESK_GAME_DIR}/dat" "${TALVESK_GAME_DIR}/dat2"
  DESTINATION "${TALVESK_INSTALL_DATA_DIR}")
foreach(size IN LISTS TALVESK_ICON_SIZES)
  install(FILES "${TALVESK_ICON_DIR}/${size}x${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME ${TALVESK_APP_ID}.png)
endforeach()
install(FILES "${CMAKE_BINARY_DIR}/packaging/${TALVESK_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The desktop entry starts the program by its full path (a new bin/ folder is often not on the session's
# search path until the next login), so cmake/DesktopEntry.cmake writes it at install time, when the prefix
# and the program's folder are known.
talvesk_literal(app_id "${TALVESK_APP_ID}")
talvesk_literal(datadir "${CMAKE_INSTALL_DATADIR}")
talvesk_literal(template "${CMAKE_SOURCE_DIR}/packaging/talvesk.desktop.in")
talvesk_literal(staging "${CMAKE_BINARY_DIR}/packaging")
talvesk_literal(script "${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake")
install(CODE "
  set(TALVESK_APP_ID ${app_id})
  set(TALVESK_BINDIR \"\${talvesk_bindir}\")
  set(TALVESK_DATADIR ${datadir})
  set(TALVESK_DESKTOP_TEMPLATE ${template})
  set(TALVESK_STAGING_DIR ${staging})
  include(${script})
")

# The record `make uninstall` reads, written when every file is in place: the rule is declared once this
# folder's whole CMakeLists.txt has run, so it comes after every other install rule. Its first line is
# the DESTDIR the install was made with (the files are listed without it), so that an uninstall with
# another DESTDIR can refuse instead of removing files of the same names elsewhere.
function(talvesk_install_record)
  talvesk_literal(folder "${CMAKE_BINARY_DIR}")
  install(CODE "
    set(folder ${folder})
    if(CMAKE_INSTALL_COMPONENT)
      set(record \"uninstall_manifest_\${CMAKE_INSTALL_COMPONENT}.txt\")
    else()
      set(record uninstall_manifest.txt)
    endif()
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES \"\\n\" files)
    file(WRITE \"\${folder}/\${record}\" \"DESTDIR=\$ENV{DESTDIR}\\n\${files}\\n\")
  ")
endfunction()
cmake_language(DEFER CALL talvesk_install_record)

add_custom_target(uninstall
  COMMAND "${CMAKE_COMMAND}" "-DMANIFEST=${CMAKE_BINARY_DIR}/uninstall_manifest.txt"
    "-DDATA_DIR=${TALVESK_INSTALL_DATA_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake"
  COMMENT "Removing what the last install put"
  VERBATIM)

if(TARGET talvesk_tests)
  # The install test installs the program, its data, its icons and its manual page from this build.
  add_dependencies(talvesk_tests talvesk appicons manpage)
  target_compile_definitions(talvesk_tests PRIVATE TALVESK_CMAKE="${CMAKE_COMMAND}"
    TALVESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
