# `make package`: a Debian package of the installed layout under /usr (the
# programs in bin, the data in share/tavilor, the .desktop file, the AppStream
# data and the icon), its library dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavilor)
set(CPACK_PACKAGE_VENDOR "Orlendo Products")
set(CPACK_PACKAGE_CONTACT "Orlendo Products <tavilor@orlendo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chemistry problem solver and tutor for students")
# The summary is the first line of the package's description; this follows it.
set(CPACK_PACKAGE_DESCRIPTION
    "Tavilor works through the problems of a first chemistry course: type the
known quantities, formulas and equations, and it finds the unknown with the
right significant figures and a step-by-step explanation. It covers the mole
and molecular weight, formulas, equation balancing, stoichiometry, gases,
solutions, acids and bases, thermochemistry, Lewis structures, the periodic
table and a math review. tavilor-calc runs the same calculations from the
command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG picture plug-in draws the module icons; no program links to it, so
# dpkg-shlibdeps cannot see it. The libraries found are added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Fonts that stand in for the ones the pages ask for, the desktop's opener
# for web and mail links, and a native window on Wayland desktops (without
# it the program runs through X).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
