#pragma once

#include <Base/Base_FileFormatRecognizer.hpp>
#include <Base/Base_Reader.hpp>
#include <Base/Base_ReaderParameters.hpp>
#include <Base/Base_Writer.hpp>
#include <Base/Base_WriterParameters.hpp>

#include <span>

namespace orvek {

//! A format plug-in as its host sees it.
//!
//!     const auto factory = Base_ConverterExportedFactory::Load("plugins/libSomeFormat.so");
//!     if (factory && factory->RecognizeFileToRead(path))
//!         factory->CreateReader()->ReadFile(path);
class ORVEK_CORE_EXPORT Base_ConverterExportedFactory : public Base_HeapObject
{
public:
    //! Loads a plug-in and calls its CreateConverterFactory; null, with the reason in the log, when the file is none.
    //! The library is never unloaded, since models keep objects of its making.
    static std::unique_ptr<Base_ConverterExportedFactory> Load(const Base_UTF16String& libraryPath);

    virtual ~Base_ConverterExportedFactory() = default;

    virtual bool RecognizeFileToRead(const Base_UTF16String& path) const = 0;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) const = 0;

    //! Each shares the parameters that the factory has at the time.
    virtual std::shared_ptr<Base_Reader> CreateReader() const = 0;
    virtual std::shared_ptr<Base_Writer> CreateWriter() const = 0;

    //! These four return false, and change nothing, for the parameters of another format.
    virtual bool SetReaderParameters(const Base_ReaderParameters& parameters) = 0;
    virtual bool SaveReaderParameters(const Base_ReaderParameters& parameters, std::vector<char>& bytes) const = 0;

    //! Overwrites the factory's values, which readers made earlier share. Damaged bytes change nothing and raise
    //! boost::archive::archive_exception, a std::exception.
    virtual bool LoadReaderParameters(std::span<const char> bytes) = 0;
    virtual bool SetWriterParameters(const Base_WriterParameters& parameters) = 0;

    virtual std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() const = 0;
};

} // namespace orvek
