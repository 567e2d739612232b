# cmake --install: the layer's headers and libraries, the KELTARIS library and its header, a
# CMake package (find_package(Keltaris) gives Keltaris::keltaris, Keltaris::win16,
# Keltaris::commctrl and, where built, Keltaris::commdlg and Keltaris::win16main) and
# pkg-config files (keltaris.pc, win16.pc).
include(CMakePackageConfigHelpers)

set(keltaris_install_targets win16 commctrl keltaris)
foreach(optional commdlg win16main)
    if(TARGET ${optional})
        list(APPEND keltaris_install_targets ${optional})
    endif()
endforeach()

# The libraries find each other in the directory they are installed in.
foreach(lib win16 commctrl commdlg keltaris)
    if(TARGET ${lib})
        set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
endforeach()

install(TARGETS ${keltaris_install_targets} EXPORT KeltarisTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/win16)

set(keltaris_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Keltaris)
install(EXPORT KeltarisTargets NAMESPACE Keltaris:: DESTINATION ${keltaris_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KeltarisConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KeltarisConfig.cmake INSTALL_DESTINATION ${keltaris_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KeltarisConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KeltarisConfig.cmake ${PROJECT_BINARY_DIR}/KeltarisConfigVersion.cmake
    DESTINATION ${keltaris_cmake_dir})

# pkg-config files locate the prefix from their own place, so that --prefix at install time holds.
file(RELATIVE_PATH keltaris_pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
set(PC_PREFIX "\${pcfiledir}/${keltaris_pc_to_prefix}")
foreach(pc keltaris win16)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
