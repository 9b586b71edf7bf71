# Headers of other libraries that nearly every source needs.
set(ORVEK_COMMON_HEADERS
    <algorithm> <filesystem> <functional> <map> <memory> <mutex> <optional> <string> <thread> <unordered_map>
    <unordered_set> <variant> <vector>
    <boost/smart_ptr/intrusive_ptr.hpp> <boost/unordered/unordered_flat_map.hpp> <boost/unordered/unordered_flat_set.hpp>
    <BRep_Builder.hxx> <BRep_Tool.hxx> <Geom2d_Curve.hxx> <Geom_Curve.hxx> <Geom_Surface.hxx> <Message_Msg.hxx>
    <TopExp_Explorer.hxx> <TopoDS.hxx>)

# One test program, <prefix>_<folder>_tests, for each folder of the current directory that is named after a package.
# The programs link the target <prefix>_test_support and share its precompiled headers.
function(orvek_add_test_programs prefix)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */*.cpp)
    list(FILTER sources EXCLUDE REGEX "^(Support/|[a-z])")
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        set(program ${prefix}_${folder}_tests)
        if(NOT TARGET ${program})
            add_executable(${program})
            target_link_libraries(${program} PRIVATE ${prefix}_test_support ${ARGN} GTest::gtest_main)
            target_precompile_headers(${program} REUSE_FROM ${prefix}_test_support)
            gtest_discover_tests(${program} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
        endif()
        target_sources(${program} PRIVATE ${source})
    endforeach()
endfunction()
