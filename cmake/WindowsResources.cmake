# The Windows program's resources: its icon, the web page's own drawn at the
# sizes Windows uses, and the version information Explorer shows in the
# file's details. Built by MinGW's windres from src/winding_calculator.rc.in.

enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

set(icon_svg "${PROJECT_SOURCE_DIR}/web/icon.svg")
set(icon "${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.ico")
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

set(windows_description "Grubość drutu i liczba zwojów uzwojeń transformatora przetwornicy")
configure_file("${PROJECT_SOURCE_DIR}/src/winding_calculator.rc.in" winding_calculator.rc @ONLY)
target_sources(winding_calculator PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.rc")
set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/winding_calculator.rc" PROPERTIES
                            OBJECT_DEPENDS "${icon}")
