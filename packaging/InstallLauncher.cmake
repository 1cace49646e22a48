# Runs while installing: links the command to the program and writes the
# desktop entry. In: command, program, bin_dir, applications_dir, template.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(MAKE_DIRECTORY "${prefix}/${bin_dir}")
file(RELATIVE_PATH target "${CMAKE_INSTALL_PREFIX}/${bin_dir}" "${CMAKE_INSTALL_PREFIX}/${program}")
file(REMOVE "${prefix}/${bin_dir}/${command}")
file(CREATE_LINK "${target}" "${prefix}/${bin_dir}/${command}" SYMBOLIC)
message(STATUS "Installing: ${prefix}/${bin_dir}/${command} -> ${target}")

set(EXEC "${CMAKE_INSTALL_PREFIX}/${bin_dir}/${command}")
if(EXEC MATCHES " ")
  set(EXEC "\"${EXEC}\"")
endif()
configure_file("${template}" "${prefix}/${applications_dir}/quorvana-${command}.desktop" @ONLY)
message(STATUS "Installing: ${prefix}/${applications_dir}/quorvana-${command}.desktop")
