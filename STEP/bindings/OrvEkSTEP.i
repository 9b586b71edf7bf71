// The STEP reader and writer with their parameters. The C++ headers are the manual.

%module OrvEkSTEP

%include "Common.i"
%import "OrvEkCore.i"

LOAD_LIBRARY(OrvEkSTEP)

%{
#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_Writer.hpp>
%}

// C++ sets a parameter through the reference that its accessor returns; a host needs a setter.
%define PARAMETER(Type, Name)
    Type Name() const;
    %extend {
        void Set##Name(Type value) { $self->Name() = value; }
    }
%enddef

// The host owns the handle that it gets, which shares its values with the reader or writer.
%define PARAMETERS(Type)
    %newobject Parameters;
    %extend {
        Type* Parameters() { return new orvek::Type($self->Parameters()); }
        void SetParameters(Type& parameters) { $self->Parameters() = parameters; }
    }
%enddef

namespace orvek {

class STEP_ReaderParameters : public Base_ReaderParameters
{
public:
    enum VersionType { V1 = 1, V2 = 2 };
    enum BRepRepresentationType { Auto, All, AdvancedBRep, ManifoldSurface, NonManifoldSurface, EdgeBasedWireframe };

    STEP_ReaderParameters();

    PARAMETER(BRepRepresentationType, PreferredBRepRepresentationType)
    PARAMETER(VersionType, Version)
};

class STEP_WriterParameters : public Base_WriterParameters
{
public:
    enum VersionType { V1 = 1, V2 = 2 };
    enum BRepRepresentationType { Auto, AdvancedBRep, ManifoldSurface, NonManifoldSurface, EdgeBasedWireframe };
    enum SchemaType { AP214, AP242 };
    enum ExternalReferencesModeType { SingleFile, ExternalParts, ExternalPartsAndAssemblies };

    STEP_WriterParameters();

    PARAMETER(BRepRepresentationType, PreferredBRepRepresentationType)
    PARAMETER(ExternalReferencesModeType, ExternalReferencesMode)
    PARAMETER(VersionType, Version)
    PARAMETER(bool, WritePCurves)

    // Hosts know this function as SchemaVersion__SWIG_0, the name that SWIG gives to the first of several overloads.
    %warnfilter(SWIGWARN_LANG_OVERLOAD_IGNORED) SchemaVersion;
    SchemaType SchemaVersion();
    SchemaType SchemaVersion() const;
};

class STEP_Reader : public Base_Reader
{
public:
    STEP_Reader();

    PARAMETERS(STEP_ReaderParameters)
};

class STEP_Writer : public Base_Writer
{
public:
    STEP_Writer();

    PARAMETERS(STEP_WriterParameters)
};

} // namespace orvek
