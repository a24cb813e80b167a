# The engine's library as it is installed (included by engine/CMakeLists.txt once its target is complete).
#
# On the desktop both kinds are installed, whichever one this build links its own programs with: the static
# libzentho.a and the shared libzentho.so.<version>, with its soname link in the component "Runtime" and
# its development link libzentho.so in "Development". The other kind is made from the same object files, so
# the engine is compiled once, as position-independent code. Each kind has an export set of its own,
# Zentho::engine_static and Zentho::engine_shared, between which ZenthoConfig.cmake chooses Zentho::engine;
# ZENTHO_DEFAULT_LIBRARY_KIND names the kind chosen when a game asks for neither. The web has the static
# library alone.

get_target_property(ZENTHO_ENGINE_TYPE zentho_engine TYPE)
if(ZENTHO_ENGINE_TYPE STREQUAL "SHARED_LIBRARY")
    set(ZENTHO_DEFAULT_LIBRARY_KIND shared)
else()
    set(ZENTHO_DEFAULT_LIBRARY_KIND static)
endif()

# Debian wants a shared library readable by all and executable by none.
set(ZENTHO_LIBRARY_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Installs one kind of the engine's library with the export set that names it Zentho::engine_<kind>.
function(zentho_install_engine_library target kind export_set)
    set_target_properties(${target} PROPERTIES EXPORT_NAME engine_${kind})
    install(TARGETS ${target} EXPORT ${export_set}
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Runtime NAMELINK_COMPONENT Development
                PERMISSIONS ${ZENTHO_LIBRARY_PERMISSIONS})
    install(EXPORT ${export_set} NAMESPACE Zentho:: DESTINATION "${ZENTHO_PACKAGE_DIR}" COMPONENT Development)
endfunction()

# The library of the other kind, from the object files of zentho_engine, with the same name, version,
# platform libraries and interface.
function(zentho_add_engine_twin twin type)
    add_library(${twin} ${type} $<TARGET_OBJECTS:zentho_engine>)
    get_target_property(platform_libraries zentho_engine LINK_LIBRARIES)
    # A build with no platform library (the headless one alone) links nothing more.
    if(platform_libraries)
        target_link_libraries(${twin} PRIVATE ${platform_libraries})
    endif()
    foreach(property IN ITEMS INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_FEATURES OUTPUT_NAME VERSION
                              SOVERSION)
        get_target_property(value zentho_engine ${property})
        set_property(TARGET ${twin} PROPERTY ${property} "${value}")
    endforeach()
    set_target_properties(${twin} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

if(ZENTHO_DEFAULT_LIBRARY_KIND STREQUAL "shared")
    zentho_install_engine_library(zentho_engine shared ZenthoSharedTargets)
else()
    zentho_install_engine_library(zentho_engine static ZenthoStaticTargets)
endif()

if(NOT EMSCRIPTEN)
    set_target_properties(zentho_engine PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(ZENTHO_DEFAULT_LIBRARY_KIND STREQUAL "shared")
        zentho_add_engine_twin(zentho_engine_static STATIC)
        zentho_install_engine_library(zentho_engine_static static ZenthoStaticTargets)
    else()
        zentho_add_engine_twin(zentho_engine_shared SHARED)
        zentho_install_engine_library(zentho_engine_shared shared ZenthoSharedTargets)
    endif()

    # pkg-config's file, which finds the installation from its own place, so that a copy of it under any
    # prefix (or an unpacked package) needs nothing more than PKG_CONFIG_PATH.
    set(ZENTHO_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    file(RELATIVE_PATH ZENTHO_PKGCONFIG_TO_PREFIX "${CMAKE_INSTALL_PREFIX}/${ZENTHO_PKGCONFIG_DIR}"
         "${CMAKE_INSTALL_PREFIX}")
    string(REGEX REPLACE "/$" "" ZENTHO_PKGCONFIG_TO_PREFIX "${ZENTHO_PKGCONFIG_TO_PREFIX}")
    # The libraries of the platforms built in, which a static engine hands on to the game's link.
    set(ZENTHO_PKGCONFIG_REQUIRES "")
    if("desktop" IN_LIST ZENTHO_PLATFORMS)
        set(ZENTHO_PKGCONFIG_REQUIRES
            "sfml-graphics >= 2.5 sfml-window >= 2.5 sfml-system >= 2.5 sfml-audio >= 2.5 x11 openal freetype2")
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/cmake/zentho.pc.in" "${CMAKE_CURRENT_BINARY_DIR}/zentho.pc" @ONLY)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/zentho.pc" DESTINATION "${ZENTHO_PKGCONFIG_DIR}"
        COMPONENT Development)
endif()
