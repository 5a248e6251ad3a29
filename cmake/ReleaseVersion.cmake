# The release's version and time, from the first entry of debian/changelog,
# which Debian's tools read too: one place for both. Included before
# project(), which takes the version.
#   WINDING_CALCULATOR_VERSION       as 1.0.0, the numbers the version begins with
#   WINDING_CALCULATOR_RELEASE_TIME  seconds since 1970: the entry's, or
#                                    SOURCE_DATE_EPOCH where it is given, as
#                                    dpkg-buildpackage gives it from the entry
#   WINDING_CALCULATOR_RELEASE_DATE  that time as YYYY-MM-DD, in UTC

file(READ "${CMAKE_CURRENT_LIST_DIR}/../debian/changelog" changelog)
# CMake's version is the numbers a Debian version begins with (1.0.0 of
# 1.0.0+nmu1).
if(NOT changelog MATCHES "^winding-calculator \\(([0-9]+\\.[0-9]+\\.[0-9]+)[^) ]*\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with an entry of winding-calculator "
                      "(MAJOR.MINOR.PATCH...)")
endif()
set(WINDING_CALCULATOR_VERSION "${CMAKE_MATCH_1}")

# The entry ends with its maintainer and its date, as "Thu, 17 Dec 2026
# 12:00:00 +0000": in seconds since 1970, the days since then of the date in
# the Gregorian calendar (its years counted from March, so that a leap day
# comes last), the time of day, less the offset from UTC.
set(date "([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])")
if(NOT changelog MATCHES "\n -- [^\n]*>  [A-Z][a-z][a-z], ${date}\n")
  message(FATAL_ERROR "The first entry of debian/changelog does not end with its maintainer and "
                      "a date as \"Thu, 17 Dec 2026 12:00:00 +0000\"")
endif()
set(months Mar Apr May Jun Jul Aug Sep Oct Nov Dec Jan Feb)
list(FIND months "${CMAKE_MATCH_2}" month)
if(month LESS 0)
  message(FATAL_ERROR "debian/changelog: \"${CMAKE_MATCH_2}\" is not a month")
endif()
set(year ${CMAKE_MATCH_3})
if(month GREATER_EQUAL 10)
  math(EXPR year "${year} - 1")
endif()
string(CONCAT days "365 * ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400"
                   " + (153 * ${month} + 2) / 5 + ${CMAKE_MATCH_1} - 1 - 719468")
string(CONCAT seconds "(${days}) * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60"
                      " + ${CMAKE_MATCH_6} - ${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
math(EXPR WINDING_CALCULATOR_RELEASE_TIME "${seconds}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it must be seconds since 1970")
  endif()
  set(WINDING_CALCULATOR_RELEASE_TIME "$ENV{SOURCE_DATE_EPOCH}")
endif()

# string(TIMESTAMP) writes the time SOURCE_DATE_EPOCH gives, in UTC.
set(given_time "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${WINDING_CALCULATOR_RELEASE_TIME}")
string(TIMESTAMP WINDING_CALCULATOR_RELEASE_DATE "%Y-%m-%d" UTC)
if(given_time STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${given_time}")
endif()
