# Finds a program that a build step runs, or stops configuring with a message
# that names it and the Debian package that has it.
function(winding_calculator_require_program variable program package purpose)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR "${purpose} needs ${program}, which is not installed. "
                        "On Debian: sudo apt install ${package}")
  endif()
endfunction()
