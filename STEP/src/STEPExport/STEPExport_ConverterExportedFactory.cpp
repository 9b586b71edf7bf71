/*
 * Makes the STEP module usable as a plug-in: an exported function creates a factory whose template
 * base ties together the reader, the writer, their parameters and the format recognizer. The
 * derived class adds nothing but the template arguments.
 */
#include <Base/Base_ReaderWriterExportedFactory.hpp>
#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEP/STEP_Writer.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPBase/STEPBase_FileFormatRecognizer.hpp>

namespace orvek::internal {

class STEPExport_ConverterExportedFactory
    : public Base_ReaderWriterExportedFactory<STEP_Reader, STEP_ReaderParameters, STEP_ReaderParametersImpl,
                                              STEP_Writer, STEP_WriterParameters, STEP_WriterParametersImpl,
                                              STEPBase_FileFormatRecognizer>
{
};

} // namespace orvek::internal

//! The plug-in's entry. The caller owns the factory.
extern "C" ORVEK_STEP_EXPORT orvek::Base_ConverterExportedFactory* CreateConverterFactory()
{
    // The function has C linkage, so its exported name carries no C++ mangling and can be looked
    // up as plain text.
    return new orvek::internal::STEPExport_ConverterExportedFactory;
}
