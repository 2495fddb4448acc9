# The stricter compile settings, kept in one place and applied per target by folder:
#  - standard C++ without GNU extensions (-std=c++20, not -std=gnu++20);
#  - -Wdouble-promotion: a float silently widened to double is a precision slip in numeric code
#    (clang also counts double widened to long double: the site's double grids meet the
#    calculation's long double there, and say so with a cast);
#  - QT_NO_CAST_FROM_ASCII: every const char * that becomes a QString says which encoding it is
#    in (QStringLiteral, QLatin1String, QString::fromUtf8);
#  - QT_DISABLE_DEPRECATED_UP_TO (and QT_DISABLE_DEPRECATED_BEFORE, the name Qt 6.4 reads; 6.5
#    reads the former): what Qt deprecated up to the version we build against is not declared;
#  - QT_NO_CONTEXTLESS_CONNECT: a connect to a lambda names the object it lives with. Qt knows
#    it from 6.7 on; Debian 12's Qt 6.4 ignores it, so it only guards later builds.
#
# Targets whose source folder lies under one of ZONERAD_LAX_FOLDERS (relative to the top) keep
# the project's base settings only; an empty list makes the settings apply everywhere. A build
# may name its own list: -DZONERAD_LAX_FOLDERS= (none) or -DZONERAD_LAX_FOLDERS="src/ui;bench".
# Every folder is strict by default.
if(NOT DEFINED ZONERAD_LAX_FOLDERS)
    set(ZONERAD_LAX_FOLDERS "")
endif()

set(zonerad_strict_definitions
    QT_NO_CAST_FROM_ASCII
    QT_DISABLE_DEPRECATED_UP_TO=0x060400
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    QT_NO_CONTEXTLESS_CONNECT)
set(zonerad_strict_warnings -Wdouble-promotion)

# Every build-system target defined in dir and the folders below it.
function(zonerad_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        zonerad_targets_below(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Whether the target's folder is one of ZONERAD_LAX_FOLDERS or lies below one.
function(zonerad_target_is_lax target out)
    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
    set(lax FALSE)
    foreach(prefix ${ZONERAD_LAX_FOLDERS})
        if(folder STREQUAL prefix OR folder MATCHES "^${prefix}/")
            set(lax TRUE)
        endif()
    endforeach()
    set(${out} ${lax} PARENT_SCOPE)
endfunction()

function(zonerad_apply_strict_options target)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_definitions(${target} PRIVATE ${zonerad_strict_definitions})
    target_compile_options(${target} PRIVATE ${zonerad_strict_warnings})
endfunction()

# Called once, after every folder is added.
function(zonerad_apply_strict_options_by_folder)
    zonerad_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        zonerad_target_is_lax(${target} lax)
        if(NOT lax)
            zonerad_apply_strict_options(${target})
        endif()
    endforeach()
endfunction()
