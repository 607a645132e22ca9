# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Parts of the tree that need packages the rest does not (the Qt Designer plug-in, the QML module,
# the reference documentation) each have an option ORVEL_BUILD_<Part>.

# ON in Result when every variable named after it is true, OFF otherwise: whether what a part
# needs was found.
function(orvel_all_found Result)
    set(Value ON)
    foreach(Name IN LISTS ARGN)
        if(NOT ${Name})
            set(Value OFF)
        endif()
    endforeach()
    set(${Result} ${Value} PARENT_SCOPE)
endfunction()

# The option ORVEL_BUILD_<Part>, on by default when Found is ON. Built without the part, the
# configure log says so under Title, with Seen: what the part needs and what was found of it.
function(orvel_optional_part Part Found Description Title Seen)
    option(ORVEL_BUILD_${Part} "${Description}" ${Found})
    if(NOT ORVEL_BUILD_${Part})
        message(STATUS "${Title}: not built (ORVEL_BUILD_${Part} is OFF; ${Seen})")
    endif()
endfunction()
