# How a layer and a program are built. Each takes every source file below its folder.
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(settings INTERFACE GLM_FORCE_CTOR_INIT)
target_compile_options(settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wmissing-prototypes -Werror -Wno-missing-field-initializers)
# SDL asks for thread support; all targets compile with it, so that they can share one precompiled header.
target_compile_options(settings INTERFACE -pthread)
target_link_libraries(settings INTERFACE glm::glm fmt::fmt Threads::Threads)
# A library that a program does not call is not loaded with it: Bullet's package offers more than collision.
target_link_options(settings INTERFACE LINKER:--as-needed)

# The library headers are precompiled once, with the flags that every target shares, and each target reuses them.
if(TIPTOE_PRECOMPILE)
    # CMake precompiles only for a target that has a source of its own.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_link_libraries(precompiled PRIVATE settings)
    target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endif()

function(tiptoe_precompile target)
    if(TIPTOE_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

function(tiptoe_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${ARGN} "")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE settings)
    tiptoe_precompile(${target})
endfunction()

# tiptoe_add_layer(name [EXCEPT file...]) makes the archive `name_code` and the target `name` to link against.
# That takes the whole archive, because a class that only content names is reached through reflection alone.
function(tiptoe_add_layer name)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    list(TRANSFORM ARG_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name}_code STATIC)
    tiptoe_add_sources(${name}_code ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_EXCEPT})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE settings $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>)
endfunction()

# tiptoe_add_program(name folder library...)
function(tiptoe_add_program name folder)
    add_executable(${name})
    tiptoe_add_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
