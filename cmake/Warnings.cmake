# SPDX-FileCopyrightText: 2026 Quorvel Software Dev.
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of the program is compiled with.
#
# -Wall -Wextra -Wpedantic, plus the checks that the KDE compiler settings add for C++ and that
# catch real faults in a Qt program:
#   -Wcast-align            a cast that raises the alignment a pointer needs (bytes read as words)
#   -Wformat-security       a format string that is not a literal
#   -Wnon-virtual-dtor      a class with virtual members deleted through a base without a
#                           virtual destructor
#   -Woverloaded-virtual    a member that hides a virtual of its base instead of overriding it
#   -Wundef                 an unknown name in #if, silently taken as 0
#   -Wvla                   a variable-length array on the stack
#   -Wzero-as-null-pointer-constant  0 for a null pointer (the code uses nullptr)
#   -Wsuggest-override      a virtual override without `override`, which breaks silently when
#                           the base changes
# -Wmissing-include-dirs (in the KDE set) is left out: CMake's AUTOMOC adds an include folder of
# its own to every target and creates it only when a header needs it.
# -Wshadow is left out: Qt's own style (a setter's parameter named like the getter) trips it on
# every setter without finding faults.
#
# PELLARO_WERROR (off by default, on in CI) makes every warning an error.
option(PELLARO_WERROR "Treat compiler warnings as errors" OFF)

set(PELLARO_WARNING_FLAGS
  -Wall -Wextra -Wpedantic
  -Wcast-align -Wformat-security -Wnon-virtual-dtor -Woverloaded-virtual
  -Wundef -Wvla -Wzero-as-null-pointer-constant -Wsuggest-override)
if(PELLARO_WERROR)
  list(APPEND PELLARO_WARNING_FLAGS -Werror)
endif()

# pellaro_warnings(<target>): compiles <target> with the program's warnings.
function(pellaro_warnings target)
  target_compile_options(${target} PRIVATE ${PELLARO_WARNING_FLAGS})
endfunction()
