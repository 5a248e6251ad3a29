# The commit this source tree comes from and its time, which the manual pages
# and the packages carry as the release's date:
#   WINDING_CALCULATOR_SOURCE_COMMIT  its hash, or empty
#   WINDING_CALCULATOR_SOURCE_TIME    seconds since 1970, or empty
#   WINDING_CALCULATOR_RELEASE_DATE   that time as YYYY-MM-DD, or empty
# The time is SOURCE_DATE_EPOCH when it is given; in a clone, the time of its
# last commit; in a source archive made by git archive, what git wrote into
# packaging/source-revision.txt. A plain build does without them; the
# packages stop when the time is unknown.

set(WINDING_CALCULATOR_SOURCE_COMMIT "")
set(WINDING_CALCULATOR_SOURCE_TIME "$ENV{SOURCE_DATE_EPOCH}")

set(revision "")
find_package(Git QUIET)
if(Git_FOUND)
  # Only this project's own history: not that of a repository around it. The
  # paths are compared as real paths, as git answers through a symbolic link.
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    RESULT_VARIABLE not_a_clone
    OUTPUT_VARIABLE work_tree
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT not_a_clone)
    file(REAL_PATH "${work_tree}" work_tree)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_tree)
    if(work_tree STREQUAL source_tree)
      execute_process(
        COMMAND "${GIT_EXECUTABLE}" log -1 "--format=%H %ct"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE revision
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
endif()
if(NOT revision MATCHES "^[0-9a-f]+ [0-9]+$")
  # git archive fills this file in (export-subst in .gitattributes).
  file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/source-revision.txt" revision LIMIT_COUNT 1)
endif()
if(revision MATCHES "^([0-9a-f]+) ([0-9]+)$")
  set(WINDING_CALCULATOR_SOURCE_COMMIT "${CMAKE_MATCH_1}")
  if(WINDING_CALCULATOR_SOURCE_TIME STREQUAL "")
    set(WINDING_CALCULATOR_SOURCE_TIME "${CMAKE_MATCH_2}")
  endif()
endif()
if(NOT WINDING_CALCULATOR_SOURCE_TIME MATCHES "^[0-9]*$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${WINDING_CALCULATOR_SOURCE_TIME}\": it must be "
                      "seconds since 1970, as git log -1 --format=%ct prints them.")
endif()

# string(TIMESTAMP) writes the time SOURCE_DATE_EPOCH gives, in UTC.
function(winding_calculator_release_time variable format)
  set(given "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${WINDING_CALCULATOR_SOURCE_TIME}")
  string(TIMESTAMP written "${format}" UTC)
  if(given STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${given}")
  endif()
  set(${variable} "${written}" PARENT_SCOPE)
endfunction()

set(WINDING_CALCULATOR_RELEASE_DATE "")
if(NOT WINDING_CALCULATOR_SOURCE_TIME STREQUAL "")
  winding_calculator_release_time(WINDING_CALCULATOR_RELEASE_DATE "%Y-%m-%d")
endif()
