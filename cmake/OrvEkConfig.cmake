# find_package(OrvEk) gives the targets OrvEk::STEP and OrvEk::Core.
include(CMakeFindDependencyMacro)
find_dependency(Boost 1.81 CONFIG)
find_dependency(Threads)
include(${CMAKE_CURRENT_LIST_DIR}/OpenCascade.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OrvEkTargets.cmake)
