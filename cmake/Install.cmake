include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrvEk)
set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/OrvEk)

set_target_properties(OrvEkCore PROPERTIES EXPORT_NAME Core)
set_target_properties(OrvEkSTEP PROPERTIES EXPORT_NAME STEP INSTALL_RPATH $ORIGIN)
install(TARGETS OrvEkCore OrvEkSTEP EXPORT OrvEkTargets INCLUDES DESTINATION ${include_dir})
install(EXPORT OrvEkTargets NAMESPACE OrvEk:: DESTINATION ${package_dir})

# The public headers. The package test compiles them all, so none can include a header that is missing here.
set(base Allocator ConverterExportedFactory Errors Export FileFormatRecognizer FileSource Logger ProgressStatus RWInfo
         Reader ReaderParameters Settings String UTF16String Units Writer WriterParameters)
list(TRANSFORM base REPLACE ".+" "Core/src/Base/Base_\\0.hpp")
install(FILES ${base} DESTINATION ${include_dir}/Base)
install(DIRECTORY Core/src/ModelData Core/src/ModelAlgo STEP/src/STEP DESTINATION ${include_dir}
        FILES_MATCHING PATTERN *.hpp
        REGEX "(Impl|_Private|_AppearanceRepository|_PendingProviders|_PolyShapeFactory)\\.hpp$" EXCLUDE)

write_basic_package_version_file(OrvEkConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/OrvEkConfig.cmake cmake/OpenCascade.cmake ${PROJECT_BINARY_DIR}/OrvEkConfigVersion.cmake
        DESTINATION ${package_dir})
install(DIRECTORY cmake/compat DESTINATION ${package_dir})
