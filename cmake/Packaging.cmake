# `cpack -G DEB` in a release build folder makes a Debian package of what `cmake --install` puts in
# place: the stripped programs, their language libraries in /usr/lib/zelvo, the desktop entry, the
# *.mwf type, the icon, the manual pages, the copyright and the changelog.
set(ZELVO_MAINTAINER "Zelvo maintainers <maintainers@zelvo.example.org>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")

set(ZELVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zelvo)
set(ZELVO_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${ZELVO_PACKAGE_FILES}/changelog @ONLY)
# Debian keeps changelogs compressed, without a time stamp, so the package is reproducible.
add_custom_command(OUTPUT ${ZELVO_PACKAGE_FILES}/changelog.gz
                   COMMAND gzip -9nfk ${ZELVO_PACKAGE_FILES}/changelog
                   DEPENDS ${ZELVO_PACKAGE_FILES}/changelog)
add_custom_target(zelvo_changelog ALL DEPENDS ${ZELVO_PACKAGE_FILES}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${ZELVO_DOC_DIR})
install(FILES ${ZELVO_PACKAGE_FILES}/changelog.gz DESTINATION ${ZELVO_DOC_DIR})

set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VENDOR "The Zelvo developers")
set(CPACK_PACKAGE_CONTACT "${ZELVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The long description under the summary; CPack indents its lines and marks the empty line as the
# paragraph break the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelvo opens the MFER recordings (*.mwf) that ECG carts, Holter recorders, EEG
systems and bedside monitors write, and shows each kind in the display made
for it: resting 12-lead ECGs as a paper ECG sheet at 25 mm/s and 10 mm/mV,
long-term ECGs as a compressed strip with a one-minute detail window, EEGs as
montage derivations, blood-pressure recordings with an mmHg scale, and any
other recording as channel bands.

Amplitudes, intervals and heart rates are measured with the mouse, and pages
print at true paper scale. The interface speaks English, Japanese and
simplified Chinese. zelvo-cli reads, renders and prints recordings without a
display.")
# The sheets' fonts: the metric-compatible Times New Roman and Arial, a Japanese gothic face, and a
# simplified-Chinese face for the Chinese interface.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-ipafont-gothic, fonts-wqy-microhei")
include(CPack)
