/*
 * Composes STEP files with products, shapes and assemblies as text, and reduces the imported model
 * to short strings that tests can compare. Add appends a record and returns its #number, so the
 * other methods write a record first and then pass its reference to the records that use it.
 * AddProduct gives a product with a shape, Place puts it into a parent, and Text joins all records
 * into a file for Import. Boxes, Outline and CountErrors then describe the result.
 */
#include <Support/ProductFile.hpp>

#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <Support/Part21.hpp>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace orvek::test {

namespace {

using Ref = ProductFile::Ref;

// Scientific notation always has the decimal point that Part 21 demands of a real: 1 becomes
// 1.000000E+00. Six decimals are kept, so a finer value is rounded.
std::string Real(double value)
{
    std::ostringstream text;
    text << std::scientific << std::uppercase << value;
    return text.str();
}

std::string Triple(const gp_XYZ& xyz)
{
    return "(" + Real(xyz.X()) + "," + Real(xyz.Y()) + "," + Real(xyz.Z()) + ")";
}

// No references give (), a valid empty list.
std::string List(const std::vector<Ref>& references)
{
    std::string text;
    for (const Ref& reference : references)
        text += (text.empty() ? "" : ",") + reference;
    return "(" + text + ")";
}

//! The corners of a cube are numbered by the bits X, Y and Z.
class CubeWriter
{
public:
    CubeWriter(ProductFile& file, double size) : myFile(file)
    {
        // Points and vertices are stored in corner order, so a corner number is also the index
        // into both vectors.
        for (int corner = 0; corner < 8; ++corner) {
            myPoints.push_back(file.Add("CARTESIAN_POINT(''," + Triple(Corner(corner) * size) + ")"));
            myVertices.push_back(file.Add("VERTEX_POINT(''," + myPoints.back() + ")"));
        }
    }

    //! The corners go counter-clockwise, seen from outside.
    Ref Face(const int (&corners)[4], const std::string& name)
    {
        std::vector<Ref> edges;
        // The step from i = 3 wraps to corner 0 and closes the loop.
        for (int i = 0; i < 4; ++i)
            edges.push_back(OrientedEdge(corners[i], corners[(i + 1) % 4]));
        const Ref bound =
            myFile.Add("FACE_OUTER_BOUND(''," + myFile.Add("EDGE_LOOP(''," + List(edges) + ")") + ",.T.)");

        // Two successive sides, taken counter-clockwise, have a cross product that points
        // outwards. For the corners 0, 2, 3, 1 they are (0,1,0) and (1,0,0), which gives (0,0,-1),
        // the underside. The plane thus agrees with the face, whose sense is .T.
        const gp_XYZ u = Corner(corners[1]) - Corner(corners[0]);
        const Ref normal = Direction(u.Crossed(Corner(corners[2]) - Corner(corners[1])));
        const Ref axes =
            myFile.Add("AXIS2_PLACEMENT_3D(''," + myPoints[corners[0]] + "," + normal + "," + Direction(u) + ")");
        return myFile.Add("ADVANCED_FACE('" + name + "',(" + bound + ")," + myFile.Add("PLANE(''," + axes + ")") +
                          ",.T.)");
    }

    const std::vector<Ref>& Points() const { return myPoints; }

private:
    // Corner 6 is binary 110, hence x = 0, y = 1, z = 1. The last term needs no mask as long as
    // the corner is below 8.
    static gp_XYZ Corner(int corner) { return gp_XYZ(corner & 1, corner >> 1 & 1, corner >> 2); }

    Ref Direction(const gp_XYZ& xyz) { return myFile.Add("DIRECTION(''," + Triple(xyz) + ")"); }

    // Neighbouring faces must share one EDGE_CURVE to form a closed shell. It is stored under its
    // lower and higher corner and runs from low to high; a face that passes it the other way gets
    // .F. The first face creates the edge 0-2 going from 0 to 2, and the face 0, 4, 6, 2 closes
    // with 2 to 0 and reuses it reversed.
    Ref OrientedEdge(int from, int to)
    {
        const int low = std::min(from, to);
        const int high = std::max(from, to);
        Ref& edge = myEdges[{low, high}];
        // The lookup inserts an empty reference for a new pair, which marks an edge that is still
        // to be written.
        if (edge.empty()) {
            const Ref vector = myFile.Add("VECTOR(''," + Direction(Corner(high) - Corner(low)) + ",1.)");
            const Ref line = myFile.Add("LINE(''," + myPoints[low] + "," + vector + ")");
            edge = myFile.Add("EDGE_CURVE(''," + myVertices[low] + "," + myVertices[high] + "," + line + ",.T.)");
        }
        return myFile.Add("ORIENTED_EDGE('',*,*," + edge + (from == low ? ",.T.)" : ",.F.)"));
    }

