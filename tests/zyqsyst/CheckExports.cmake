# cmake -DLIBRARY=path -P CheckExports.cmake: fails unless the library's dynamic symbol table
# defines exactly the eleven operations.
execute_process(COMMAND nm -D --defined-only --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX REPLACE "\n$" "" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")
list(SORT symbols)
set(expected AFFCHOIX AFFILOGO AFFMESSA BASEDOC BASELIVR LECODE NOMBASE NOMPOLICE QUELDIR
             TAILLEPOLICE VERSIONETNOM)
if(NOT symbols STREQUAL expected)
    message(FATAL_ERROR "exported: ${symbols}\nexpected: ${expected}")
endif()
