# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# One static library per folder of the program, linked in one direction.
#
# pellaro_module(<target> FOLDER <folder> SOURCES <files...> [DEPS <targets...>])
#
# Builds the listed sources of <folder> (named relative to it) into the static library <target>. Headers are included by their path from the top of the tree
# ("core/ChildForm.h"), but a target sees only its own folder and the folders of the targets it
# links: each target gets an include root of its own in the build tree, holding a link to its
# folder only. Including a header of a folder that is not a dependency by its path therefore
# fails to compile, and a dependency cycle cannot be written without first changing the links
# here. The compiler also looks beside the including file first, which is how a header of the
# same folder may be named ("Foo.h"); a path that climbs from there ("../shell/Foo.h") would step
# over the roots, and the suite's test_include_wall (tests/CheckIncludeWall.cmake) fails on any.
#
# The sources are listed where the module is made (the top CMakeLists.txt); a new file is added
# to its list there.
function(pellaro_module target)
  cmake_parse_arguments(M "" "FOLDER" "SOURCES;DEPS" ${ARGN})
  list(TRANSFORM M_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/${M_FOLDER}/")
  add_library(${target} STATIC ${M_SOURCES})

  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${M_FOLDER}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${M_FOLDER}" "${root}/${M_FOLDER}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  pellaro_warnings(${target})
  pellaro_program_pch(${target})
endfunction()
