# The Windows .zip, made by CPack from the install rules: the program, its
# licence and the Polish guide. It is made afresh from the same files, so only
# its times and member attributes differ from one build to another, which the
# release sets right with Debian's strip-nondeterminism (packaging/build-all.sh).
# No CPACK_STRIP_FILES: the program is stripped as it is linked, and strip
# would stamp it with the time of packaging.

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR "${vendor}")
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}")
include(CPack)
