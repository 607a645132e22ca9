# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# The translations of one catalogue: translations/<Catalogue>_<language>.ts, every language
# whose file is there (Catalogue_en.ts is the source language's file, which lupdate fills with
# the texts to translate and which translates nothing). lrelease compiles them with the build
# into the target's resources (":/i18n", where InstallTranslations finds them in the build tree)
# and, with INSTALL_COMPONENT, they are installed to <prefix>/share/orvel/translations.
# OUTPUT_TARGETS names a variable for the object libraries that hold the resources of a static
# library (none for a shared one).
# `cmake --build <build> --target update_translations` runs lupdate over the target's sources, the
# SOURCES given and the sources of the TARGETS given, and refreshes every .ts file.
function(orvel_add_translations Target Catalogue)
    cmake_parse_arguments(PARSE_ARGV 2 Arg "" "INSTALL_COMPONENT;OUTPUT_TARGETS" "SOURCES;TARGETS")
    file(GLOB TsFiles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${Catalogue}_*.ts)
    # The target's own sources and forms, given as SOURCES too: Qt 6.4's lupdate reads only the
    # SOURCES when there are any.
    get_target_property(OwnSources ${Target} SOURCES)
    set(Sources)
    foreach(Source IN LISTS OwnSources Arg_SOURCES)
        if(Source MATCHES "\\.(cpp|h|ui)$")
            get_filename_component(Source ${Source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND Sources ${Source})
        endif()
    endforeach()
    foreach(Other IN LISTS Arg_TARGETS)
        get_target_property(OtherSources ${Other} SOURCES)
        get_target_property(OtherDir ${Other} SOURCE_DIR)
        foreach(Source IN LISTS OtherSources)
            if(Source MATCHES "\\.(cpp|h|ui)$")
                get_filename_component(Source ${Source} ABSOLUTE BASE_DIR ${OtherDir})
                list(APPEND Sources ${Source})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES Sources)
    # Qt 6.7 defers the call to the end of the project unless told otherwise; Qt 6.4 knows
    # neither the deferral nor the keyword.
    set(Immediate)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
        set(Immediate IMMEDIATE_CALL)
    endif()
    qt_add_translations(${Target} ${Immediate}
        TS_FILES ${TsFiles}
        SOURCES ${Sources}
        LUPDATE_OPTIONS -locations none -no-obsolete -source-language en
        QM_FILES_OUTPUT_VARIABLE QmFiles)
    qt_add_resources(${Target} ${Target}_translations PREFIX /i18n
                     BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${QmFiles}
                     OUTPUT_TARGETS ResourceTargets)
    # A static library carries its resources in object libraries of their own, which an
    # installed library has to export beside it.
    if(Arg_OUTPUT_TARGETS)
        set(${Arg_OUTPUT_TARGETS} ${ResourceTargets} PARENT_SCOPE)
    endif()
    if(Arg_INSTALL_COMPONENT)
        install(FILES ${QmFiles} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvel/translations
                COMPONENT ${Arg_INSTALL_COMPONENT})
    endif()
endfunction()
