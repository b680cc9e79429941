# How a folder becomes a library, and a main.cpp a program.

# mivo_library(<name> <folder> ON <libraries its headers need>... USES <libraries only its sources need>...)
#
# Makes mivo::<name> of every source under the folder but main.cpp. Its headers are reached as "<name>/..." through a
# link that only its dependants are told of, so an include against the layers does not compile. The objects are linked
# whole, because a component that only a template names must still be there to register itself.
function(mivo_library name folder)
  cmake_parse_arguments(arg "" "" "ON;USES" ${ARGN})
  set(headers ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${folder} ${headers}/${name} SYMBOLIC)

  add_library(mivo_${name} INTERFACE)
  add_library(mivo::${name} ALIAS mivo_${name})
  target_include_directories(mivo_${name} INTERFACE ${headers})
  target_link_libraries(mivo_${name} INTERFACE ${arg_ON})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${headers})
    target_link_libraries(${name} PRIVATE ${arg_ON} ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM mivo_precompiled)
    target_link_libraries(mivo_${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    foreach(library IN LISTS arg_USES)
      target_link_libraries(mivo_${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
  endif()
endfunction()

function(mivo_layer name)
  mivo_library(${name} ${PROJECT_SOURCE_DIR}/src/${name} ${ARGN})
endfunction()

# mivo_program(<name> MAIN <source> ON <libraries>...)
function(mivo_program name)
  cmake_parse_arguments(arg "" "MAIN" "ON" ${ARGN})
  file(GLOB main CONFIGURE_DEPENDS ${arg_MAIN})
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_ON})
    target_precompile_headers(${name} REUSE_FROM mivo_precompiled)
  endif()
endfunction()
