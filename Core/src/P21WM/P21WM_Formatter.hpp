#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_UTF16String.hpp>
#include <P21Base/P21Base_ExportModel.hpp>
#include <P21WM/P21WM_DriverApplier.hpp>
#include <P21WM/P21WM_FileHeaderBuilder.hpp>

#include <iosfwd>
#include <memory>

namespace orvek::internal {

//! Prints an export model as an ISO 10303-21 file, one record to a line. A schema supplies the header and the records.
//!
//! Format returns false when the output cannot be written, when a value cannot be expressed (NaN, infinity) or when the
//! progress status is cancelled; FailureReason then tells which.
class ORVEK_CORE_EXPORT P21WM_Formatter
{
public:
    //! With `parallel`, records are printed on all cores; the text is the same.
    P21WM_Formatter(std::unique_ptr<P21WM_FileHeaderBuilder> headerBuilder,
                    std::unique_ptr<P21WM_DriverApplier> applier, bool parallel);

    void SetProgressStatus(const Base_ProgressStatus& status) { myProgressStatus = status; }

    //! The folder must exist. After a failure a file that was there before is unchanged, and no new one is left.
    bool Format(const P21Base_ExportModel& model, const Base_UTF16String& path);
    bool Format(const P21Base_ExportModel& model, std::ostream& stream);

    //! One line on why the last Format returned false.
    const Base_UTF16String& FailureReason() const { return myFailureReason; }

private:
    bool Print(const P21Base_ExportModel& model, const Base_UTF16String& name, std::ostream& stream);
    bool PrintRecords(const P21Base_ExportModel& model, std::ostream& stream);
    bool Fail(const Base_UTF16String& reason);

    Base_ProgressStatus myProgressStatus;
    std::unique_ptr<P21WM_FileHeaderBuilder> myHeaderBuilder;
    std::unique_ptr<P21WM_DriverApplier> myApplier;
    bool myIsParallel;
    Base_UTF16String myFailureReason;
};

} // namespace orvek::internal
