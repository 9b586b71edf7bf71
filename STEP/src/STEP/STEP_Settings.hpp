#pragma once

//! The numbers of the values in Base_Settings that the STEP module reads.
namespace orvek::STEP_Settings {

//! A folder into which each face that fails to convert is written as a file of its own. Unset by default.
constexpr int kFaultyFacesFolder = 5075;

//! A folder into which every part is written as a file of its own before a transfer. Unset by default.
constexpr int kPartsFolder = 5076;

//! The Version of new reader and of new writer parameters. Default: 2.
constexpr int kReaderVersion = 9010;
constexpr int kWriterVersion = 9020;

//! Whether writers made from now on list the CAx-IF recommended practices in the file header. Default: true.
constexpr int kWriteRecommendedPractices = 9025;

//! The WritePCurves of new writer parameters. Default: false.
constexpr int kWritePCurves = 9030;

} // namespace orvek::STEP_Settings
