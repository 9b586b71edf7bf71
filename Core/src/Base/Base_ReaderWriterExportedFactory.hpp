#pragma once

#include <Base/Base_ConverterExportedFactory.hpp>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/base_object.hpp>

#include <cstring>
#include <sstream>

namespace orvek::internal {

//! The factory of a format that is both read and written. ReaderParametersImpl::kTag marks the format's byte form.
template <class Reader, class ReaderParameters, class ReaderParametersImpl, class Writer, class WriterParameters,
          class WriterParametersImpl, class Recognizer>
class Base_ReaderWriterExportedFactory : public Base_ConverterExportedFactory
{
public:
    bool RecognizeFileToRead(const Base_UTF16String& path) const override
    {
        return Recognizer().RecognizeFileToRead(path);
    }

    bool RecognizeFileToWrite(const Base_UTF16String& path) const override
    {
        return Recognizer().RecognizeFileToWrite(path);
    }

    std::shared_ptr<Base_Reader> CreateReader() const override { return Create<Reader>(myReaderParameters); }
    std::shared_ptr<Base_Writer> CreateWriter() const override { return Create<Writer>(myWriterParameters); }

    bool SetReaderParameters(const Base_ReaderParameters& parameters) override
    {
        return Share<ReaderParametersImpl, Base_ReaderParameters>(parameters, myReaderParameters);
    }

    bool SaveReaderParameters(const Base_ReaderParameters& parameters, std::vector<char>& bytes) const override
    {
        const auto* values = dynamic_cast<const ReaderParametersImpl*>(parameters.Impl().get());
        if (!values)
            return false;

        std::stringbuf buffer;
        boost::archive::binary_oarchive(buffer) << std::string(ReaderParametersImpl::kTag) << *values;
        const std::string saved = buffer.str();
        bytes.assign(saved.begin(), saved.end());
        return true;
    }

    bool LoadReaderParameters(std::span<const char> bytes) override
    {
        std::stringbuf buffer(std::string(bytes.begin(), bytes.end()));
        CheckStringLength(bytes, buffer); // the header begins with a string
        boost::archive::binary_iarchive archive(buffer);

        CheckStringLength(bytes, buffer);
        std::string tag;
        archive >> tag;
        if (tag != ReaderParametersImpl::kTag)
            return false;

        ReaderParametersImpl values;
        archive >> values;
        static_cast<ReaderParametersImpl&>(*myReaderParameters.Impl()) = values;
        return true;
    }

    bool SetWriterParameters(const Base_WriterParameters& parameters) override
    {
        return Share<WriterParametersImpl, Base_WriterParameters>(parameters, myWriterParameters);
    }

    std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() const override
    {
        return std::make_shared<Recognizer>();
    }

private:
    template <class Converter, class Parameters>
    static std::shared_ptr<Converter> Create(const Parameters& parameters)
    {
        auto converter = Base_MakeShared<Converter>();
        converter->Parameters() = parameters;
        return converter;
    }

    template <class Impl, class Handle>
    static bool Share(const Handle& given, Handle& own)
    {
        if (!dynamic_cast<const Impl*>(given.Impl().get()))
            return false;
        own = given;
        return true;
    }

    //! Boost allocates whatever length the bytes claim for the next string.
    static void CheckStringLength(std::span<const char> bytes, std::stringbuf& buffer)
    {
        const auto rest = bytes.subspan(static_cast<std::size_t>(buffer.pubseekoff(0, std::ios::cur, std::ios::in)));
        std::size_t length = rest.size() + 1;
        if (rest.size() >= sizeof length)
            std::memcpy(&length, rest.data(), sizeof length);
        if (length > rest.size())
            throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    }

    ReaderParameters myReaderParameters;
    WriterParameters myWriterParameters;
};

} // namespace orvek::internal
