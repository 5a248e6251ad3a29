# What cmake --install puts in place, under GNUInstallDirs' folders: the
# program, its manual pages in English and in Polish, and, where they were
# built (the web preset), the web page and the folder for a web host, as data;
# on Windows, the program with its licence and a short Polish guide beside it,
# both with Windows line ends, as Windows tools are shipped. The manual pages
# carry the project's version and the release's date.

# Folders made by the install are 0755 whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(docs/CZYTAJ.txt.in CZYTAJ.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS winding_calculator RUNTIME DESTINATION .)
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

# The web page is built by a build of its own (the web preset), the same file
# for every architecture: given here, it is installed as data.
set(WINDING_CALCULATOR_WEB_PAGE "" CACHE FILEPATH "The built web page, to install beside the program")
set(WINDING_CALCULATOR_WEB_SITE "" CACHE PATH "The built web site folder, to install beside the page")
set(web_data ${CMAKE_INSTALL_DATADIR}/winding-calculator)
if(WINDING_CALCULATOR_WEB_PAGE)
  install(FILES "${WINDING_CALCULATOR_WEB_PAGE}" DESTINATION ${web_data})
endif()
if(WINDING_CALCULATOR_WEB_SITE)
  install(DIRECTORY "${WINDING_CALCULATOR_WEB_SITE}/" DESTINATION ${web_data}/site)
endif()
