# The Debian package of an installed program: `cpack -G DEB` in the build
# folder. What install() puts under the prefix goes under /usr.
set(CPACK_PACKAGE_NAME zilvan)
set(CPACK_PACKAGE_VENDOR "Zilvan team")
set(CPACK_PACKAGE_CONTACT "Zilvan team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Section design of reinforced-concrete shear walls with an opening (allowable-stress method)")
set(CPACK_PACKAGE_DESCRIPTION
    "Zilvan designs the sections of reinforced-concrete shear walls with boundary columns and one opening by the allowable-stress method of the Japanese building standards. It calculates wall pages of a project, judges them OK or NG and prints the calculation sheets. The package holds the desktop program zilvan and the command-line tool zilvan-cli.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps; Qt's plugins
# (the SVG pictures) and the Japanese fonts do not; the X11 platform comes
# with libqt6gui6, which the desktop program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info, desktop-file-utils")
include(CPack)
