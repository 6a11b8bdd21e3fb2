# `make package`: a Debian package of the installed tree (CPack's DEB
# generator), under /usr, the program stripped. The libraries it links are
# declared by dpkg-shlibdeps; the fonts it finds through fontconfig and the
# desktop's helpers are declared by hand. The copyright and the changelog go
# where Debian keeps them (usr/share/doc/quilmera).
set(QUILMERA_MAINTAINER "The Quilmera developers <developers@quilmera.app>")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quilmera)
set(changelog ${CMAKE_BINARY_DIR}/package-docs/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package-docs
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package_docs ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilmera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILMERA_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILMERA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quilmera.app/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character maker with layered parts and little scenes")
# The summary is the description's first line; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quilmera builds anime-style characters from layered sprite parts (body,
eyes, hair, clothes, accessories): tint and nudge each part, keep the
characters in a gallery with a short bio, compose scenes with several
characters, props and speech bubbles, and save pictures and animated GIFs.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-mplus, fonts-dejavu-core")
# The fonts of the scripts the interface's fonts lack (Hangul, Chinese,
# Devanagari, Thai) and the colour emoji: text shows without them, in
# whatever font fontconfig finds.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity, fonts-nanum, fonts-wqy-microhei, fonts-lohit-deva, \
fonts-tlwg-loma-otf, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
