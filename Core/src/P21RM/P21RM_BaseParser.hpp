#pragma once

#include <Base/Base_FileSource.hpp>
#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_ReaderParametersImpl.hpp>
#include <P21RM/P21RM_BaseDriver.hpp>

namespace orvek {
class Base_RWInfo;
}

namespace orvek::internal {

//! Reads an ISO 10303-21 file into entities, for any schema.
//!
//! A record with an unknown keyword is skipped and counted in the log. A malformed record or a repeated instance number
//! becomes an import error, and the rest is read.
class ORVEK_CORE_EXPORT P21RM_BaseParser
{
public:
    //! What the parser knows of a schema.
    struct Vocabulary
    {
        const std::string& formatName;
        const P21RM_DriverTable& drivers;
        //! A complex instance is of the class that is built on the first of these keywords that it has.
        const std::vector<std::string>& combinedBases;
    };

    P21RM_BaseParser(Vocabulary vocabulary, const Base_ReaderParametersImpl& parameters, Base_ProgressStatus status,
                     std::shared_ptr<Base_RWInfo> info, Base_FileSource source);
    virtual ~P21RM_BaseParser() = default;

    //! False, with the reason in the info, for a file that is missing, empty, of another format or cut off, and after a
    //! cancel.
    bool Parse(const Base_UTF16String& path);

protected:
    //! Takes the entities by ascending instance number, before they are filled and may come to hold each other.
    virtual void Store(Base_Vector<boost::intrusive_ptr<P21Schema_BaseEntity>> entities) = 0;

private:
    class File;

    Vocabulary myVocabulary;
    bool myParallel;
    Base_ProgressStatus myStatus;
    std::shared_ptr<Base_RWInfo> myInfo;
    Base_FileSource mySource;
};

} // namespace orvek::internal
