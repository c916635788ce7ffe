# Install-time part of the desktop entry: writes <id>.desktop from TALVESK_DESKTOP_TEMPLATE, its Exec key the
# installed program's full path, into the applications folder below the prefix. Run by the install step with
# CMAKE_INSTALL_PREFIX (without DESTDIR), TALVESK_APP_ID, TALVESK_BINDIR, TALVESK_DATADIR and
# TALVESK_STAGING_DIR (a folder of the build where the entry is written first) set.
if(IS_ABSOLUTE "${TALVESK_BINDIR}")
  set(program "${TALVESK_BINDIR}/talvesk")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${TALVESK_BINDIR}/talvesk")
endif()
string(REGEX REPLACE "/+" "/" program "${program}")
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(TALVESK_EXEC "${program}")
else()
  # A quoted argument: \ " ` $ take a backslash, which the string escapes double again; % is doubled.
  string(REPLACE "\\" "\\\\\\\\" program "${program}")
  foreach(ch "\"" "`" "$")
    string(REPLACE "${ch}" "\\\\${ch}" program "${program}")
  endforeach()
  string(REPLACE "%" "%%" program "${program}")
  set(TALVESK_EXEC "\"${program}\"")
endif()

if(IS_ABSOLUTE "${TALVESK_DATADIR}")
  set(applications "${TALVESK_DATADIR}/applications")
else()
  set(applications "${CMAKE_INSTALL_PREFIX}/${TALVESK_DATADIR}/applications")
endif()
# Each install writes the entry in a folder of its own: installs side by side do not meet.
string(RANDOM LENGTH 16 staging)
set(staging "${TALVESK_STAGING_DIR}/desktop-${staging}")
configure_file("${TALVESK_DESKTOP_TEMPLATE}" "${staging}/${TALVESK_APP_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${staging}/${TALVESK_APP_ID}.desktop")
file(REMOVE_RECURSE "${staging}")
