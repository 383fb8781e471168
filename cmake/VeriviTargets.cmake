# Helpers that give every library and test target of the project the same shape.

# Warnings for every target of ours.
function(verivi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-unused-parameter)
  if(VERIVI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The numeric policy for code that feeds the board physics: identical float results on every
# build. No contraction into fused multiply-adds, no fast-math. g++ 12 has no
# -fexcess-precision=standard for C++; on x86-64 and arm64 floats are evaluated in their own
# precision anyway, which the sources check with FLT_EVAL_METHOD == 0.
function(verivi_deterministic_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fexcess-precision=standard VERIVI_HAS_EXCESS_PRECISION)
  if(VERIVI_HAS_EXCESS_PRECISION)
    target_compile_options(${target} PRIVATE -fexcess-precision=standard)
  endif()
endfunction()

# verivi_library(NAME <target> [DIRS <subdirs>...] [DEPS <targets>...] [DETERMINISTIC])
# One static library from every .cpp in the calling folder (and the listed sub-folders).
function(verivi_library)
  cmake_parse_arguments(ARG "DETERMINISTIC" "NAME" "DIRS;DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  verivi_warnings(${ARG_NAME})
  if(ARG_DETERMINISTIC)
    verivi_deterministic_float(${ARG_NAME})
  endif()
endfunction()

# verivi_test(NAME <target> LABEL <label> [DEPS <targets>...])
# One GoogleTest program from every *_test.cpp in the calling folder, registered with CTest.
function(verivi_test)
  cmake_parse_arguments(ARG "" "NAME;LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  add_executable(${ARG_NAME} ${sources} ${support})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  verivi_warnings(${ARG_NAME})
  # Window tests share one X display: two windows at once would take each other's focus and clicks.
  set(lock "")
  if(ARG_LABEL STREQUAL "window")
    set(lock RESOURCE_LOCK x_display)
  endif()
  gtest_discover_tests(${ARG_NAME}
    PROPERTIES LABELS ${ARG_LABEL} ${lock}
    ENVIRONMENT "VERIVI_ASSETS=${PROJECT_BINARY_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every immediate sub-folder of the calling folder that has a CMakeLists.txt. Folders whose
# path matches the regular expression VERIVI_SKIP_DIRS are left out (to build part of the tree).
set(VERIVI_SKIP_DIRS "" CACHE STRING "Regular expression of folders to leave out of the build")
function(verivi_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${child})
    if(VERIVI_SKIP_DIRS AND rel MATCHES "${VERIVI_SKIP_DIRS}")
      continue()
    endif()
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
