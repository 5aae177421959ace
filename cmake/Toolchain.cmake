# Faster rebuilds and links when the tools are installed.
find_program(RLR_CCACHE ccache)
if(RLR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Paths hashed relative to the source folder: a fresh clone or another worktree reuses the cache.
  set(rlr_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${RLR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${rlr_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${rlr_launcher})
endif()

# Optimised code with debug info: g++ does not track each variable's location through every
# optimisation (a third of the compile time); lines, frames, types and most variables stay.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-fno-var-tracking-assignments>)
endif()

find_program(RLR_LLD ld.lld)
if(RLR_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(RLR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(RLR_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
