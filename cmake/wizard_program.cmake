# qlx_wizard_program(LIBRARY PROGRAM MAIN_SOURCE): the calling folder's sources but the
# program entry as LIBRARY on qlx_wizard, so host tests can drive the pages, and on
# Windows the program PROGRAM around MAIN_SOURCE.
function(qlx_wizard_program library program main)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*_main\\.cpp$")
  add_library(${library} STATIC ${sources})
  target_link_libraries(${library} PUBLIC qlx_wizard)
  if(QLX_WINDOWS)
    qlx_add_program(${program} ${main} ${library})
  endif()
endfunction()
