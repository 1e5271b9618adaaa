# kelvane_add_library(<name> [QUICK] [SOURCES <file>...] [PUBLIC <target>...] [PRIVATE <target>...])
#
# Adds the static library kelvane_<name>, also known as kelvane::<name>. Its headers are included by their path
# below the parent of the calling folder, as "base/Clock.h". QUICK marks a library that uses Qt Quick.
function(kelvane_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "SOURCES;PUBLIC;PRIVATE")
    set(target kelvane_${name})

    add_library(${target} STATIC ${arg_SOURCES})
    add_library(kelvane::${name} ALIAS ${target})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(${target} PUBLIC "${include_root}")
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    if(arg_QUICK)
        target_link_libraries(${target} PUBLIC Qt6::Quick)
        target_precompile_headers(${target} REUSE_FROM kelvane_pch_quick)
    else()
        target_precompile_headers(${target} REUSE_FROM kelvane_pch_core)
    endif()
endfunction()

# Adds a library that exists only for its precompiled header, which other targets reuse.
function(kelvane_add_precompiled_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES;DEFINITIONS")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")

    add_library(${target} OBJECT "${source}")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF EXCLUDE_FROM_ALL ON)
    target_link_libraries(${target} PRIVATE Qt6::Core ${arg_LIBRARIES})
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <chrono> <functional> <memory> <optional> <ranges> <variant> <vector>
        <QDateTime> <QDir> <QHash> <QLoggingCategory> <QMap> <QObject> <QPointer> <QStringList> <QUrl> <QVariant>
        ${arg_HEADERS})
endfunction()

kelvane_add_precompiled_header(kelvane_pch_core DEFINITIONS QT_NO_CAST_FROM_ASCII)
kelvane_add_precompiled_header(kelvane_pch_quick
    HEADERS <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>
    LIBRARIES Qt6::Quick
    DEFINITIONS QT_NO_CAST_FROM_ASCII)
