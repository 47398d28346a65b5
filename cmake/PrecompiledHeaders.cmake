# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled Qt headers: the Qt Widgets headers that nearly every source file reads (directly or
# through the program's own headers) are parsed once per group of targets that share compile
# flags, instead of once per source file.
#
#   pellaro_program_pch(<target>)  the program's libraries and executable; the first target it is
#                                  given builds the header, the others reuse it;
#   pellaro_test_pch(<target>)     the tests, benchmarks and test helpers that link
#                                  pellaro_testsupport (compiled at -O1, with Qt Test); the same.
#
# A target that reuses a header must be compiled with the flags of the one that built it: gcc
# rejects a header built with other macros (-Winvalid-pch, an error under PELLARO_WERROR), and may
# even crash on one built at another optimisation level. Targets with flags of their own (other
# Qt modules, another -O) are therefore left out.
# Loading a header (some 200 MB) costs gcc about a second per translation unit, a third of what
# parsing the same headers costs; the program's modules are also compiled in batches of files
# (PELLARO_UNITY_BUILD, cmake/PellaroModule.cmake) so that it is loaded once per batch.
# -DPELLARO_PCH=OFF compiles every file on its own (the Debian package does).
option(PELLARO_PCH "Precompile the Qt headers most sources include" ON)

set(PELLARO_PROGRAM_PCH_HEADERS
  <QApplication> <QDialog> <QKeyEvent> <QLabel> <QList> <QMouseEvent> <QPainter> <QPixmap>
  <QPointer> <QString> <QStringList> <QTimer> <QWidget>)
set(PELLARO_TEST_PCH_HEADERS
  ${PELLARO_PROGRAM_PCH_HEADERS} <QDir> <QElapsedTimer> <QFile> <QTemporaryDir> <QTest>)

# _pellaro_pch(<group> <target> <headers...>): the first target of <group> builds the header.
function(_pellaro_pch group target)
  if(NOT PELLARO_PCH)
    return()
  endif()
  # ccache caches the objects compiled with the header when the preprocessed text names it
  # (the launcher in CMakeLists.txt sets the sloppiness it needs as well).
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  # A test program keeps its classes for moc in its .cpp files, which include moc's output, so
  # the target's collected moc file is empty: not worth loading the header for.
  get_target_property(type ${target} TYPE)
  if(group STREQUAL "test" AND type STREQUAL "EXECUTABLE")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  get_property(owner GLOBAL PROPERTY PELLARO_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY PELLARO_PCH_OWNER_${group} ${target})
  endif()
endfunction()

function(pellaro_program_pch target)
  _pellaro_pch(program ${target} ${PELLARO_PROGRAM_PCH_HEADERS})
endfunction()

function(pellaro_test_pch target)
  # Qt Test defines each target's own folders for QFINDTESTDATA, which no test uses, and its
  # header tests them: left undefined, the targets of every folder share one header.
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  _pellaro_pch(test ${target} ${PELLARO_TEST_PCH_HEADERS})
endfunction()
