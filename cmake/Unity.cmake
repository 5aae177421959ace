# rlr_unity_library(target ALONE source...): the target's sources compile in combined units of
# eight when RLR_UNITY_LIBRARIES is on; the sources after ALONE (paths from the calling folder),
# whose file-scope names another source of their unit also defines, compile on their own.
function(rlr_unity_library target)
  if(NOT RLR_UNITY_LIBRARIES)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 unity "" "" ALONE)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  list(TRANSFORM unity_ALONE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${unity_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
