# zyq_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
# One GoogleTest executable per group of tests. Every test runs on Qt's offscreen platform, in a
# private home (see tests/support/TestMain.cpp), from its own build folder.
function(zyq_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} zyq_test_main)
    gtest_discover_tests(${ARG_NAME}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    )
endfunction()
