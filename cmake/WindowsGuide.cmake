# The Polish guide of the Windows .zip, CZYTAJ.txt: its template with the
# project's version, in Windows line ends, saying of the web page only what
# the .zip holds. The template's passages about the page stand between
# <page> and </page>: kept, without the marks, where the .zip holds the page,
# and left out where it does not. `with_page` is true (the page's path will
# do) where the .zip holds the page.
function(write_windows_guide template output with_page)
  file(READ "${template}" guide)
  if(with_page)
    string(REPLACE "<page>" "" guide "${guide}")
    string(REPLACE "</page>" "" guide "${guide}")
  else()
    string(REGEX REPLACE "<page>[^<]*</page>" "" guide "${guide}")
  endif()
  file(CONFIGURE OUTPUT "${output}" CONTENT "${guide}" @ONLY NEWLINE_STYLE CRLF)
endfunction()
