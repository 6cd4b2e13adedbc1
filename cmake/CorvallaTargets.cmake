# Helpers that keep every target of the game built the same way.
#
#   corvalla_library(<name> DIR <folder under src/> [EXCLUDE <subfolders>...] [LINKS <targets>...])
#     A static library made of every .cpp below src/<folder> (an INTERFACE
#     library when the folder holds headers only). LINKS are public: a layer
#     declares what it stands on, and the build shows the architecture.
#     EXCLUDE leaves out subfolders that another target builds.
#
#   corvalla_test(<name> DIR <folder under tests/> [EXCLUDE <subfolders>...] [LINKS <targets>...])
#     A GoogleTest program of every .cpp below tests/<folder>, registered
#     with CTest test by test.
#
#   corvalla_bench(<name> SOURCES <files>... [LINKS <targets>...])

set(CORVALLA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)
# g++ 12's optimiser reports buffer and overlap warnings inside the standard library's inlined
# copies that do not hold (known false positives at -O2/-O3); they stay warnings there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  list(APPEND CORVALLA_WARNINGS -Wno-error=stringop-overflow -Wno-error=restrict -Wno-error=array-bounds
    -Wno-error=stringop-overread)
endif()

if(CORVALLA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Drops the files below <root>/<subfolder> for every subfolder given.
function(corvalla_exclude_subfolders list_var root)
  set(kept)
  foreach(file IN LISTS ${list_var})
    set(excluded FALSE)
    foreach(subfolder IN LISTS ARGN)
      string(FIND "${file}" "${root}/${subfolder}/" position)
      if(position EQUAL 0)
        set(excluded TRUE)
      endif()
    endforeach()
    if(NOT excluded)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

function(corvalla_library name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LINKS" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/src/${ARG_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${root}/*.h)
  corvalla_exclude_subfolders(sources ${root} ${ARG_EXCLUDE})
  corvalla_exclude_subfolders(headers ${root} ${ARG_EXCLUDE})
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${CORVALLA_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    if(sources)
      target_compile_definitions(${name} PUBLIC CORVALLA_DEBUG_BUILD=1)
    else()
      target_compile_definitions(${name} INTERFACE CORVALLA_DEBUG_BUILD=1)
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY CORVALLA_LIBRARIES ${name})
endfunction()

function(corvalla_test name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LINKS" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  corvalla_exclude_subfolders(sources ${root} ${ARG_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${CORVALLA_WARNINGS})
  target_compile_definitions(${name} PRIVATE CORVALLA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

function(corvalla_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  target_compile_options(${name} PRIVATE ${CORVALLA_WARNINGS})
  target_compile_definitions(${name} PRIVATE CORVALLA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
