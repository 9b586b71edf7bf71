#pragma once

#include <ModelData/ModelData_PMITable.hpp>
#include <Support/ProductFile.hpp>

#include <map>

namespace orvek::test {

//! A file with one part, a cube, for PMI records whose instances have names in place of numbers:
//!
//!     PMIFile file("@flat=FLATNESS_TOLERANCE('',$,$,@top);");
//!
//! These names exist already: the part's @shape, its @representation and @context; @origin; the faces @face0 to @face5
//! and an aspect without geometry, @aspect; the units @mm, @in, @rad and @deg.
class PMIFile
{
public:
    using Lines = std::vector<std::string>;

    //! `unit` is the size of the context's length unit. A record that nothing refers to needs no name.
    explicit PMIFile(const std::string& records, double unit = 1.0);

    ModelData_Part Read(STEP_Reader& reader) const;
    ModelData_Part Read() const;

private:
    void Add(const std::string& records);
    const ProductFile::Ref& Resolve(const std::string& name);

    ProductFile myFile;
    std::map<std::string, ProductFile::Ref> myNames;
};

//! The part's PMI data in order, each as its name and its meaning: "drawn", "drawn: datum A" or "datum A".
PMIFile::Lines Listing(const ModelData_Part& part);

//! Each link of a face to PMI data, as the face's name and the data's line of the listing, sorted.
PMIFile::Lines FaceLinks(const ModelData_Part& part);

} // namespace orvek::test
