# Helpers that turn the folders of src/ and tests/ into targets.

# velmora_area(name dir [EXCLUDE subdir...] [EXCLUDE_MAIN] DEPS targets...)
# A static library `velmora_<name>` of every .cpp under <dir>. A folder that
# has no sources yet gives an interface library, so later areas can link it.
function(velmora_area name dir)
  cmake_parse_arguments(A "EXCLUDE_MAIN" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  foreach(ex ${A_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(A_EXCLUDE_MAIN)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(velmora_${name} STATIC ${sources})
    target_include_directories(velmora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(velmora_${name} PUBLIC ${A_DEPS})
    target_precompile_headers(velmora_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
  else()
    add_library(velmora_${name} INTERFACE)
    target_include_directories(velmora_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(velmora_${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# velmora_program(name main.cpp [LIBS targets...]): one of the shipped
# programs, linked with the areas named (all of them by default).
function(velmora_program name main)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  if(NOT P_LIBS)
    set(P_LIBS velmora)
  endif()
  add_executable(${name} ${CMAKE_SOURCE_DIR}/${main})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()
