# What cmake --install puts in place, under GNUInstallDirs' folders: the
# program and its manual pages in English and in Polish (the web build
# installs the web page: web/CMakeLists.txt); on Windows, the program with its
# licence and a short Polish guide beside it, both with Windows line ends, as
# Windows tools are shipped, and the web page, where one is given, of which
# alone the guide then speaks. The manual pages carry the project's version
# and the release's date.

if(WIN32)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS winding_calculator RUNTIME DESTINATION .)
  # The page is built by Emscripten, not by this toolchain: a release gives
  # the one it built for its other files, so that every copy is the same.
  set(WINDING_CALCULATOR_WEB_PAGE "" CACHE FILEPATH
      "The web page already built (winding_calculator.html), to install beside the program")
  if(WINDING_CALCULATOR_WEB_PAGE)
    if(NOT EXISTS "${WINDING_CALCULATOR_WEB_PAGE}")
      message(FATAL_ERROR "WINDING_CALCULATOR_WEB_PAGE: there is no ${WINDING_CALCULATOR_WEB_PAGE}")
    endif()
    install(FILES "${WINDING_CALCULATOR_WEB_PAGE}" DESTINATION . RENAME winding_calculator.html)
  elseif(WINDING_CALCULATOR_PACKAGING)
    message(STATUS "The .zip holds no web page: -DWINDING_CALCULATOR_WEB_PAGE=PATH gives one")
  endif()
  include(cmake/WindowsGuide.cmake)
  write_windows_guide(docs/CZYTAJ.txt.in "${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt"
                      "${WINDING_CALCULATOR_WEB_PAGE}")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt" "${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt"
          DESTINATION .)
  return()
endif()

install(TARGETS winding_calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages, each by its place under the manual's root.
set(manual "${CMAKE_CURRENT_BINARY_DIR}/man")
configure_file(docs/winding_calculator.1.in "${manual}/man1/winding_calculator.1" @ONLY)
configure_file(docs/pl/winding_calculator.1.in "${manual}/pl/man1/winding_calculator.1" @ONLY)
install(DIRECTORY "${manual}/" DESTINATION ${CMAKE_INSTALL_MANDIR})

