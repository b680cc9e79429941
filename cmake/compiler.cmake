# The language, the warnings and what makes a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                      -Wno-missing-field-initializers -pthread)
  # g++ 12 raises these inside the standard library's own strings and optionals when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-array-bounds)
else()
  # Only the fuzz targets are built with clang, whose warnings are not the ones that this code is kept clean of.
  add_compile_options(-Wall -Wno-missing-field-initializers -pthread)
endif()
add_compile_definitions(MIVO_VERSION="${PROJECT_VERSION}" MIVO_DEVELOPMENT=$<BOOL:${MIVO_DEVELOPMENT}>)

if(MIVO_SANITIZERS)
  add_compile_options(-fsanitize=${MIVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${MIVO_SANITIZERS})
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-Wtsan HAS_TSAN_WARNING)
  if(MIVO_SANITIZERS MATCHES "thread" AND HAS_TSAN_WARNING)
    # Boost.Asio fences each handler that it runs, which the thread sanitizer does not model, and g++ 12 makes that
    # an error in every file that includes the library. Its queues are also locked, which the sanitizer does see.
    add_compile_options(-Wno-tsan)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# The library headers that nearly every file reads, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(mivo_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(mivo_precompiled PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(mivo_precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)
