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
#
# PELLARO_UNITY_BUILD (on by default; the Debian package turns it off) compiles a module's files in
# batches of up to eight, each batch one translation unit that includes them (CMake's unity build):
# the precompiled header is loaded and the program's own headers are read once per batch instead
# of once per file, which is most of what a file costs. Names in a file's anonymous namespace or
# `static` therefore meet those of the other files of its batch: two files of one module may not
# give the same such name to different things (the build fails when they do).
option(PELLARO_UNITY_BUILD "Compile the program's modules in batches of files" ON)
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
  # Compiled in batches of up to eight of its files (see PELLARO_UNITY_BUILD).
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${PELLARO_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 8)
endfunction()
