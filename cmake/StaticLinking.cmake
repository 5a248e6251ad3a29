# Sets link_statically from WINDING_CALCULATOR_STATIC: whether the program is
# linked with -static. The static libraries are tried once, when configuring:
# Debian installs them with the compiler, Fedora, RHEL and openSUSE do not.
include(CheckCXXSourceCompiles)

set(link_statically OFF)
set(static_wanted OFF)
if(WINDING_CALCULATOR_STATIC STREQUAL "ON")
  set(static_wanted ON)
elseif(WINDING_CALCULATOR_STATIC STREQUAL "AUTO"
       AND CMAKE_BUILD_TYPE STREQUAL "Release"
       AND CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows)$"
       AND NOT WINDING_CALCULATOR_SANITIZE
       AND NOT WINDING_CALCULATOR_FUZZ)
  set(static_wanted ON)
elseif(NOT WINDING_CALCULATOR_STATIC MATCHES "^(AUTO|OFF)$")
  message(FATAL_ERROR "WINDING_CALCULATOR_STATIC is AUTO, ON or OFF, not \"${WINDING_CALCULATOR_STATIC}\"")
endif()

if(static_wanted)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#include <iostream>\nint main() { std::cout << 1.5F << std::endl; }"
                            WINDING_CALCULATOR_STATIC_LIBRARIES_LINK)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(WINDING_CALCULATOR_STATIC_LIBRARIES_LINK)
    set(link_statically ON)
  elseif(WINDING_CALCULATOR_STATIC STREQUAL "ON")
    message(FATAL_ERROR
            "The program is to be linked statically (WINDING_CALCULATOR_STATIC=ON), but the static "
            "C and C++ libraries do not link. Install them (Debian: libc6-dev and libstdc++-dev, "
            "with the compiler; Fedora: glibc-static and libstdc++-static), or link dynamically "
            "with -DWINDING_CALCULATOR_STATIC=OFF.")
  else()
    message(STATUS "Linking the program dynamically: the static C and C++ libraries do not link here")
  endif()
endif()
