# kaldur_copy_to_runtime(TARGET PATTERN): copies the files of this folder that match PATTERN
# ("*.dat") into the one run-time folder, beside every program, under the target TARGET.
function(kaldur_copy_to_runtime target pattern)
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  set(_copied)
  foreach(_f ${_files})
    get_filename_component(_name ${_f} NAME)
    add_custom_command(OUTPUT ${KALDUR_RUNTIME_DIR}/${_name}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_f} ${KALDUR_RUNTIME_DIR}/${_name}
                       DEPENDS ${_f})
    list(APPEND _copied ${KALDUR_RUNTIME_DIR}/${_name})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${_copied})
endfunction()
