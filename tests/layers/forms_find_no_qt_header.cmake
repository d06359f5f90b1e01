# Builds the two probes of CMakeLists.txt here: the plain one must build (so a failure of the
# other is its Qt include's), and the one including <QString> must fail for want of it.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target form_probe
                RESULT_VARIABLE plain OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT plain EQUAL 0)
    message(FATAL_ERROR "a source with a form's include path does not build:\n${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target form_probe_with_qt
                RESULT_VARIABLE with_qt OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(with_qt EQUAL 0)
    message(FATAL_ERROR "a form that includes <QString> builds: Qt is on a form's include path")
endif()
if(NOT said MATCHES "QString")
    message(FATAL_ERROR "the probe including <QString> failed for another reason:\n${said}")
endif()
