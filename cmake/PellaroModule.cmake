# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# One static library per folder of the program, linked in one direction.
#
# pellaro_module(<target> FOLDER <folder> [DEPS <targets...>])
#
# Builds every source of <folder> (not its sub-folders that are modules of their own) into the
# static library <target>. Headers are included by their path from the top of the tree
# ("core/ChildForm.h"), but a target sees only its own folder and the folders of the targets it
# links: each target gets an include root of its own in the build tree, holding a link to its
# folder only. Including a header of a folder that is not a dependency therefore fails to
# compile, and a dependency cycle cannot be written without first changing the links here.
function(pellaro_module target)
  cmake_parse_arguments(M "" "FOLDER" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${M_FOLDER}/*.cpp" "${CMAKE_SOURCE_DIR}/${M_FOLDER}/*.h")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})

  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${M_FOLDER}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${M_FOLDER}" "${root}/${M_FOLDER}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  pellaro_warnings(${target})
endfunction()
