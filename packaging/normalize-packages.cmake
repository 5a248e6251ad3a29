# Run by cpack once it has made the packages, so that they hold nothing that
# depends on the file system they were built on:
#  - an archive lists its members in the order a folder of the build tree was
#    read, which differs between file systems: it is packed again with its
#    members sorted by name (a .zip by zip-sorted.py, as libarchive's zip
#    carries each file's change time);
#  - a .deb's Installed-Size counts the sizes of the build tree's folders,
#    which differ too: it is counted again as dpkg-gencontrol counts it, a KiB
#    rounded up for each file and one for each folder.
# Times come from SOURCE_DATE_EPOCH, which cpack has set.

function(run)
  execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(unpacked "${package}.unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")

  if(package MATCHES "\\.deb$")
    run(dpkg-deb --raw-extract "${package}" "${unpacked}")
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${unpacked}" "${unpacked}/*")
    set(kibibytes 0)
    foreach(entry IN LISTS entries)
      if(entry MATCHES "^DEBIAN(/|$)")
        continue()
      endif()
      if(IS_DIRECTORY "${unpacked}/${entry}")
        math(EXPR kibibytes "${kibibytes} + 1")
      else()
        file(SIZE "${unpacked}/${entry}" bytes)
        math(EXPR kibibytes "${kibibytes} + (${bytes} + 1023) / 1024")
      endif()
    endforeach()
    file(READ "${unpacked}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kibibytes}\n" control
                         "${control}")
    file(WRITE "${unpacked}/DEBIAN/control" "${control}")
    # dpkg-deb sorts the members by name itself.
    run(dpkg-deb --root-owner-group -Zgzip --build "${unpacked}" "${package}")
  elseif(package MATCHES "\\.tar\\.gz$")
    run(tar --extract --gzip --file "${package}" --directory "${unpacked}")
    file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
    execute_process(
      COMMAND tar --create --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
              --mtime=@$ENV{SOURCE_DATE_EPOCH} --directory "${unpacked}" ${top}
      COMMAND gzip -9n
      OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
  elseif(package MATCHES "\\.zip$")
    run("${CMAKE_COMMAND}" -E chdir "${unpacked}" "${CMAKE_COMMAND}" -E tar xf "${package}")
    find_program(PYTHON3 python3 REQUIRED)
    run("${PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/zip-sorted.py" "${package}" "${unpacked}")
  endif()
  file(REMOVE_RECURSE "${unpacked}")
endforeach()
