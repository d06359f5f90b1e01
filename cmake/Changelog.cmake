# The top entry of the Debian changelog in packaging/ is the one place for the release: its
# version is the project's, the package's and the programs' --version; its maintainer signs the
# package; its date stamps the manual pages. Included before project(), which takes the version.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)

list(GET changelog_lines 0 heading)
if(NOT heading MATCHES "^numwin \\(([0-9]+(\\.[0-9]+)*)\\) ")
    message(FATAL_ERROR "packaging/changelog: the top entry must start \"numwin (X.Y.Z) \", "
                        "with a version of numbers and points only; it starts \"${heading}\"")
endif()
set(NUMWIN_VERSION ${CMAKE_MATCH_1})

# The entry's trailer line: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^ -- (.+ <.+>)  (.+)$")
        set(NUMWIN_CHANGELOG_MAINTAINER ${CMAKE_MATCH_1})
        set(NUMWIN_CHANGELOG_DATE ${CMAKE_MATCH_2})
        break()
    endif()
endforeach()
if(NOT NUMWIN_CHANGELOG_DATE)
    message(FATAL_ERROR "packaging/changelog: the top entry has no \" -- Name <address>  date\" line")
endif()
unset(changelog)
unset(changelog_lines)
unset(heading)
