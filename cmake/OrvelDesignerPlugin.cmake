# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# A Qt Designer plug-in of this project: built into <build>/plugins/designer, where
# scripts/run-designer.sh and the tests' Designer core look, with hidden symbols and with the
# static libraries it links kept private to it, so that nothing of them clashes with other
# plug-ins in Designer's process (in a static build the plug-in then holds classes of its own).
#
# Installed, it finds the libraries in the prefix's library folder: by a path relative to its
# own when it is installed inside the prefix, by the full path when it goes to Qt's own plug-in
# folder elsewhere, and not at all when that library folder is the system's.
function(orvel_designer_plugin Target)
    target_link_options(${Target} PRIVATE -Wl,--exclude-libs,ALL)
    set_target_properties(${Target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins/designer
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

    cmake_path(ABSOLUTE_PATH ORVEL_DESIGNER_PLUGIN_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
               OUTPUT_VARIABLE PluginDir)
    cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX ${PluginDir} NORMALIZE PluginInPrefix)
    if(PluginInPrefix)
        file(RELATIVE_PATH LibraryPath ${PluginDir} ${CMAKE_INSTALL_FULL_LIBDIR})
        set_target_properties(${Target} PROPERTIES INSTALL_RPATH "$ORIGIN/${LibraryPath}")
    elseif(NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        set_target_properties(${Target} PROPERTIES INSTALL_RPATH ${CMAKE_INSTALL_FULL_LIBDIR})
    endif()
    install(TARGETS ${Target} LIBRARY DESTINATION ${ORVEL_DESIGNER_PLUGIN_DIR}
            COMPONENT Designer)
endfunction()
