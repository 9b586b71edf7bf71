#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_RWInfo.hpp>

//! Shows a status on the standard error stream while it lives, if that stream is a terminal.
class ProgressBar
{
public:
    ProgressBar(const char* title, orvek::Base_ProgressStatus& status);
    ProgressBar(const ProgressBar&) = delete;
    ~ProgressBar();

private:
    orvek::Base_ProgressStatus& myStatus;
};

//! These print a few lines at most, on the standard error stream: one for each kind of error, and for each missing
//! file.
void PrintImportErrors(const orvek::Base_RWInfo& info);
void PrintExportErrors(const orvek::Base_RWInfo& info);
