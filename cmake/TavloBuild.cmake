# Compiler settings and helper functions shared by every layer.

find_program(TAVLO_CCACHE ccache)
if(TAVLO_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${TAVLO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TAVLO_CCACHE})
endif()

add_compile_options(-Wall -Wextra)
if(WIN32)
  # ELF symbol visibility (platform/com/object.h keeps each library's object
  # count to itself with it) means nothing in a DLL, which has its own copy of
  # every inline variable anyway; GCC would warn at each use.
  add_compile_options(-Wno-attributes)
endif()
# Debug info at the lowest level keeps links fast on small machines while
# still giving usable backtraces.
string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
string(REPLACE "-g" "-g1" CMAKE_C_FLAGS_RELWITHDEBINFO "${CMAKE_C_FLAGS_RELWITHDEBINFO}")

if(TAVLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage-guided fuzz targets (fuzz/) need clang's libFuzzer; the code they
# reach is instrumented for coverage, the targets themselves link the fuzzer.
if(TAVLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAVLO_FUZZ needs clang (libFuzzer); configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Libraries must not leave symbols undefined: a missing dependency shows at
# link time, not when a host loads the library. clang links the sanitizer
# runtimes into executables only, and its sanitized libraries take them from
# there, so its sanitizer build leaves that check to the normal build.
if(NOT (TAVLO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  add_link_options(LINKER:--no-undefined)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# tavlo_library(NAME <target> [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [LIBS ...])
# PUBLIC_LIBS are the libraries the target's public headers need (its users
# get them too); LIBS are its own business.
function(tavlo_library)
  cmake_parse_arguments(ARG "SHARED;STATIC;MODULE" "NAME" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  if(ARG_STATIC)
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  else()
    add_library(${ARG_NAME} SHARED ${ARG_SOURCES})
  endif()
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
  if(WIN32)
    # DLLs go by their plain names (tavlo_test_server.dll).
    set_target_properties(${ARG_NAME} PROPERTIES PREFIX "")
  endif()
endfunction()

# tavlo_test(NAME <exe> SOURCES ... LIBS ...): a GoogleTest executable run by
# CTest. Each test case gets a fresh temporary system root (tests/support).
function(tavlo_test)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE tavlo_test_support ${ARG_LIBS})
  target_link_options(${ARG_NAME} PRIVATE LINKER:--export-dynamic-symbol=__lsan_default_suppressions)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "TAVLO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;TAVLO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tavlo_host_scripts(PREFIX <name> [FOLDER <dir>]): one CTest test per host
# script (*.js) in FOLDER (default: the current source folder), named
# <name>_<script>, run by tests/hosts/run_host_script.sh in a fresh system
# root; the script's own directives say what it expects.
function(tavlo_host_scripts)
  cmake_parse_arguments(ARG "" "PREFIX;FOLDER" "" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${ARG_FOLDER}/*.js)
  foreach(script IN LISTS scripts)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${ARG_PREFIX}_${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/hosts/run_host_script.sh ${CMAKE_BINARY_DIR}/bin ${script})
    set_tests_properties(${ARG_PREFIX}_${name} PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()

# tavlo_bench(NAME <exe> SOURCES ... LIBS ...): a Google Benchmark executable.
function(tavlo_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE benchmark::benchmark ${ARG_LIBS})
endfunction()

# Resource archives built from resources/ (tavlo_resource_archive).
include(${CMAKE_CURRENT_LIST_DIR}/TavloResources.cmake)
