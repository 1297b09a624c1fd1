# The two programs: each a WIN32 executable with a wide entry point and the resources
# both carry, the application manifest (common controls 6, requireAdministrator) and
# the icon every page shows, drawn at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QLX_RESOURCES_DIR ${CMAKE_SOURCE_DIR}/wizard/resources)
set(QLX_PROGRAM_ICON ${CMAKE_BINARY_DIR}/program.ico)
set(QLX_PROGRAM_MANIFEST ${QLX_RESOURCES_DIR}/program.manifest)
set(QLX_PROGRAM_RC ${CMAKE_BINARY_DIR}/program.rc)
add_custom_command(OUTPUT ${QLX_PROGRAM_ICON}
  COMMAND Python3::Interpreter -B ${QLX_RESOURCES_DIR}/make_icon.py ${QLX_PROGRAM_ICON}
  DEPENDS ${QLX_RESOURCES_DIR}/make_icon.py
  VERBATIM)
add_custom_target(qlx_program_icon DEPENDS ${QLX_PROGRAM_ICON})
configure_file(${QLX_RESOURCES_DIR}/program.rc.in ${QLX_PROGRAM_RC} @ONLY)

# qlx_add_program(TARGET MAIN_SOURCE LIBRARY)
function(qlx_add_program target main library)
  set_source_files_properties(${QLX_PROGRAM_RC} PROPERTIES
    OBJECT_DEPENDS "${QLX_PROGRAM_ICON};${QLX_PROGRAM_MANIFEST}")
  add_executable(${target} WIN32 ${main} ${QLX_PROGRAM_RC}
    ${CMAKE_SOURCE_DIR}/platform/win32/runtime/terminate_handler.cpp
    ${CMAKE_SOURCE_DIR}/platform/win32/runtime/library_search_first.cpp)
  add_dependencies(${target} qlx_program_icon)
  target_link_libraries(${target} PRIVATE ${library})
  target_link_options(${target} PRIVATE -municode)
endfunction()