    ProductFile& myFile;
    std::vector<Ref> myPoints;
    std::vector<Ref> myVertices;
    std::map<std::pair<int, int>, Ref> myEdges;
};

// Walks the scene graph and notes one line for each body or mesh, with its box in the coordinates
// of the whole model.
class BoxCollector : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        for (const auto& body : part.BRepRepresentation().Get()) {
            Bnd_Box box;
            BRepBndLib::Add(body, box);
            Append("", box);
        }
        for (const auto& representation : part.PolyRepresentations()) {
            for (const auto& shape : representation.Get()) {
                Bnd_Box box;
                for (std::size_t i = 0; i < shape.NumberOfVertices(); ++i)
                    box.Add(gp_Pnt(shape.Coordinate(i).X(), shape.Coordinate(i).Y(), shape.Coordinate(i).Z()));
                Append("mesh ", box);
            }
        }
    }

    bool VisitEnter(const ModelData_Instance& instance) override
    {
        // The placement of the parent goes on the left, so that a part is moved by its own
        // instance first and by the outer ones after that. VisitLeave takes the entry off again,
        // which keeps siblings independent.
        myPlacements.push_back(myPlacements.back() * instance.Transformation());
        return true;
    }

    void VisitLeave(const ModelData_Instance&) override { myPlacements.pop_back(); }

    std::vector<std::string> boxes;

private:
    void Append(const char* kind, const Bnd_Box& local)
    {
        // The box is transformed, not the shape, so a rotation that is not by right angles gives a
        // larger box than the shape needs.
        const Bnd_Box box = local.Transformed(myPlacements.back());
        const gp_Pnt low = box.CornerMin();
        // Two decimals hide the tolerance that is added to a box. Adding 0.0 turns a negative zero
        // into a plain one, so -0.001 prints as 0 and not as -0.
        const auto rounded = [](double value) { return std::round(value * 100) / 100 + 0.0; };
        std::ostringstream text;
        // Only the extent along X is given, so a cube of size 10 placed at x = 5 reads "5 0 0
        // +10".
        text << kind << rounded(low.X()) << ' ' << rounded(low.Y()) << ' ' << rounded(low.Z()) << " +"
             << rounded(box.CornerMax().X() - low.X());
        boxes.push_back(text.str());
    }

    // Starts with the identity, so that a part outside any instance finds a placement too.
    std::vector<gp_Trsf> myPlacements{gp_Trsf()};
};

// A part gives its name, an assembly its name and its components in parentheses: a with two
// instances of b is "a(b,b)". An instance without a reference shows up as null.
std::string Outline(const ModelData_SceneGraphElement& product)
{
    const std::string name(product.Name().ToUTF8());
    const auto assembly = product.As<ModelData_Assembly>();
    if (assembly.IsNull())
        return name;

    std::vector<std::string> components;
    for (const auto& instance : assembly.Instances())
        components.push_back(instance.Reference().IsNull() ? "null" : Outline(instance.Reference()));
    return name + List(components);
}

} // namespace

ProductFile::ProductFile()
{
    // The units come first because Context refers to both. They are #1 and #2, and Context adds
    // four records, so the default context is #6 and the first record of a test #7.
    myMillimetre = Add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
    myRadian = Add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
    myContext = Context(1.0);
}

Ref ProductFile::Add(const std::string& record)
{
    myRecords.push_back(record);
    // The size after the insertion is the number, as instances count from 1.
    return '#' + std::to_string(myRecords.size());
}

void ProductFile::Set(const Ref& reference, const std::string& record)
{
    // "#3" replaces the element at index 2. The number stays, so references to it remain valid,
    // and a record can be made to refer to a later one. A number that was never handed out throws.
    myRecords.at(std::stoul(reference.substr(1)) - 1) = record;
}

// The length unit is defined as so many millimetres: 25.4 gives inches, 1000 metres. The
// uncertainty is measured in that new unit and not in millimetres.
Ref ProductFile::Context(double unit, double uncertainty)
{
    const Ref size = Add("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(" + Real(unit) + ")," + myMillimetre + ")");
    const Ref length = Add("(CONVERSION_BASED_UNIT('unit'," + size + ")LENGTH_UNIT()NAMED_UNIT($))");
    const Ref measure =
        Add("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(" + Real(uncertainty) + ")," + length + ",'','')");
    return Add("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((" + measure +
               "))GLOBAL_UNIT_ASSIGNED_CONTEXT(" + List({length, myRadian}) + ")REPRESENTATION_CONTEXT('',''))");
}

