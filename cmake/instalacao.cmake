# What `cmake --install` puts in place, and the packages CPack makes of it:
#   bin/                      avl_demo, avl_shell (and the DLL on Windows)
#   include/ArvoreAVL.h
#   lib/                      the library
#   lib/cmake/ArvoreAVL/      the CMake package: find_package(ArvoreAVL CONFIG)
#   lib/pkgconfig/arvore_avl.pc
#   share/arvore-avl/avl.html the web page, when it has been built
# (lib/ being CMAKE_INSTALL_LIBDIR). Every path is relative to the prefix
# chosen at install time, so `cmake --install build --prefix DIR` works.

include(CMakePackageConfigHelpers)

set(ARVORE_AVL_DESTINO_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/ArvoreAVL)

install(TARGETS arvore_avl EXPORT ArvoreAVLTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS avl_demo avl_shell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The web page is built apart, with Emscripten (emcmake cmake -S . -B build-web
# && cmake --build build-web). ARVORE_AVL_PAGINA names the built avl.html to
# install and package: "auto" takes build-web/avl.html when it is there as
# this build is configured, a path takes that file, and empty takes none.
set(ARVORE_AVL_PAGINA auto CACHE STRING "The built web page (avl.html) to install: auto, a path, or empty")
set(ARVORE_AVL_PAGINA_INSTALADA "")
if(ARVORE_AVL_PAGINA STREQUAL "auto")
  if(EXISTS ${PROJECT_SOURCE_DIR}/build-web/avl.html)
    set(ARVORE_AVL_PAGINA_INSTALADA ${PROJECT_SOURCE_DIR}/build-web/avl.html)
  endif()
elseif(ARVORE_AVL_PAGINA)
  if(NOT EXISTS "${ARVORE_AVL_PAGINA}")
    message(FATAL_ERROR "ARVORE_AVL_PAGINA: ${ARVORE_AVL_PAGINA} does not exist; build the page first")
  endif()
  set(ARVORE_AVL_PAGINA_INSTALADA "${ARVORE_AVL_PAGINA}")
endif()
if(ARVORE_AVL_PAGINA_INSTALADA)
  message(STATUS "Installing and packaging the web page ${ARVORE_AVL_PAGINA_INSTALADA}")
  install(FILES ${ARVORE_AVL_PAGINA_INSTALADA} DESTINATION ${CMAKE_INSTALL_DATADIR}/arvore-avl)
endif()
if(BUILD_SHARED_LIBS AND UNIX AND NOT APPLE)
  # The installed programs find the shared library next to them, wherever
  # the prefix is.
  file(RELATIVE_PATH ARVORE_AVL_BIN_PARA_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
  set_target_properties(avl_demo avl_shell PROPERTIES INSTALL_RPATH "$ORIGIN/${ARVORE_AVL_BIN_PARA_LIB}")
endif()

# The CMake package. A static library carries the C++ runtime as a link
# language of its imported target, so C programs link it with no more ado.
install(EXPORT ArvoreAVLTargets NAMESPACE ArvoreAVL:: DESTINATION ${ARVORE_AVL_DESTINO_CMAKE})
configure_package_config_file(cmake/ArvoreAVLConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/ArvoreAVLConfig.cmake
                              INSTALL_DESTINATION ${ARVORE_AVL_DESTINO_CMAKE})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ArvoreAVLConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ArvoreAVLConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/ArvoreAVLConfigVersion.cmake
        DESTINATION ${ARVORE_AVL_DESTINO_CMAKE})

# pkg-config. A C program that links the static library needs the C++
# runtime, which pkg-config must then name in Libs; next to a shared library
# it is only a private dependency.
set(ARVORE_AVL_RUNTIME_CXX "")
foreach(biblioteca IN LISTS CMAKE_CXX_IMPLICIT_LINK_LIBRARIES)
  if(biblioteca MATCHES "^(stdc\\+\\+|c\\+\\+)$")
    string(APPEND ARVORE_AVL_RUNTIME_CXX " -l${biblioteca}")
  endif()
endforeach()
get_target_property(ARVORE_AVL_TIPO arvore_avl TYPE)
if(ARVORE_AVL_TIPO STREQUAL "STATIC_LIBRARY")
  set(ARVORE_AVL_PC_LIBS "${ARVORE_AVL_RUNTIME_CXX}")
  set(ARVORE_AVL_PC_LIBS_PRIVADAS "")
else()
  set(ARVORE_AVL_PC_LIBS "")
  set(ARVORE_AVL_PC_LIBS_PRIVADAS "${ARVORE_AVL_RUNTIME_CXX}")
endif()
# The file finds the prefix from its own place (pkg-config's pcfiledir), so
# it stays right for any --prefix, in the .deb, and in a tarball unpacked
# anywhere. Folders given as absolute paths are taken as they are.
set(ARVORE_AVL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${ARVORE_AVL_PC_DIR}")
  set(ARVORE_AVL_PC_PREFIXO "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH ARVORE_AVL_PC_SOBE /${ARVORE_AVL_PC_DIR} /)
  string(REGEX REPLACE "/$" "" ARVORE_AVL_PC_SOBE "${ARVORE_AVL_PC_SOBE}")
  set(ARVORE_AVL_PC_PREFIXO "\${pcfiledir}/${ARVORE_AVL_PC_SOBE}")
endif()
foreach(pasta INCLUDEDIR LIBDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${pasta}}")
    set(ARVORE_AVL_PC_${pasta} "${CMAKE_INSTALL_${pasta}}")
  else()
    set(ARVORE_AVL_PC_${pasta} "\${prefix}/${CMAKE_INSTALL_${pasta}}")
  endif()
endforeach()
configure_file(cmake/arvore_avl.pc.in ${CMAKE_CURRENT_BINARY_DIR}/arvore_avl.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/arvore_avl.pc DESTINATION ${ARVORE_AVL_PC_DIR})

# Packages: a .deb and a .tar.gz on Linux, a .zip on Windows.
set(CPACK_PACKAGE_NAME arvore-avl)
set(CPACK_PACKAGE_VENDOR "ArvoreAVL")
set(CPACK_PACKAGE_CONTACT "ArvoreAVL developers <arvore-avl@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "AVL tree of int keys: a C and C++ library and its demonstration")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A height-balanced binary search tree of int keys whose every rotation prints a trace "
       "line, with its header, CMake package and pkg-config file, the demonstration avl_demo "
       "and the explorer avl_shell.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
