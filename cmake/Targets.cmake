# The folder that ./run starts the counter from. It works wherever it is copied.
set(RUN_FOLDER ${PROJECT_BINARY_DIR}/counter)
add_custom_target(run-folder ALL)

# vexa_library(name SOURCES ... [FORMS ...] [LINKS ...])
# A static library. FORMS names definitions in resources/, without ".ui".
function(vexa_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;FORMS;LINKS" ${ARGN})
    list(TRANSFORM ARG_FORMS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/resources/\\1.ui")
    qt_wrap_ui(form_headers ${ARG_FORMS})
    add_library(${name} STATIC ${ARG_SOURCES} ${form_headers})
    target_include_directories(${name} SYSTEM PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# vexa_plugin(name FOLDER folder SOURCES ... [LINKS ...])
# A library that is loaded at run time, built as name.so into the given folder of the run folder.
function(vexa_plugin name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LINKS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${RUN_FOLDER}/${ARG_FOLDER})
    add_dependencies(run-folder ${name})
endfunction()

# vexa_run_files(name FROM folder FILES ...)
# Copies files into the run folder, under their paths below the given source folder.
function(vexa_run_files name)
    cmake_parse_arguments(ARG "" "FROM" "FILES" ${ARGN})
    foreach(file ${ARG_FILES})
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FROM}/${file})
        add_custom_command(OUTPUT ${RUN_FOLDER}/${file} DEPENDS ${source}
                           COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RUN_FOLDER}/${file})
        list(APPEND copies ${RUN_FOLDER}/${file})
    endforeach()
    add_custom_target(${name} DEPENDS ${copies})
    add_dependencies(run-folder ${name})
endfunction()

# vexa_test(name SOURCES ... [LINKS ...])
# The tests of one folder. Each executable has a folder to itself, which is the host's folder to the code under test.
function(vexa_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name}_test ${ARG_SOURCES})
    target_link_libraries(${name}_test PRIVATE test_main ${ARG_LINKS})
    set_target_properties(${name}_test PROPERTIES OUTPUT_NAME ${name} AUTOMOC OFF
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/host)
    add_test(NAME ${name} COMMAND ${name}_test)
    set_tests_properties(${name} PROPERTIES LABELS ${name})
endfunction()