Ref ProductFile::Axes(double x, double y, double z, const std::string& xAxis)
{
    const Ref location = Add("CARTESIAN_POINT(''," + Triple({x, y, z}) + ")");
    // The $ leaves the Z axis at its default. The X axis is inserted as text, so the caller writes
    // its reals with decimal points, as in 0.,1.,0.
    return Add("AXIS2_PLACEMENT_3D(''," + location + ",$," + Add("DIRECTION('',(" + xAxis + "))") + ")");
}

ProductFile::Cube ProductFile::AddCube(double size, const std::string& name)
{
    // Corners of each face, counter-clockwise from outside, as Face requires. The faces lie at z
    // low, z high, y low, y high, x low and x high, and are named "face 0" to "face 5" in this
    // order.
    constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    CubeWriter writer(*this, size);
    Cube cube;
    for (const auto& corners : kFaces)
        cube.faces.push_back(writer.Face(corners, "face " + std::to_string(cube.faces.size())));
    cube.shell = Add("CLOSED_SHELL(''," + List(cube.faces) + ")");
    cube.solid = Add("MANIFOLD_SOLID_BREP('" + name + "'," + cube.shell + ")");
    // Indexed by corner bits, so points[7] is the corner opposite the origin.
    cube.points = writer.Points();
    return cube;
}

Ref ProductFile::Sheets(double size)
{
    // Uses only the shell of the cube; the solid that AddCube also writes stays in the file with
    // nothing here referring to it.
    return Add("SHELL_BASED_SURFACE_MODEL('',(" + AddCube(size).shell + "))");
}

Ref ProductFile::Mesh(double size)
{
    // A single right triangle in the plane z = 0, whose two legs have the given size.
    const Ref points =
        Add("COORDINATES_LIST('',3," + List({Triple({0, 0, 0}), Triple({size, 0, 0}), Triple({0, size, 0})}) + ")");
    // The indices into the coordinates list count from 1.
    const Ref face = Add("COMPLEX_TRIANGULATED_FACE(''," + points + ",3,(),$,(1,2,3),((1,2,3)),())");
    return Add("TESSELLATED_SOLID('',(" + face + "),$)");
}

Ref ProductFile::Style(const std::string& rgb)
{
    // Each record wraps the one before it, from the colour out to the assignment that a styled
    // item expects. The colour is passed as the text of three reals, such as 1.,0.,0.
    Ref style = Add("COLOUR_RGB(''," + rgb + ")");
    style = Add("FILL_AREA_STYLE_COLOUR(''," + style + ")");
    style = Add("FILL_AREA_STYLE('',(" + style + "))");
    style = Add("SURFACE_STYLE_FILL_AREA(" + style + ")");
    style = Add("SURFACE_SIDE_STYLE('',(" + style + "))");
    style = Add("SURFACE_STYLE_USAGE(.BOTH.," + style + ")");
    return Add("PRESENTATION_STYLE_ASSIGNMENT((" + style + "))");
}

Ref ProductFile::Paint(const Ref& item, const Ref& style)
{
    return Add("STYLED_ITEM('',(" + style + ")," + item + ")");
}

Ref ProductFile::Representation(const std::vector<Ref>& items, const std::string& keyword, const Ref& context)
{
    return Add(keyword + "('shape'," + List(items) + "," + (context.empty() ? myContext : context) + ")");
}

Ref ProductFile::Relate(const Ref& first, const Ref& second)
{
    return Add("SHAPE_REPRESENTATION_RELATIONSHIP('',''," + first + "," + second + ")");
}

// Writes a product without any shape; its representation and origin stay empty until a caller such
// as AddProduct sets them.
ProductFile::Product ProductFile::Definition(const std::string& id)
{
    const Ref formation = Add("PRODUCT_DEFINITION_FORMATION('',''," + Add("PRODUCT('" + id + "','','',())") + ")");
    Product product;
    product.definition = Add("PRODUCT_DEFINITION('',''," + formation + ",$)");
    product.shape = Add("PRODUCT_DEFINITION_SHAPE('',''," + product.definition + ")");
    return product;
}

void ProductFile::Assign(const Product& product, const Ref& representation)
{
    Add("SHAPE_DEFINITION_REPRESENTATION(" + product.shape + "," + representation + ")");
}

