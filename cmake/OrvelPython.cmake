# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# What the Python package needs, found without failing: Python's headers (Debian: python3-dev),
# PyQt6 (python3-pyqt6), the .sip files of PyQt6's modules (pyqt6-dev) and sip-build
# (sip-tools). Sets ORVEL_PYTHON_FOUND, ORVEL_PYTHON_SEEN (what was found, for the configure
# log), ORVEL_SIP_BUILD, ORVEL_PYQT6_BINDINGS and ORVEL_SIP_ABI (the ABI PyQt6 was built with).
#
# The interpreter is Debian's own, /usr/bin/python3, unless Python3_EXECUTABLE names another: a
# python3 earlier on PATH (pyenv, a virtual environment) does not see Debian's PyQt6.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 QUIET COMPONENTS Interpreter Development.Module)
find_program(ORVEL_SIP_BUILD sip-build)
set(ORVEL_PYTHON_FOUND OFF)
set(ORVEL_PYQT6_BINDINGS "")
set(ORVEL_SIP_ABI "")
if(Python3_Interpreter_FOUND)
    execute_process(
        COMMAND ${Python3_EXECUTABLE} -c
                "import os, PyQt6, PyQt6.sip; print(os.path.dirname(PyQt6.__file__))"
        OUTPUT_VARIABLE PyQt6Dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        RESULT_VARIABLE PyQt6Result)
    if(PyQt6Result EQUAL 0 AND EXISTS ${PyQt6Dir}/bindings/QtWidgets/QtWidgetsmod.sip)
        set(ORVEL_PYQT6_BINDINGS ${PyQt6Dir}/bindings)
        file(STRINGS ${ORVEL_PYQT6_BINDINGS}/QtCore/QtCore.toml AbiLine
             REGEX "^sip-abi-version *= *\"[0-9.]+\"")
        string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" ORVEL_SIP_ABI "${AbiLine}")
    endif()
endif()
orvel_all_found(ORVEL_PYTHON_FOUND Python3_Interpreter_FOUND Python3_Development.Module_FOUND
                ORVEL_SIP_BUILD ORVEL_PYQT6_BINDINGS ORVEL_SIP_ABI)
set(ORVEL_PYTHON_SEEN "Python ${Python3_EXECUTABLE} headers: ${Python3_Development.Module_FOUND}, \
sip-build: ${ORVEL_SIP_BUILD}, PyQt6's .sip files: '${ORVEL_PYQT6_BINDINGS}'")
