#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PolyLineSet.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <gp_Pln.hxx>

#include <vector>

namespace orvek::internal {

//! Turns polylines and tessellated items into polyline sets and triangle sets, adding to what these hold already.
//!
//! `scale` is the size of the file's length unit. The 2D forms serve repositioned items: their positions, with or
//! without a third coordinate, are scaled and then taken in the frame of the plane. Their normals stay as they are, for
//! exporters give those in the space of the model.
//!
//! An item with an index or a position out of range adds nothing and gives false, for the caller to report. An empty
//! item is no failure.
class STEPGGeom_PolyConverter
{
public:
    using Faces = std::vector<boost::intrusive_ptr<STEPSchema_TessellatedFace>>;

    static bool ConvertPolyline(const STEPSchema_Polyline& polyline, ModelData_PolyLineSet& lines, double scale);

    static bool ConvertCurveSet3D(const STEPSchema_TessellatedCurveSet& set, ModelData_PolyLineSet& lines,
                                  double scale);
    static bool ConvertCurveSet2D(const STEPSchema_TessellatedCurveSet& set, ModelData_PolyLineSet& lines,
                                  const gp_Pln& plane, double scale);

    //! A set keeps its normals only when it has a single one.
    static bool ConvertSurfaceSet3D(const STEPSchema_ComplexTriangulatedSurfaceSet& set,
                                    ModelData_IndexedTriangleSet& triangles, double scale);
    static bool ConvertSurfaceSet2D(const STEPSchema_ComplexTriangulatedSurfaceSet& set,
                                    ModelData_IndexedTriangleSet& triangles, const gp_Pln& plane, double scale);

    //! Converts the children that are curve sets or complex triangulated surface sets; false when any of them failed.
    static bool ConvertGeometricSet3D(const STEPSchema_TessellatedGeometricSet& set, ModelData_PolyLineSet& lines,
                                      ModelData_IndexedTriangleSet& triangles, double scale);
    static bool ConvertGeometricSet2D(const STEPSchema_TessellatedGeometricSet& set, ModelData_PolyLineSet& lines,
                                      ModelData_IndexedTriangleSet& triangles, const gp_Pln& plane, double scale);

    static bool ConvertComplexTriangulatedFace(const STEPSchema_ComplexTriangulatedFace& face,
                                               ModelData_IndexedTriangleSet& triangles, double scale);

    //! Joins faces that share the coordinates list of the first into one mesh. Returns those left out: faces of
    //! another kind than COMPLEX_TRIANGULATED_FACE, and faces with invalid data.
    static Faces ConvertSetOfTessellatedFaces(const Faces& faces, ModelData_IndexedTriangleSet& triangles,
                                              double scale);
};

} // namespace orvek::internal
