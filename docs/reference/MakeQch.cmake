# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Turns doxygen's help project into orvel.qch.
#   cmake -DQHP=<html>/index.qhp -DQCH=<file>.qch -DQHELPGENERATOR=<program> -P MakeQch.cmake
# Doxygen gives every keyword an id of its name and its anchor ("TGradient_",
# "TGradient::Angle_adf4..."). Qt Creator's context help (F1) looks a symbol up by its qualified
# name alone, as Qt's own help files give it, so the ids lose the anchor; overloads then share
# an id, and Qt Creator offers their pages to choose from.
file(READ ${QHP} Project)
string(REGEX REPLACE "id=\"([^\"]*)_(a[0-9a-f]+)?\"" "id=\"\\1\"" Project "${Project}")
# Names at global scope carry their header's name ("Colors.h::clBtnFace"); the editor asks for
# the name alone.
string(REGEX REPLACE "id=\"[A-Za-z0-9_]+\\.h::" "id=\"" Project "${Project}")
get_filename_component(Folder ${QHP} DIRECTORY)
set(Fixed ${Folder}/orvel.qhp)
file(WRITE ${Fixed} "${Project}")
execute_process(COMMAND ${QHELPGENERATOR} ${Fixed} -o ${QCH} RESULT_VARIABLE Result
                OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "qhelpgenerator failed:\n${Output}")
endif()
