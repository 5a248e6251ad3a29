# The release layer, on only in the package presets: the packages CPack makes
# from the install rules (a .deb and a .tar.gz, or the Windows .zip), built
# with Debian's flags where asked, and carrying the release's time, so that two
# builds of one commit give the same bytes. It stops configuring when a tool
# it needs is missing, or when the release's time is unknown.

include(cmake/RequireProgram.cmake)

set(package_name winding-calculator)  # Debian names hold no underscores
set(WINDING_CALCULATOR_MAINTAINER "${vendor} <maintainer@example.org>"
    CACHE STRING "Name and address of whoever builds the Debian package")

if(WINDING_CALCULATOR_SOURCE_TIME STREQUAL "")
  message(FATAL_ERROR
    "The time the packages carry is unknown: this source tree is neither a git clone nor a "
    "source archive made by git archive, and SOURCE_DATE_EPOCH is not given.\n"
    "Give it in seconds since 1970: the time of the commit the source comes from "
    "(git log -1 --format=%ct), for example\n"
    "  SOURCE_DATE_EPOCH=1797422400 cmake --preset ...")
endif()

# What the release's BUILDINFO says it was built from.
file(WRITE "${PROJECT_BINARY_DIR}/source-revision.txt"
     "${WINDING_CALCULATOR_SOURCE_COMMIT} ${WINDING_CALCULATOR_SOURCE_TIME}\n")

# ---- The tools the packages are made with ----

set(for_packages "Making the packages")
if(WIN32)
  winding_calculator_require_program(STRIP_NONDETERMINISM strip-nondeterminism strip-nondeterminism
                                     "${for_packages}")
else()
  winding_calculator_require_program(GZIP gzip gzip "${for_packages}")
  winding_calculator_require_program(TAR tar tar "${for_packages}")
  winding_calculator_require_program(DPKG_DEB dpkg-deb dpkg "${for_packages}")
  winding_calculator_require_program(DPKG_ARCHITECTURE dpkg-architecture dpkg-dev "${for_packages}")
  # CPack finds the Depends of the .deb with dpkg-shlibdeps, and which files
  # are programs with file.
  winding_calculator_require_program(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev "${for_packages}")
  winding_calculator_require_program(FILE file file "${for_packages}")
endif()

# ---- Debian architecture of the program, also when cross-compiling ----

set(debian_architecture "")
if(CMAKE_CXX_LIBRARY_ARCHITECTURE AND NOT WIN32)
  execute_process(
    COMMAND "${DPKG_ARCHITECTURE}" -t "${CMAKE_CXX_LIBRARY_ARCHITECTURE}" -q DEB_HOST_ARCH
    OUTPUT_VARIABLE debian_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()

# A dynamic program for another Debian architecture takes the .deb's Depends
# from that architecture's C and C++ runtimes (dpkg-shlibdeps reads their
# symbols files), which must be installed for it.
if(debian_architecture AND NOT link_statically)
  execute_process(COMMAND "${DPKG_ARCHITECTURE}" -q DEB_BUILD_ARCH OUTPUT_VARIABLE build_architecture
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT debian_architecture STREQUAL build_architecture)
    foreach(runtime IN ITEMS libc6 libstdc++6)
      execute_process(
        COMMAND dpkg-query --show "--showformat=\${db:Status-Status}" "${runtime}:${debian_architecture}"
        OUTPUT_VARIABLE runtime_status ERROR_QUIET)
      if(NOT runtime_status STREQUAL "installed")
        message(FATAL_ERROR
                "The ${debian_architecture} package's Depends come from ${runtime}:${debian_architecture}, "
                "which is not installed. On Debian: sudo dpkg --add-architecture ${debian_architecture} && "
                "sudo apt update && sudo apt install libc6:${debian_architecture} "
                "libstdc++6:${debian_architecture}")
      endif()
    endforeach()
  endif()
endif()

# ---- Debian's build flags, hardening among them, for the .deb's program ----

option(WINDING_CALCULATOR_DEBIAN_BUILD_FLAGS "Compile and link with the flags of dpkg-buildflags" OFF)
if(WINDING_CALCULATOR_DEBIAN_BUILD_FLAGS)
  winding_calculator_require_program(DPKG_BUILDFLAGS dpkg-buildflags dpkg-dev
                                     "Building with Debian's flags")
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_HOST_ARCH=${debian_architecture}
              DEB_BUILD_MAINT_OPTIONS=hardening=+all "${DPKG_BUILDFLAGS}" --get ${kind}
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

# ---- What a package holds beyond the install rules ----

if(NOT WIN32)
  # Compressed as Debian wants them: gzip -9, no name or time.
  function(winding_calculator_gzip input output)
    string(REGEX REPLACE "\\.gz$" "" uncompressed "${output}")
    add_custom_command(
      OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${input}" "${uncompressed}"
      COMMAND "${GZIP}" -9nf "${uncompressed}"
      DEPENDS "${input}"
      VERBATIM)
  endfunction()
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/compressed")

  # The manual pages.
  foreach(page IN LISTS manual_pages)
    winding_calculator_gzip("${manual}/${page}" "${compressed}/man/${page}.gz")
    list(APPEND compressed_files "${compressed}/man/${page}.gz")
  endforeach()
  install(DIRECTORY "${compressed}/man/" DESTINATION ${CMAKE_INSTALL_MANDIR})

  # The copyright file carries the licence's own words, taken from LICENSE,
  # and the changelog the release's version and time.
  string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" license_text "${license}")
  string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
  string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
  string(REPLACE "\n" "\n " license_text " ${license_text}")
  configure_file(packaging/copyright.in copyright @ONLY)
  winding_calculator_release_time(changelog_time "%a, %d %b %Y %H:%M:%S +0000")
  configure_file(packaging/changelog.in changelog @ONLY)
  winding_calculator_gzip("${CMAKE_CURRENT_BINARY_DIR}/changelog" "${compressed}/changelog.gz")
  list(APPEND compressed_files "${compressed}/changelog.gz")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/copyright" "${compressed}/changelog.gz"
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package_name})
  add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

  # The web page comes from its own build (the web preset): it is the same
  # file for every architecture; and the folder to put on a web host.
  set(WINDING_CALCULATOR_WEB_PAGE "" CACHE FILEPATH "The built web page, to install beside the program")
  if(WINDING_CALCULATOR_WEB_PAGE)
    install(FILES "${WINDING_CALCULATOR_WEB_PAGE}"
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${package_name})
  endif()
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
