# Warnings and the sanitizer build, applied to every target of the project.
add_compile_options(-Wall -Wextra)
if(KELTARIS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Adds one test executable per source file: name test_<file>, linked with the given libraries,
# its cases registered with CTest.
function(keltaris_add_tests dir)
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/test_*.cpp)
    foreach(src IN LISTS test_sources)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endforeach()
endfunction()
