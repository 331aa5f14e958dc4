# The Debian package, built by CPack (scripts/package.sh):
#   cmake --preset package && cmake --build --preset package && cpack --preset package

set(CPACK_PACKAGE_NAME orvex-cps)
set(CPACK_PACKAGE_VENDOR "Lindmark Korvane Electronic Co.,Ltd.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for Orvex handheld radios")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ORVEX_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(ORVEX_PACKAGE_MAINTAINER "Orvex CPS maintainers <orvex-cps@korvane.com>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVEX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps; the CJK font is what the Chinese interface
# and the editors' Chinese texts are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvex CPS finds an Orvex radio on a serial port through its programming cable,
identifies it, and reads its channels, optional features and DTMF signalling
into editors that check what is typed. It writes them back to the radio and
keeps channel sets and optional features in files. Chinese or English
interface. The command-line companion orvex-cli reads one radio into a file
and writes that file to many radios, verifying each.
.
The programming cable appears as a serial device such as /dev/ttyUSB0, which
udev gives to the group dialout. Add yourself to that group once and log in
again:  sudo usermod -aG dialout $USER")

# What Debian wants of every package: the copyright and a changelog in the documentation.
execute_process(COMMAND date -u -R -d "${ORVEX_RELEASE_DATE}"
                OUTPUT_VARIABLE ORVEX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in changelog @ONLY)
add_custom_command(
    OUTPUT changelog.gz
    COMMAND gzip -9 -n -c changelog > changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(orvex_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${ORVEX_INSTALL_DOCDIR})

include(CPack)
