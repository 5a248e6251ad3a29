# Install rules and the packages CPack makes from them: a Debian package and a
# .tar.gz. Two builds of one commit give the same bytes: timestamps come from
# the last commit and no build path reaches the files.

set(package_name winding-calculator)  # Debian names hold no underscores
set(WINDING_CALCULATOR_MAINTAINER "${vendor} <maintainer@example.org>"
    CACHE STRING "Name and address of whoever builds the Debian package")

# ---- The time of the build: that of the last commit ----

# SOURCE_DATE_EPOCH when it is given; in a clone, the time of its last commit;
# a source tree without its history must be told.
set(source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(source_date_epoch STREQUAL "")
  find_package(Git QUIET)
  if(Git_FOUND)
    # Only this project's own history: not that of a repository around it.
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE work_tree
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(work_tree AND work_tree STREQUAL PROJECT_SOURCE_DIR)
      execute_process(
        COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE source_date_epoch
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
endif()
if(NOT source_date_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "The time the packages carry is unknown: this source tree has no git history.\n"
    "Give it as SOURCE_DATE_EPOCH, in seconds since 1970: the time of the commit the "
    "source comes from (git log -1 --format=%ct), for example\n"
    "  SOURCE_DATE_EPOCH=1797422400 cmake --preset ...")
endif()

# ---- Debian architecture of the program, also when cross-compiling ----

set(debian_architecture "")
if(CMAKE_CXX_LIBRARY_ARCHITECTURE)
  execute_process(
    COMMAND dpkg-architecture -t "${CMAKE_CXX_LIBRARY_ARCHITECTURE}" -q DEB_HOST_ARCH
    OUTPUT_VARIABLE debian_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

# ---- Debian's build flags, hardening among them, for the .deb's program ----

option(WINDING_CALCULATOR_DEBIAN_BUILD_FLAGS "Compile and link with the flags of dpkg-buildflags" OFF)
if(WINDING_CALCULATOR_DEBIAN_BUILD_FLAGS)
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_HOST_ARCH=${debian_architecture}
              DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      target_link_options(winding_calculator_options INTERFACE ${flags})
    else()
      target_compile_options(winding_calculator_options INTERFACE ${flags})
    endif()
  endforeach()
endif()

# ---- Documents and install ----

# Folders made by the install are 0755 whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Compressed as Debian wants them: gzip -9, no name or time.

function(winding_calculator_gzip input output)
  string(REGEX REPLACE "\\.gz$" "" uncompressed "${output}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${input}" "${uncompressed}"
    COMMAND gzip -9nf "${uncompressed}"
    DEPENDS "${input}"
    VERBATIM)
endfunction()

if(WIN32)
  # As Windows tools are shipped: the program with its licence and a short
  # Polish guide beside it, both with Windows line ends.
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(docs/CZYTAJ.txt CZYTAJ.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS winding_calculator RUNTIME DESTINATION .)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt" "${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt"
          DESTINATION .)
else()
  # The copyright file carries the licence's own words, taken from LICENSE.
  string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" license_text "${license}")
  string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
  string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
  string(REPLACE "\n" "\n " license_text " ${license_text}")
  configure_file(packaging/copyright.in copyright @ONLY)

  configure_file(packaging/changelog.in changelog-source @ONLY)
  set(docs_dir "${CMAKE_CURRENT_BINARY_DIR}/docs")
  file(MAKE_DIRECTORY "${docs_dir}/pl")
  winding_calculator_gzip("${CMAKE_CURRENT_BINARY_DIR}/changelog-source" "${docs_dir}/changelog.gz")
  winding_calculator_gzip("${PROJECT_SOURCE_DIR}/docs/winding_calculator.1"
                          "${docs_dir}/winding_calculator.1.gz")
  winding_calculator_gzip("${PROJECT_SOURCE_DIR}/docs/pl/winding_calculator.1"
                          "${docs_dir}/pl/winding_calculator.1.gz")
  add_custom_target(
    compressed_docs ALL DEPENDS "${docs_dir}/changelog.gz" "${docs_dir}/winding_calculator.1.gz"
                                "${docs_dir}/pl/winding_calculator.1.gz")

  install(TARGETS winding_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES "${docs_dir}/winding_calculator.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES "${docs_dir}/pl/winding_calculator.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/copyright" "${docs_dir}/changelog.gz"
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package_name})

  # The web page comes from its own build (the web preset): it is the same
  # file for every architecture.
  set(WINDING_CALCULATOR_WEB_PAGE "" CACHE FILEPATH "The built web page, to install beside the program")
  if(WINDING_CALCULATOR_WEB_PAGE)
    install(FILES "${WINDING_CALCULATOR_WEB_PAGE}"
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${package_name})
  endif()
  # And the folder to put on a web host, for whoever hosts it.
  set(WINDING_CALCULATOR_WEB_SITE "" CACHE PATH "The built web site folder, to install beside the page")
  if(WINDING_CALCULATOR_WEB_SITE)
    install(DIRECTORY "${WINDING_CALCULATOR_WEB_SITE}/"
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${package_name}/site)
  endif()
endif()

# ---- Packages ----

set(CPACK_PACKAGE_VENDOR "${vendor}")
set(CPACK_PACKAGE_CONTACT "${WINDING_CALCULATOR_MAINTAINER}")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}")
  # No CPACK_STRIP_FILES: the program is stripped as it is linked, and strip
  # would stamp it with the time of packaging.
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_PACKAGE_FILE_NAME
      "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/cpack-project-config.cmake")
# Member order and sizes that do not depend on the build's file system.
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/normalize-packages.cmake")
configure_file(packaging/cpack-project-config.cmake.in cpack-project-config.cmake @ONLY)

set(CPACK_DEBIAN_PACKAGE_NAME ${package_name})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(debian_architecture)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_architecture})
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console calculator for the windings of a converter's transformer")
set(CPACK_PACKAGE_DESCRIPTION "Asks in Polish for the converter's power, the core cross-section in square
centimetres and the secondary voltage, and prints the wire thickness and the
number of turns for the primary and the secondary winding.")

include(CPack)
