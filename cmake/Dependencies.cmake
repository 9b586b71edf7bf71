include(${CMAKE_CURRENT_LIST_DIR}/OpenCascade.cmake)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS serialization)
find_package(TBB REQUIRED CONFIG COMPONENTS tbb tbbmalloc)
find_package(Threads REQUIRED)

if(ORVEK_TESTS)
    find_package(GTest REQUIRED CONFIG)
    include(GoogleTest)
endif()
