# What the Windows files carry besides their code, included once every target is defined.
#
# A version resource in QAV.dll and both programs, so that Explorer's Properties, Details,
# crash-log readers and mod tools show the product, the file and its version. Each file's
# resource is cmake/windows/version.rc.in filled in with the project's version.
#
# With MinGW, the players' DLL is stripped, and its symbols and debug data kept beside it in
# the build folder as QAV.dll.debug, which the stripped DLL names in its .gnu_debuglink
# section: gdb finds it there, and addr2line reads it, so that a crash address in a player's
# log can still be read (the authoring guide says how). MSVC keeps its debug data in a .pdb
# of its own anyway. The programs keep their symbol table, as before, but not the debug data
# that the build now compiles in for the DLL.
enable_language(RC)
set(QAV_COPYRIGHT "Copyright (C) 2027 the QAV developers")
set(QAV_VERSION_NUMBERS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")

function(qav_windows_file target description file_type)
  set(QAV_FILE_DESCRIPTION "${description}")
  set(QAV_FILE_TYPE ${file_type})
  set(QAV_FILE_NAME "$<TARGET_FILE_NAME:${target}>")
  set(resource ${PROJECT_BINARY_DIR}/generated/version/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version.rc.in ${resource}.in @ONLY)
  file(GENERATE OUTPUT ${resource} INPUT ${resource}.in)
  target_sources(${target} PRIVATE ${resource})
endfunction()

qav_windows_file(QAV "QAV plugin: the look panel of the console overlay" VFT_DLL)
qav_windows_file(qav-config "QAV authoring tool: checks and writes the plugin's files" VFT_APP)
qav_windows_file(qav-sim "QAV host simulator" VFT_APP)

if(MINGW)
  add_custom_command(TARGET QAV POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug QAV.dll QAV.dll.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=QAV.dll.debug QAV.dll
    WORKING_DIRECTORY $<TARGET_FILE_DIR:QAV>
    COMMENT "Stripping QAV.dll, its symbols and debug data kept in QAV.dll.debug"
    VERBATIM)
  target_link_options(qav-config PRIVATE -Wl,--strip-debug)
  target_link_options(qav-sim PRIVATE -Wl,--strip-debug)
endif()
