# Run by cpack once it has made the packages, so that they hold nothing that
# depends on the file system they were built on, or on who built them:
#  - an archive lists its members in the order a folder of the build tree was
#    read, which differs between file systems;
#  - file modes follow the umask of whoever built or unpacked them: here
#    they are 0755 for folders and programs, 0644 for everything else;
#  - a .deb's Installed-Size counts the sizes of the build tree's folders,
#    which differ too: it is counted again as dpkg-gencontrol counts it, a KiB
#    rounded up for each file and one for each folder.
# A .zip is put right by strip-nondeterminism, as Debian's own builds are; a
# .tar.gz and a .deb are unpacked and packed again, sorted.
# Times come from SOURCE_DATE_EPOCH, which cpack has set.

function(run)
  execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Whatever the umask was: group and others get what the owner has, but writing.
set(normal_modes "u+rw,go=u-w")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    run(strip-nondeterminism --type zip --timestamp $ENV{SOURCE_DATE_EPOCH} "${package}")
    continue()
  endif()
  set(unpacked "${package}.unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")

  if(package MATCHES "\\.deb$")
    run(dpkg-deb --raw-extract "${package}" "${unpacked}")
    run(chmod -R ${normal_modes} "${unpacked}")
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
              --mode=${normal_modes} --mtime=@$ENV{SOURCE_DATE_EPOCH} --directory "${unpacked}"
              ${top}
      COMMAND gzip -9n
      OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${unpacked}")
endforeach()
