# The Debian package's own files (scripts/make-package.sh adds them to the install step's tree with the
# prefix /usr): the control data in source form, the changelog of this version and the copyright, written
# into build/packaging/debian/ with this build's version, so that the package's version is the one the
# program prints.
set(TALVESK_MAINTAINER "Talvesk developers <developers@talvesk.io>"
  CACHE STRING "Maintainer line of the Debian package (name <address>)")

# The changelog's entry is dated the release day, and the package's files take that day as their time, so
# the same sources make the same package.
execute_process(COMMAND date -u -R -d "${TALVESK_RELEASE_DATE}"
  OUTPUT_VARIABLE TALVESK_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u +%s -d "${TALVESK_RELEASE_DATE}"
  OUTPUT_VARIABLE TALVESK_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(TALVESK_DEBIAN_DIR "${CMAKE_BINARY_DIR}/packaging/debian")
configure_file("${CMAKE_SOURCE_DIR}/packaging/debian/control.in" "${TALVESK_DEBIAN_DIR}/control" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in" "${TALVESK_DEBIAN_DIR}/changelog" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${TALVESK_DEBIAN_DIR}/copyright" COPYONLY)
file(WRITE "${TALVESK_DEBIAN_DIR}/source-date-epoch" "${TALVESK_RELEASE_EPOCH}\n")
