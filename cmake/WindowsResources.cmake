# The Windows program's resources: its icon, the web page's own drawn at the
# sizes Windows uses, and the version information Explorer shows in the
# file's details. Built by MinGW's windres from src/winding_calculator.rc.in.
# The icon needs two drawing tools: the packages require them, and a plain
# build without them makes the program without its icon.

enable_language(RC)
include(cmake/RequireProgram.cmake)
if(WINDING_CALCULATOR_PACKAGING)
  winding_calculator_require_program(RSVG_CONVERT rsvg-convert librsvg2-bin "The program's icon")
  winding_calculator_require_program(ICOTOOL icotool icoutils "The program's icon")
else()
  find_program(RSVG_CONVERT rsvg-convert)
  find_program(ICOTOOL icotool)
endif()

set(icon_resource "")
set(icon "${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.ico")
if(RSVG_CONVERT AND ICOTOOL)
  set(icon_svg "${PROJECT_SOURCE_DIR}/web/icon.svg")
  set(icon_pngs "")
  foreach(size IN ITEMS 16 32 48 256)
    set(png "${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png")
    add_custom_command(
      OUTPUT "${png}"
      COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${icon_svg}"
      DEPENDS "${icon_svg}"
      VERBATIM)
    list(APPEND icon_pngs "${png}")
  endforeach()
  # The largest stays PNG inside the icon, as Windows keeps it.
  list(POP_BACK icon_pngs largest_png)
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND "${ICOTOOL}" --create --output "${icon}" ${icon_pngs} --raw "${largest_png}"
    DEPENDS ${icon_pngs} "${largest_png}"
    VERBATIM)
  set(icon_resource "1 ICON \"winding_calculator.ico\"")
else()
  message(STATUS "No rsvg-convert or icotool: the program is built without its icon")
endif()

set(windows_description "Grubość drutu i liczba zwojów uzwojeń transformatora przetwornicy")
set(resources "${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.rc")
configure_file("${PROJECT_SOURCE_DIR}/src/winding_calculator.rc.in" "${resources}" @ONLY)
target_sources(winding_calculator PRIVATE "${resources}")
if(icon_resource)
  set_source_files_properties("${resources}" PROPERTIES OBJECT_DEPENDS "${icon}")
endif()
