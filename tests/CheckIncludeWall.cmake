# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of the program includes a file by a path that climbs out of its folder
# (#include "../..."): the compiler would find it beside the including file and so step over
# the include roots that keep each folder to the folders it links (cmake/PellaroModule.cmake).
#
# cmake -DTOP=<source tree> -P CheckIncludeWall.cmake
set(folders core content controls language dialogs lessons activities shell textcatalogue)
set(found "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources "${TOP}/${folder}/*.h" "${TOP}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
    foreach(line ${lines})
      file(RELATIVE_PATH name "${TOP}" "${source}")
      string(APPEND found "  ${name}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes that climb out of their folder:\n${found}")
endif()
message(STATUS "No product source includes a file by a \"../\" path.")
