#pragma once

// Every class, SELECT type and enumeration of the schema, and the casts between the classes.
// A class's own header only declares the classes that its attributes refer to, so code that follows references
// includes this one. STEPSchema_BaseEntity.hpp tells how the classes are built.

#include <STEPSchema/STEPSchema_Cast.hpp>

// One #include for each name in STEPSchema_ClassList.hpp. A macro cannot include, so the build writes this file.
#include <STEPSchema/STEPSchema_ClassHeaders.hpp>
