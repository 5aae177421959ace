# Warnings are errors in our own targets; third-party headers come in as system includes.
# (-Wnull-dereference is left out: g++ raises it from optimiser paths, differently at each -O level.)
function(rlr_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wimplicit-fallthrough -Werror
    # g++ 12 at -O3 reports std::string inserts as overlapping copies (GCC bug 105651).
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)
endfunction()
