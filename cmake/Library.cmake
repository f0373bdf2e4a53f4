# The .cpp files below a folder, without those whose path matches EXCLUDE.
function(keldor_sources result folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One library, keldor_<name>, from a folder. USES names our own libraries; WRAPS names outside ones, whose headers
# stay in this library's .cpp files.
function(keldor_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES;WRAPS" ${ARGN})
    keldor_sources(sources ${folder} EXCLUDE "${ARG_EXCLUDE}")
    list(TRANSFORM ARG_USES PREPEND keldor_)
    if(NOT sources)
        add_library(keldor_${name} INTERFACE)
        target_link_libraries(keldor_${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(keldor_${name} STATIC ${sources})
    target_link_libraries(keldor_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
endfunction()
