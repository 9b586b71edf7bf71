// The least of the core that lets a host read a file into a model and write it out. The C++ headers are the manual.

%module OrvEkCore

%include "Common.i"

LOAD_LIBRARY(OrvEkCore)

%{
#include <Base/Base_Reader.hpp>
#include <Base/Base_ReaderParameters.hpp>
#include <Base/Base_Writer.hpp>
#include <Base/Base_WriterParameters.hpp>
#include <ModelData/ModelData_Model.hpp>
%}

namespace orvek {

// Hosts get these four from a format's module.
%nodefaultctor Base_ReaderParameters;
%nodefaultctor Base_WriterParameters;
%nodefaultctor Base_Reader;
%nodefaultctor Base_Writer;

class Base_UTF16String;

class ModelData_Model
{
public:
    ModelData_Model();
    bool IsEmpty() const;
};

class Base_ReaderParameters
{
};

class Base_WriterParameters
{
};

%feature("novaluewrapper") Base_UTF16String;

class Base_Reader
{
public:
    bool ReadFile(const Base_UTF16String& path);
    bool Transfer(ModelData_Model& model);

    %extend {
        Base_UTF16String FailureReason() const { return $self->Info().FailureReason(); }
    }
};

class Base_Writer
{
public:
    bool Transfer(const ModelData_Model& model);
    bool WriteFile(const Base_UTF16String& path);

    %extend {
        Base_UTF16String FailureReason() const { return $self->Info().FailureReason(); }
    }
};

} // namespace orvek
