function(tolvar_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Turns forms/name.ui into a header that is included as "<folder>/forms/ui_name.h".
function(tolvar_add_forms target)
    file(GLOB forms CONFIGURE_DEPENDS forms/*.ui)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(form IN LISTS forms)
        cmake_path(GET form STEM name)
        set(header ${TOLVAR_GENERATED_DIR}/${folder}/forms/ui_${name}.h)
        add_custom_command(OUTPUT ${header} DEPENDS ${form}
            COMMAND Qt6::uic --no-autoconnection --connections pmf -o ${header} ${form} VERBATIM)
        set_source_files_properties(${header} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${header})
    endforeach()
endfunction()

# tolvar_library(<target> [SHARED] [MOC] [LINK <library>...])
# One library from every source and form of the current folder. Shared ones land in bin/.
function(tolvar_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SHARED;MOC" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_SHARED)
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TOLVAR_BIN_DIR})
        target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL)
        # Hidden visibility alone would still export the standard library's template instances.
        set(exports ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
        if(EXISTS ${exports})
            target_link_options(${target} PRIVATE LINKER:--version-script=${exports})
            set_target_properties(${target} PROPERTIES LINK_DEPENDS ${exports})
        endif()
    else()
        add_library(${target} STATIC ${sources})
    endif()
    # Without the dependency, moc misses a header that joins an existing build.
    set_target_properties(${target} PROPERTIES AUTOMOC ${ARG_MOC} AUTOGEN_TARGET_DEPENDS "${sources}")
    # Otherwise moc overlooks a header that is new to an existing build.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    tolvar_add_forms(${target})
endfunction()

# tolvar_translation(<output .qm> <.ts file> [<catalogue to merge in>...])
function(tolvar_translation output ts_file)
    cmake_path(ABSOLUTE_PATH ts_file)
    set(check ${PROJECT_SOURCE_DIR}/cmake/check_translation.cmake)
    add_custom_command(OUTPUT ${output} DEPENDS ${ts_file} ${check} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -DTS_FILE=${ts_file} -P ${check}
        COMMAND Qt6::lconvert -o ${output} ${ARGN} ${ts_file} VERBATIM)
endfunction()
