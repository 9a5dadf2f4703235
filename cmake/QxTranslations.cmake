# The program's catalogues with lupdate and lrelease from Debian's qt6-l10n-tools. Qt's own
# LinguistTools CMake package is not used: Debian ships it in qt6-tools-dev, together with the
# Designer and Help libraries, which nothing here needs.
find_program(QX_LRELEASE NAMES lrelease-qt6 lrelease
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin NO_CACHE)
find_program(QX_LUPDATE NAMES lupdate-qt6 lupdate
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin NO_CACHE)
if(NOT QX_LRELEASE OR NOT QX_LUPDATE)
    message(FATAL_ERROR "lrelease and lupdate are missing: install qt6-l10n-tools")
endif()

# qx_add_translations(TARGET RESOURCE_PREFIX PREFIX TS_FILES file.ts... SOURCES file...)
# Compiles each catalogue with lrelease and embeds it in TARGET as PREFIX/<name>.qm; the
# target update_translations runs lupdate over SOURCES and brings every catalogue up to date.
# Sets QX_CATALOGUE_FILES (the .qm files), QX_CATALOGUE_DIR (their folder) and
# QX_TRANSLATED_SOURCES_LIST (the file that lists SOURCES for lupdate) for the caller.
function(qx_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESOURCE_PREFIX" "TS_FILES;SOURCES")
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qm_files)
    foreach(ts ${arg_TS_FILES})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${qm_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
                           COMMAND ${QX_LRELEASE} -silent ${ts} -qm ${qm}
                           DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    qt_add_resources(${target} qx_catalogues PREFIX ${arg_RESOURCE_PREFIX} BASE ${qm_dir}
                     FILES ${qm_files})
    # The compiled catalogues as a target of their own, for tests that embed them too; the
    # program waits for it, so that one rule alone writes each file.
    add_custom_target(qx_catalogues DEPENDS ${qm_files})
    add_dependencies(${target} qx_catalogues)
    set(QX_CATALOGUE_FILES ${qm_files} PARENT_SCOPE)
    set(QX_CATALOGUE_DIR ${qm_dir} PARENT_SCOPE)

    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/translated-sources.txt)
    list(JOIN arg_SOURCES "\n" sources)
    file(WRITE ${list_file} "${sources}\n")
    set(QX_TRANSLATED_SOURCES_LIST ${list_file} PARENT_SCOPE)
    add_custom_target(update_translations
                      COMMAND ${QX_LUPDATE} -I ${PROJECT_SOURCE_DIR} -locations none -no-obsolete -no-ui-lines
                              @${list_file} -ts ${arg_TS_FILES}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM
                      COMMENT "Updating the catalogues in i18n/")
endfunction()
