/*
 * Forwards the public reader to the STEP_Reader_Private that its constructor gives to the base
 * class, which is what makes the static casts valid.
 */
#include <STEP/STEP_Reader.hpp>

#include <STEP/STEP_Reader_Private.hpp>

namespace orvek {

using internal::STEP_Reader_Private;

STEP_Reader::STEP_Reader() : Base_Reader(std::make_unique<STEP_Reader_Private>()) {}

STEP_ReaderParameters& STEP_Reader::Parameters()
{
    return static_cast<STEP_Reader_Private&>(Private()).Parameters();
}

const STEP_ReaderParameters& STEP_Reader::Parameters() const
{
    return static_cast<STEP_Reader_Private&>(Private()).Parameters();
}

STEP_FileModelTools STEP_Reader::CreateFileModelTools() const
{
    STEP_FileModelTools tools;
    // Shares ownership, so a later read gives the reader another repository and leaves these tools
    // theirs.
    tools.myRepository = static_cast<STEP_Reader_Private&>(Private()).Repository();
    return tools;
}

} // namespace orvek
