# Install-time part of the desktop entry: TALVESK_EXEC, the program's full path as the Exec key wants it.
# Run by the install step with CMAKE_INSTALL_PREFIX (without DESTDIR) and TALVESK_BINDIR set.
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
