# The Debian package: `cpack -G DEB` in the build folder makes zonerad_<version>_amd64.deb from
# what `cmake --install` installs (the program, its help file, the menu entry, icon, metainfo,
# manual page and copyright notice; never the scenario runner).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zonerad)
# All four numbers, as the program shows them (CPack would keep three).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zonerad developers")
set(CPACK_PACKAGE_CONTACT "Zonerad developers <zonerad@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RF exposure calculator for amateur radio stations")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# An installed program carries no symbol table.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps; the window is drawn in Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's platform plugin for Wayland desktops (without it the program runs through XWayland, and
# QT_QPA_PLATFORM=wayland cannot start it), and Qt's own translations of its dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Varsk Zonerad predicts the radio-frequency exposure around a transmitting
amateur station and tells the operator how far people must stay from the
antenna. It takes the band or frequency, the transmitter power, feed losses,
the transmission mode and averaging period, the antenna (parabolic dish,
stacked Yagi arrays or low-gain HF antennas) and the exposure standard
(ARPANSA, ICNIRP as adopted by the CEU, FCC, or a user-set limit), and shows
the limits, the EIRP, the far-field boundary, the exclusion zone and tower
height charts at once.")

include(CPack)