ProductFile::Product ProductFile::AddProduct(const std::string& id, std::vector<Ref> items, const Ref& context)
{
    Product product = Definition(id);
    product.origin = Axes();
    // The origin is an item of the representation, because Place later uses it as the frame to be
    // moved.
    items.insert(items.begin(), product.origin);
    product.representation = Representation(items, "SHAPE_REPRESENTATION", context);
    Assign(product, product.representation);
    return product;
}

Ref ProductFile::Use(const Product& parent, const Product& child, const std::string& name)
{
    return Add("NEXT_ASSEMBLY_USAGE_OCCURRENCE('','" + name + "',$," + parent.definition + "," + child.definition +
               ",$)");
}

// The axes are given in the parent: the child's origin is brought onto them. The child therefore
// needs a representation and an origin, which Definition alone does not give.
Ref ProductFile::Place(const Product& parent, const Product& child, const Ref& axes)
{
    const Ref occurrence = Use(parent, child);
    Placement(occurrence, child.representation, parent.representation, child.origin, axes);
    return occurrence;
}

// The order carries meaning: item1 belongs to rep1 and item2 to rep2. Place passes the child first
// and the parent second.
void ProductFile::Placement(const Ref& occurrence, const Ref& rep1, const Ref& rep2, const Ref& item1, const Ref& item2)
{
    const Ref motion = Add("ITEM_DEFINED_TRANSFORMATION('',''," + item1 + "," + item2 + ")");
    const Ref relationship =
        Add("(REPRESENTATION_RELATIONSHIP('',''," + rep1 + "," + rep2 +
            ")REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" + motion + ")SHAPE_REPRESENTATION_RELATIONSHIP())");
    // This shape refers to the occurrence and not to a product definition, so the placement holds
    // for one use of the child and leaves its other uses alone.
    const Ref shape = Add("PRODUCT_DEFINITION_SHAPE('',''," + occurrence + ")");
    Add("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + relationship + "," + shape + ")");
}

Ref ProductFile::MappedItem(const Ref& representation, const Ref& origin, const Ref& target)
{
    // The origin lies in the mapped representation, the target in the one that uses it. The item
    // takes effect only once the caller lists it in a representation.
    return Add("MAPPED_ITEM(''," + Add("REPRESENTATION_MAP(" + origin + "," + representation + ")") + "," + target +
               ")");
}

// Makes a product whose only shape item is its origin and ties it to an outside file: the
// reference links the document to the definition, and the assignment gives that document the file
// name. An empty source is written as $.
ProductFile::Product ProductFile::Link(const std::string& fileName, const std::string& source)
{
    const Product product = AddProduct("link");
    const Ref document = Add("DOCUMENT_FILE('','','',$,'',$)");
    Add("APPLIED_DOCUMENT_REFERENCE(" + document + ",'',(" + product.definition + "))");
    const Ref sourceRef = source.empty() ? "$" : Add("EXTERNAL_SOURCE(IDENTIFIER('" + source + "'))");
    Add("APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT('" + fileName + "',$," + sourceRef + ",(" + document + "))");
    return product;
}

std::string ProductFile::Text() const
{
    std::string records;
    // Numbers the records as Add did, with index i as #(i + 1).
    for (std::size_t i = 0; i < myRecords.size(); ++i)
        records += '#' + std::to_string(i + 1) + "=" + myRecords[i] + ";\n";
    return Part21File(records);
}

ModelData_Model Import(const ProductFile& file, STEP_Reader& reader)
{
    std::istringstream stream(file.Text());
    ModelData_Model model;
    // Transfer runs only after a successful read, and either failure ends the test with the
    // reader's own reason.
    if (!reader.ReadFile(stream) || !reader.Transfer(model))
        throw std::runtime_error(reader.Info().FailureReason().ToUTF8().c_str());
    return model;
}

ModelData_Model Import(const ProductFile& file)
{
    STEP_Reader reader;
    // The reader ends with this call; a test that needs its import errors passes in its own
    // reader.
    return Import(file, reader);
}

std::vector<std::string> Boxes(const ModelData_Model& model)
{
    BoxCollector collector;
    model.Accept(collector);
    return collector.boxes;
}

std::string Outline(const ModelData_Model& model)
{
    std::string text;
    // Roots are separated by blanks and components by commas, as in "a(b,b) c".
    for (const auto& root : model.Roots())
        text += (text.empty() ? "" : " ") + Outline(root);
    return text;
}

std::size_t CountErrors(const STEP_Reader& reader, const std::string& description)
{
    const auto errors = reader.Info().ImportErrors();
    // Counts exact matches of the description; the details of an error play no part.
    return std::count_if(errors.begin(), errors.end(),
                         [&](const Base_ImportError& error) { return error.description == description; });
}

} // namespace orvek::test
