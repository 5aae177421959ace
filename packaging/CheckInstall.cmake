# cmake -DBUILD_DIR=... -DAPP_ID=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(share ${PREFIX}/share)
foreach(file bin/redlightrun share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/scalable/apps/${APP_ID}.svg share/redlightrun/Resources/Language)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(size 48 64 128 256 512)
  if(NOT EXISTS ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    message(FATAL_ERROR "no ${size} px icon")
  endif()
endforeach()

# The validators: scripts/install-deps.sh installs them.
foreach(check "desktop-file-validate;${share}/applications/${APP_ID}.desktop"
              "appstreamcli;validate;--no-net;--explain;${share}/metainfo/${APP_ID}.metainfo.xml")
  list(GET check 0 tool)
  find_program(found ${tool})
  if(NOT found)
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps.sh")
  endif()
  execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool} refuses the installed file:\n${out}")
  endif()
  unset(found CACHE)
endforeach()

# The installed program, started from another folder, finds its data there: a clean start says
# nothing on the terminal (a missing language file would be a warning line).
execute_process(COMMAND ${PREFIX}/bin/redlightrun --headless --frames 3 --data-dir ${PREFIX}/data
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "the installed program failed (${result}):\n${out}")
endif()

# Its desktop conventions: --help and --version answer with status 0, a bad option with status 2.
foreach(check "--help;0;usage: redlightrun" "--version;0;Red Light Run [0-9]" "--bogus;2;unknown option")
  list(GET check 0 option)
  list(GET check 1 status)
  list(GET check 2 says)
  execute_process(COMMAND ${PREFIX}/bin/redlightrun ${option} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL status OR NOT out MATCHES "${says}")
    message(FATAL_ERROR "redlightrun ${option} gave status ${result}:\n${out}")
  endif()
endforeach()
