# The Windows guide speaks only of what its .zip holds: of the web page where
# the page is put in, and not a word of it where it is not, with no blank
# line left over where its passages were.
# Usage: cmake -DSOURCE_DIR=PROJECT_ROOT -DWORK_DIR=FOLDER -P windows_guide_test.cmake
cmake_minimum_required(VERSION 3.25)
include("${SOURCE_DIR}/cmake/WindowsGuide.cmake")
set(PROJECT_VERSION 1.2.3)
foreach(with_page IN ITEMS ON OFF)
  set(guide_file "${WORK_DIR}/CZYTAJ-page-${with_page}.txt")
  write_windows_guide("${SOURCE_DIR}/docs/CZYTAJ.txt.in" "${guide_file}" ${with_page})
  file(READ "${guide_file}" guide)
  string(FIND "${guide}" "winding_calculator.html" page_named)
  string(REGEX MATCH "</?page>|\r\n\r\n\r\n|@PROJECT_VERSION@" left_over "${guide}")
  if(with_page AND page_named EQUAL -1)
    message(FATAL_ERROR "The guide of a .zip with the page does not name it")
  endif()
  if(NOT with_page AND NOT page_named EQUAL -1)
    message(FATAL_ERROR "The guide of a .zip without the page names it")
  endif()
  if(left_over)
    message(FATAL_ERROR "The guide has what its template should not leave: ${left_over}")
  endif()
endforeach()
