# Writes the service worker of a site folder from its template: the files it
# keeps, and a cache name made from their checksums, so that any change to
# them makes a new cache. Run after every other file of the site is in place:
#   cmake -DSITE=folder -DTEMPLATE=sw.js.in -P service-worker.cmake

file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
# robots.txt is for search engines; the page never asks for it.
list(REMOVE_ITEM files sw.js robots.txt)
list(SORT files)
set(checksums "")
set(site_files "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" checksum)
  string(APPEND checksums "${checksum} ${file}\n")
  string(APPEND site_files ", \"${file}\"")
endforeach()
string(SHA256 site_checksum "${checksums}")
string(SUBSTRING "${site_checksum}" 0 16 site_checksum)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
