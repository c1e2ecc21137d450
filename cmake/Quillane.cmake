include(Unity)

# Helpers that keep the per-folder CMake files short: every library and test
# program takes all sources below its folders, so adding a file needs no edit here.

function(_quillane_collect out)
  set(srcs)
  foreach(d ${ARGN})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp ${PROJECT_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# quillane_add_library(name DIRS dir... [DEPS lib...] [PRIVATE_DEPS lib...])
# A folder set without sources yet becomes an interface library, so layers that
# are still empty link like the others.
function(quillane_add_library name)
  cmake_parse_arguments(Q "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  _quillane_collect(srcs ${Q_DIRS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    quillane_unity(${name} ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${Q_DEPS} PRIVATE ${Q_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${QUILLANE_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${Q_DEPS})
  endif()
endfunction()

# quillane_add_test(name DIRS dir... [DEPS lib...])
function(quillane_add_test name)
  cmake_parse_arguments(Q "" "" "DIRS;DEPS" ${ARGN})
  _quillane_collect(srcs ${Q_DIRS})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  quillane_unity(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${QUILLANE_WARNINGS})
  # Not a position-independent executable: the sanitizers' checks leave millions of relocations that
  # a PIE resolves again at every start, which made starting each test cost more than running it.
  target_link_options(${name} PRIVATE -no-pie)
  # One CTest test per suite (cmake/ListTestSuites.cmake), named <program>/<suite>, so `ctest -R
  # <Subject>` still selects a subject's tests. Tests that open SDL choose its dummy drivers themselves.
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D NAME=${name} -D OUT=${suites}
      -D TMP=${CMAKE_BINARY_DIR}/test-tmp -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake
    BYPRODUCTS ${suites}
    VERBATIM)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include} "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\nelse()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# quillane_add_bench(name SOURCES file... [DEPS lib...])
function(quillane_add_bench name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} benchmark::benchmark)
  target_compile_options(${name} PRIVATE ${QUILLANE_WARNINGS})
endfunction()
