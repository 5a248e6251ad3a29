# The web page's toolchain: Emscripten's own CMake toolchain file, from
# wherever this system's Emscripten keeps it (em-config says where).
find_program(WINDING_CALCULATOR_EM_CONFIG em-config)
if(NOT WINDING_CALCULATOR_EM_CONFIG)
  message(FATAL_ERROR "The web page needs Emscripten, which is not installed. "
                      "On Debian: sudo apt install emscripten")
endif()
execute_process(
  COMMAND "${WINDING_CALCULATOR_EM_CONFIG}" EMSCRIPTEN_ROOT
  OUTPUT_VARIABLE emscripten_root
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
