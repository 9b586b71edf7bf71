#pragma once

#include <ModelData/ModelData_Model.hpp>
#include <STEP/STEP_Reader.hpp>

#include <string>
#include <vector>

namespace orvek::test {

//! Composes the text of a file with products. Every method appends records and returns a reference, such as "#12".
class ProductFile
{
public:
    using Ref = std::string;

    struct Product
    {
        Ref definition;
        Ref shape;
        Ref representation;
        Ref origin;
    };

    struct Cube
    {
        Ref solid;
        Ref shell;
        std::vector<Ref> faces;
        //! The CARTESIAN_POINTs of the corners; the bits of an index are X, Y and Z.
        std::vector<Ref> points;
    };

    ProductFile();

    Ref Add(const std::string& record);
    //! For records that refer to each other: reserves a number, to be given its record later.
    Ref Reserve() { return Add("DIRECTION('',(1.,0.,0.))"); }
    void Set(const Ref& reference, const std::string& record);

    //! Lengths in units of that many millimetres.
    Ref Context(double unit, double uncertainty = 1e-7);
    //! Z is up; `xAxis` is the text of the reference direction.
    Ref Axes(double x = 0, double y = 0, double z = 0, const std::string& xAxis = "1.,0.,0.");
    //! From the origin to (size, size, size). The faces are named "face 0" to "face 5".
    Cube AddCube(double size, const std::string& name = "");
    Ref Solid(double size) { return AddCube(size).solid; }
    //! The six faces of a cube, as a SHELL_BASED_SURFACE_MODEL.
    Ref Sheets(double size);
    //! A TESSELLATED_SOLID of one triangle with legs of that size.
    Ref Mesh(double size);
    //! A style assignment with a surface colour, given as "1.,0.,0.".
    Ref Style(const std::string& rgb);
    Ref Paint(const Ref& item, const Ref& style);

    //! In millimetres unless a context is given.
    Ref Representation(const std::vector<Ref>& items, const std::string& keyword = "SHAPE_REPRESENTATION",
                       const Ref& context = "");
    Ref Relate(const Ref& first, const Ref& second);
    //! A product without a shape representation.
    Product Definition(const std::string& id);
    void Assign(const Product& product, const Ref& representation);
    //! A product whose shape representation holds an origin and then the items.
    Product AddProduct(const std::string& id, std::vector<Ref> items = {}, const Ref& context = "");

    //! An occurrence without a placement.
    Ref Use(const Product& parent, const Product& child, const std::string& name = "");
    //! An occurrence that lays the child's origin on the axes.
    Ref Place(const Product& parent, const Product& child, const Ref& axes);
    //! Gives an occurrence a placement, with everything in the order given.
    void Placement(const Ref& occurrence, const Ref& rep1, const Ref& rep2, const Ref& item1, const Ref& item2);
    Ref MappedItem(const Ref& representation, const Ref& origin, const Ref& target);
    //! A product that stands for another file. The file may also be named by the identifier of a source.
    Product Link(const std::string& fileName, const std::string& source = "");

    std::string Text() const;

private:
    std::vector<std::string> myRecords;
    Ref myMillimetre;
    Ref myRadian;
    Ref myContext;
};

//! Reads and transfers a whole file. Throws when either fails.
ModelData_Model Import(const ProductFile& file, STEP_Reader& reader);
ModelData_Model Import(const ProductFile& file);

//! The bodies and meshes of a model where they lie, in the model's order, each as the lower corner and the length in X
//! of its bounding box: "0 0 5 +10". A mesh has "mesh " in front.
std::vector<std::string> Boxes(const ModelData_Model& model);

//! The names of the products, with the components of an assembly in brackets: "car(wheel,wheel)".
std::string Outline(const ModelData_Model& model);

//! How many of the reader's import errors have this description.
std::size_t CountErrors(const STEP_Reader& reader, const std::string& description);

} // namespace orvek::test
