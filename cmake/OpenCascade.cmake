# The foundation and modeling toolkits of Open CASCADE as one target, OrvEk::OpenCascade. Its own CMake package is not
# used: it carries no include directory, and it demands toolkits that this library neither needs nor installs.
if(TARGET OrvEk::OpenCascade)
    return()
endif()

find_path(ORVEK_OCC_INCLUDE_DIR Standard_Version.hxx PATH_SUFFIXES opencascade inc REQUIRED)
add_library(OrvEk::OpenCascade INTERFACE IMPORTED)
target_include_directories(OrvEk::OpenCascade INTERFACE ${ORVEK_OCC_INCLUDE_DIR})
if(NOT EXISTS ${ORVEK_OCC_INCLUDE_DIR}/NCollection_AliasedArray.hxx)
    target_include_directories(OrvEk::OpenCascade INTERFACE ${CMAKE_CURRENT_LIST_DIR}/compat)
endif()

foreach(toolkit TKernel TKMath TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKShHealing TKMesh
                TKBO TKBool TKFillet TKOffset)
    find_library(ORVEK_OCC_${toolkit} ${toolkit} REQUIRED)
    target_link_libraries(OrvEk::OpenCascade INTERFACE ${ORVEK_OCC_${toolkit}})
endforeach()
