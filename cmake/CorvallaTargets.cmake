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

# Warnings are errors in every build type. Where g++ 12's optimiser reports a buffer overflow or
# an overlap inside the standard library's inlined copies that cannot happen (known false
# positives at -O2/-O3), the code is written so that it does not, and says so.
set(CORVALLA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)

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
  cmake_parse_arguments(ARG "" "DIR" "ONLY;EXCLUDE;FILES;LINKS" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/src/${ARG_DIR})
  if(ARG_FILES)
    # A library of named headers that live in the folders of their namespaces.
    set(sources)
    set(headers)
    foreach(file IN LISTS ARG_FILES)
      list(APPEND headers ${PROJECT_SOURCE_DIR}/src/${file})
    endforeach()
  elseif(ARG_ONLY)
    set(sources)
    set(headers)
    foreach(subfolder IN LISTS ARG_ONLY)
      file(GLOB_RECURSE more_sources CONFIGURE_DEPENDS ${root}/${subfolder}/*.cpp)
      file(GLOB_RECURSE more_headers CONFIGURE_DEPENDS ${root}/${subfolder}/*.h)
      list(APPEND sources ${more_sources})
      list(APPEND headers ${more_headers})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${root}/*.h)
  endif()
  corvalla_exclude_subfolders(sources ${root} ${ARG_EXCLUDE})
  corvalla_exclude_subfolders(headers ${root} ${ARG_EXCLUDE})
  # An executable's entry point is never part of a library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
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

  # The library's entry in the architecture manifest that tools/check_architecture.py reads.
  set(links)
  foreach(link IN LISTS ARG_LINKS)
    if(link MATCHES "^corvalla_")
      list(APPEND links "\"${link}\"")
    endif()
  endforeach()
  set(only)
  foreach(subfolder IN LISTS ARG_ONLY)
    list(APPEND only "\"${ARG_DIR}/${subfolder}\"")
  endforeach()
  set(excluded)
  foreach(subfolder IN LISTS ARG_EXCLUDE)
    list(APPEND excluded "\"${ARG_DIR}/${subfolder}\"")
  endforeach()
  set(files)
  foreach(file IN LISTS ARG_FILES)
    list(APPEND files "\"${file}\"")
  endforeach()
  list(JOIN links ", " links)
  list(JOIN only ", " only)
  list(JOIN excluded ", " excluded)
  list(JOIN files ", " files)
  set_property(GLOBAL APPEND_STRING PROPERTY CORVALLA_MANIFEST
    "    {\"name\": \"${name}\", \"dir\": \"${ARG_DIR}\", \"only\": [${only}], \"exclude\": [${excluded}], \"files\": [${files}], \"links\": [${links}]},\n")
endfunction()

# Writes the architecture manifest: the stated library order and every library with its folders
# and direct links.
function(corvalla_write_manifest path)
  get_property(entries GLOBAL PROPERTY CORVALLA_MANIFEST)
  string(REGEX REPLACE ",\n$" "\n" entries "${entries}")
  set(order)
  foreach(library IN LISTS CORVALLA_LIBRARY_ORDER)
    list(APPEND order "\"${library}\"")
  endforeach()
  list(JOIN order ", " order)
  file(WRITE ${path} "{\n  \"order\": [${order}],\n  \"libraries\": [\n${entries}  ]\n}\n")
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
